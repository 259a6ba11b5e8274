#include "BlockHashes.h"

#include <algorithm>

namespace {

// A block of w x h is hashed as the sum over its pixels of pixel * A^x' * B^y' (mod 2^64), where (x', y')
// is where the pixel shows in the turned block. The sum can be taken in any order, so one pass over the
// block's rows gives all four turns: a row's pixels weighted by A^x, A^(w-1-x), B^x and B^(w-1-x).
constexpr std::uint64_t A = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t B = 0xC2B2AE3D27D4EB4Full;

constexpr std::uint32_t ColourBits = 0x00FFFFFFu;

std::uint64_t Finish(std::uint64_t h)
{
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h | 1;  // never 0, which stands for a turn no cell shows
}

std::vector<std::uint64_t> Powers(std::uint64_t base, int count)
{
    std::vector<std::uint64_t> powers(std::size_t(std::max(count, 0)));
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= base;
    }
    return powers;
}

struct Weights {
    int width = 0, height = 0;
    std::vector<std::uint64_t> a, b;  // A^i and B^i up to the larger side
    Weights(int w, int h) : width(w), height(h), a(Powers(A, std::max(w, h))), b(Powers(B, std::max(w, h))) {}
};

struct TurnSums {
    std::uint64_t upright = 0, quarter = 0, half = 0, threeQuarters = 0;
};

// One row of a block: `row` holds its pixels from the block's left edge, `inside` of them in the picture
// (the rest show white).
void AddRow(const Weights& w, const std::uint32_t* row, int inside, int y, bool quarterTurns, TurnSums& sums)
{
    const int n = w.width;
    std::uint64_t sa = 0, saReversed = 0, sb = 0, sbReversed = 0;
    for (int x = 0; x < n; ++x) {
        const std::uint64_t p = (x < inside ? row[x] : WhitePixel) & ColourBits;
        sa += p * w.a[std::size_t(x)];
        saReversed += p * w.a[std::size_t(n - 1 - x)];
        if (quarterTurns) {
            sb += p * w.b[std::size_t(x)];
            sbReversed += p * w.b[std::size_t(n - 1 - x)];
        }
    }
    const int h = w.height;
    sums.upright += sa * w.b[std::size_t(y)];
    sums.half += saReversed * w.b[std::size_t(h - 1 - y)];
    if (quarterTurns) {
        // A quarter turn counter-clockwise shows (x, y) at (y, w - 1 - x); clockwise at (h - 1 - y, x).
        sums.quarter += sbReversed * w.a[std::size_t(y)];
        sums.threeQuarters += sb * w.a[std::size_t(h - 1 - y)];
    }
}

TurnSums HashBlock(const Picture& picture, const Weights& w, int left, int top, bool quarterTurns)
{
    TurnSums sums;
    const int inside = std::clamp(picture.Width() - left, 0, w.width);
    for (int y = 0; y < w.height; ++y) {
        const int py = top + y;
        if (py < picture.Height() && inside > 0)
            AddRow(w, picture.Row(py) + left, inside, y, quarterTurns, sums);
        else
            AddRow(w, nullptr, 0, y, quarterTurns, sums);
    }
    return sums;
}

}  // namespace

void BlockHashes::Build(const Picture& picture, int rows, int columns, int cellWidth, int cellHeight)
{
    rows_ = rows;
    columns_ = columns;
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    const bool square = cellWidth == cellHeight;
    turns_ = square && cellWidth <= 1 ? 1 : square ? 4 : 2;
    hashes_.assign(std::size_t(rows) * std::size_t(columns) * std::size_t(turns_), 0);
    if (cellWidth < 1 || cellHeight < 1)
        return;
    const Weights weights(cellWidth, cellHeight);
    std::uint64_t* out = hashes_.data();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const TurnSums sums = HashBlock(picture, weights, c * cellWidth, r * cellHeight, turns_ == 4);
            *out++ = Finish(sums.upright);
            if (turns_ == 4) {
                *out++ = Finish(sums.quarter);
                *out++ = Finish(sums.half);
                *out++ = Finish(sums.threeQuarters);
            } else if (turns_ == 2) {
                *out++ = Finish(sums.half);
            }
        }
}

std::uint64_t BlockHashes::Of(int sourceColumn, int sourceRow, int rotation) const
{
    const std::size_t block = std::size_t(sourceRow) * std::size_t(columns_) + std::size_t(sourceColumn);
    const int quarters = ((rotation % 360 + 360) % 360) / 90;
    if (turns_ == 1)
        return hashes_[block];
    if (turns_ == 2)
        return quarters == 0 ? hashes_[block * 2] : quarters == 2 ? hashes_[block * 2 + 1] : 0;
    return hashes_[block * 4 + std::size_t(quarters)];
}

std::uint64_t HashOfPicture(const Picture& picture)
{
    if (picture.IsEmpty())
        return Finish(0);
    const Weights weights(picture.Width(), picture.Height());
    return Finish(HashBlock(picture, weights, 0, 0, false).upright);
}
