/*
 * Mixes the size and the colours of a picture into 64 bits. The size forms the seed, four lanes
 * take the bulk of the pixels, and the remainder is folded in before a final scramble. Unsigned
 * arithmetic wraps throughout, as the hash needs.
 */
#include "PixelHash.h"

#include <cstring>

namespace {

// The primes and rounds of XXH64, over words of two pixels with byte 3 masked off.
constexpr std::uint64_t P1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t P2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t P3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t P4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t P5 = 0x27D4EB2F165667C5ull;
constexpr std::uint64_t ColourBits = 0x00FFFFFF00FFFFFFull;

// r must lie between 1 and 63: a shift by 64 is undefined.
constexpr std::uint64_t Rotl(std::uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

inline std::uint64_t Round(std::uint64_t acc, std::uint64_t input)
{
    acc += input * P2;
    return Rotl(acc, 31) * P1;
}

inline std::uint64_t Merge(std::uint64_t acc, std::uint64_t lane)
{
    acc ^= Round(0, lane);
    return acc * P1 + P4;
}

// memcpy because pixels are only sure to be aligned to 4 bytes, not 8.
inline std::uint64_t Word(const std::uint32_t* pixels)
{
    std::uint64_t word;
    std::memcpy(&word, pixels, sizeof word);
    return word & ColourBits;
}

}  // namespace

std::uint64_t HashPixels(const Picture& picture)
{
    // Width and height take separate halves, so that the same pixels as 2 x 8 and 8 x 2 start
    // differently.
    const std::uint64_t seed = (std::uint64_t(std::uint32_t(picture.Width())) << 32) | std::uint32_t(picture.Height());
    const std::size_t count = picture.IsEmpty() ? 0 : picture.PixelCount();
    const std::uint32_t* p = picture.Pixels();
    std::size_t i = 0;
    std::uint64_t h;
    // Rows are packed without padding: the pixels are one run, taken 8 at a time in four lanes.
    if (count >= 8) {
        std::uint64_t v1 = seed + P1 + P2, v2 = seed + P2, v3 = seed, v4 = seed - P1;
        for (; i + 8 <= count; i += 8) {
            v1 = Round(v1, Word(p + i));
            v2 = Round(v2, Word(p + i + 2));
            v3 = Round(v3, Word(p + i + 4));
            v4 = Round(v4, Word(p + i + 6));
        }
        h = Rotl(v1, 1) + Rotl(v2, 7) + Rotl(v3, 12) + Rotl(v4, 18);
        h = Merge(Merge(Merge(Merge(h, v1), v2), v3), v4);
    } else {
        h = seed + P5;
    }
    h += std::uint64_t(count) * 4;
    // What the lanes left, at most 7 pixels: of 15, three pairs here and one single pixel below.
    for (; i + 2 <= count; i += 2) {
        h ^= Round(0, Word(p + i));
        h = Rotl(h, 27) * P1 + P4;
    }
    if (i < count) {
        h ^= std::uint64_t(p[i] & 0x00FFFFFFu) * P1;
        h = Rotl(h, 23) * P2 + P3;
    }
    // Folds high bits into low ones, so that late input reaches the whole result.
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    h ^= h >> 32;
    return h;
}

std::string PixelHashText(const Picture& picture)
{
    static const char digits[] = "0123456789abcdef";
    std::uint64_t h = HashPixels(picture);
    std::string text(16, '0');
    // Filled from the right, lowest four bits first; leading zeros stay, so the text always has 16
    // digits.
    for (int i = 15; i >= 0; --i, h >>= 4)
        text[std::size_t(i)] = digits[h & 15];
    return text;
}
