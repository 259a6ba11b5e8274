#pragma once
// The program's one random generator, seeded once at start-up.

#include <cstdint>
#include <random>

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}
    static RandomGenerator SeededFromClock();

    // A uniform whole number from 0 to n - 1; 0 when n is 0 or less.
    int Random(int n);

private:
    std::mt19937_64 engine_;
};
