/*
 * Seeds an engine from clock ticks and draws bounded numbers from it.
 */
#include "Random.h"

#include <chrono>

RandomGenerator RandomGenerator::SeededFromClock()
{
    return RandomGenerator(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

int RandomGenerator::Random(int n)
{
    // Returns without advancing the engine; n = 0 would give the invalid range 0 to -1.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}
