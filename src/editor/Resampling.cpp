#include "Resampling.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "picture/Primitives.h"

namespace {

// How the box filter works through the source: each source row is read once, front to back. The
// rows of one band (the source rows of one target row) are added column by column into 16-bit sums
// per source column and channel; at the end of the band every target pixel adds up the column sums
// of its block and divides by its pixel count.
//
// A band of more than FoldRows rows would overflow the 16-bit sums, and the 32-bit sum of a block
// more than StripColumns columns wide could overflow too. Such reductions fold the column sums every
// FoldRows rows, strip by strip of at most StripColumns columns, into 64-bit sums per target pixel,
// so that one target pixel may gather every pixel of the largest picture (255 × 2^28 does not fit in
// 32 bits).
constexpr int FoldRows = 257;        // 257 × 255 = 65535, the largest 16-bit sum
constexpr int StripColumns = 16384;  // a strip's 16-bit column sums add up to less than 2^32
static_assert(std::int64_t(StripColumns) * 65535 < (std::int64_t(1) << 32));

struct ChannelSums {
    std::uint32_t blue, green, red;
};

// The sums of `count` adjacent column sums, at most StripColumns of them. Inlined so that the sums
// stay in registers (returned through memory they cost a stalled load per block).
[[gnu::always_inline]] inline ChannelSums SumColumns(const std::uint16_t* sums, int count)
{
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    int x = 0;
    for (; x + 2 <= count; x += 2) {
        const __m128i columns = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + std::size_t(x) * 4));
        sum = _mm_add_epi32(sum, _mm_add_epi32(_mm_unpacklo_epi16(columns, zero), _mm_unpackhi_epi16(columns, zero)));
    }
    if (x < count) {
        const __m128i column = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(sums + std::size_t(x) * 4));
        sum = _mm_add_epi32(sum, _mm_unpacklo_epi16(column, zero));
    }
    return {std::uint32_t(_mm_cvtsi128_si32(sum)), std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(sum, 4))),
            std::uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(sum, 8)))};
#else
    ChannelSums sum{0, 0, 0};
    for (int x = 0; x < count; ++x) {
        sum.blue += sums[std::size_t(x) * 4];
        sum.green += sums[std::size_t(x) * 4 + 1];
        sum.red += sums[std::size_t(x) * 4 + 2];
    }
    return sum;
#endif
}

// Division of a channel sum n by a pixel count without a divide instruction: n div count =
// n × m >> s with m = ceil(2^s / count). The rounding of m adds less than n / 2^s to n / count, and
// n < 256 × count, so the quotient is exact whenever 256 × count² ≤ 2^s: s = 56 (and 64-bit
// products, as n < 2^32 there) for counts up to 2^24, s = 64 with 128-bit products above that.
static_assert(Picture::MaxPixels <= (std::int64_t(1) << 28), "counts above 2^28 need a wider division");
class CountDivider {
public:
    explicit CountDivider(std::uint64_t count)
        : large_(count > SmallCount),
          multiplier_(large_ ? ((Wide(1) << 64) + count - 1) / count : ((Wide(1) << 56) + count - 1) / count)
    {
    }
    std::uint32_t operator()(std::uint64_t n) const
    {
        if (large_)
            return std::uint32_t((Wide(n) * multiplier_) >> 64);
        return std::uint32_t((n * std::uint64_t(multiplier_)) >> 56);
    }

private:
    using Wide = unsigned __int128;
    static constexpr std::uint64_t SmallCount = std::uint64_t(1) << 24;
    bool large_;
    Wide multiplier_;
};

// First source index of every tile, and the source length at the end: source index i belongs to tile
// i × tiles div length, so tile t starts at ceil(t × length / tiles).
std::vector<int> TileStarts(int length, int tiles)
{
    std::vector<int> starts(std::size_t(tiles) + 1);
    for (int t = 0; t <= tiles; ++t)
        starts[t] = int((std::int64_t(t) * length + tiles - 1) / tiles);
    return starts;
}

// Adds Rows row segments of `count` bytes each (the same columns of consecutive rows, `stride` bytes
// apart) into the 16-bit sums; with First they replace the sums. Adding up to four rows in registers
// before the sums are touched keeps the sums' own traffic small.
constexpr int RowsAtOnce = 4;

template <int Rows, bool First>
void AddRows(const std::uint8_t* bytes, std::size_t stride, std::uint16_t* sums, std::size_t count)
{
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        auto* lowSums = reinterpret_cast<__m128i*>(sums + i);
        auto* highSums = reinterpret_cast<__m128i*>(sums + i + 8);
        __m128i low = First ? zero : _mm_loadu_si128(lowSums);
        __m128i high = First ? zero : _mm_loadu_si128(highSums);
#pragma GCC unroll 4
        for (int r = 0; r < Rows; ++r) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + std::size_t(r) * stride + i));
            low = _mm_add_epi16(low, _mm_unpacklo_epi8(v, zero));
            high = _mm_add_epi16(high, _mm_unpackhi_epi8(v, zero));
        }
        _mm_storeu_si128(lowSums, low);
        _mm_storeu_si128(highSums, high);
    }
#endif
    for (; i < count; ++i) {
        std::uint16_t sum = First ? 0 : sums[i];
        for (int r = 0; r < Rows; ++r)
            sum = std::uint16_t(sum + bytes[std::size_t(r) * stride + i]);
        sums[i] = sum;
    }
}

// Adds `rows` (1 to RowsAtOnce) consecutive rows of the source, columns [left, right), into the sums.
void AddRows(const Picture& source, int top, int rows, int left, int right, std::uint16_t* sums, bool first)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(source.Row(top) + left);
    const std::size_t stride = std::size_t(source.Width()) * 4;
    const std::size_t count = std::size_t(right - left) * 4;
    using Adder = void (*)(const std::uint8_t*, std::size_t, std::uint16_t*, std::size_t);
    static constexpr Adder setters[] = {AddRows<1, true>, AddRows<2, true>, AddRows<3, true>, AddRows<4, true>};
    static constexpr Adder adders[] = {AddRows<1, false>, AddRows<2, false>, AddRows<3, false>, AddRows<4, false>};
    (first ? setters : adders)[rows - 1](bytes, stride, sums, count);
}

// Adds the column sums of source columns [from, to) (sums[0] belongs to column `from`) into the
// 64-bit sums of their blocks.
void FoldColumns(const std::uint16_t* sums, int from, int to, const std::vector<int>& columnStart,
                 std::uint64_t* blockSums)
{
    const int tiles = int(columnStart.size()) - 1;
    for (int tile = int(std::int64_t(from) * tiles / columnStart.back()), x = from; x < to; ++tile) {
        const int end = std::min(columnStart[tile + 1], to);
        const ChannelSums sum = SumColumns(sums + std::size_t(x - from) * 4, end - x);
        std::uint64_t* target = blockSums + std::size_t(tile) * 3;
        target[0] += sum.blue;
        target[1] += sum.green;
        target[2] += sum.red;
        x = end;
    }
}

// The two divisions of a band: blocks are narrowWidth or narrowWidth + 1 columns wide.
struct BandDividers {
    BandDividers(int narrowWidth, int bandHeight)
        : narrowWidth(narrowWidth),
          narrow(std::uint64_t(narrowWidth) * std::uint64_t(bandHeight)),
          wide(std::uint64_t(narrowWidth + 1) * std::uint64_t(bandHeight))
    {
    }
    const CountDivider& ForWidth(int blockWidth) const { return blockWidth == narrowWidth ? narrow : wide; }
    int narrowWidth;
    CountDivider narrow, wide;
};

[[gnu::always_inline]] inline std::uint32_t AveragePixel(const CountDivider& divide, std::uint64_t blue,
                                                         std::uint64_t green, std::uint64_t red)
{
    return 0xFF000000u | divide(red) << 16 | divide(green) << 8 | divide(blue);
}

// The box-average reduction of the source to width × height into `result` (a picture other than the
// source, whose memory is reused when it is large enough), 1 ≤ width ≤ source width and
// 1 ≤ height ≤ source height. Target pixel (tx, ty) is the truncated average of every source pixel
// (x, y) with x × width div W = tx and y × height div H = ty.
void BoxAverage(const Picture& source, int width, int height, Picture& result)
{
    const int sourceWidth = source.Width();
    result.SetSizeUninitialized(width, height);
    const std::vector<int> columnStart = TileStarts(sourceWidth, width);
    const std::vector<int> rowStart = TileStarts(source.Height(), height);
    const int narrowWidth = sourceWidth / width;
    const int tallestBand = (source.Height() + height - 1) / height;

    if (sourceWidth <= StripColumns && tallestBand <= FoldRows) {
        // Every band in one go: its column sums fit in 16 bits and its block sums in 32.
        std::vector<std::uint16_t> columnSums(std::size_t(sourceWidth) * 4);
        for (int ty = 0; ty < height; ++ty) {
            for (int y = rowStart[ty]; y < rowStart[ty + 1]; y += RowsAtOnce)
                AddRows(source, y, std::min(RowsAtOnce, rowStart[ty + 1] - y), 0, sourceWidth, columnSums.data(),
                        y == rowStart[ty]);
            const BandDividers dividers(narrowWidth, rowStart[ty + 1] - rowStart[ty]);
            std::uint32_t* out = result.Row(ty);
            for (int tx = 0; tx < width; ++tx) {
                const int blockWidth = columnStart[tx + 1] - columnStart[tx];
                const ChannelSums sum = SumColumns(columnSums.data() + std::size_t(columnStart[tx]) * 4, blockWidth);
                out[tx] = AveragePixel(dividers.ForWidth(blockWidth), sum.blue, sum.green, sum.red);
            }
        }
        return;
    }

    const int stripWidth = std::min(sourceWidth, StripColumns);
    std::vector<std::uint16_t> columnSums(std::size_t(stripWidth) * 4);
    std::vector<std::uint64_t> blockSums(std::size_t(width) * 3);  // blue, green, red
    for (int ty = 0; ty < height; ++ty) {
        const int top = rowStart[ty];
        const int bottom = rowStart[ty + 1];
        std::fill(blockSums.begin(), blockSums.end(), 0);
        for (int left = 0; left < sourceWidth; left += stripWidth) {
            const int right = std::min(left + stripWidth, sourceWidth);
            int pending = 0;  // rows in the column sums
            for (int y = top; y < bottom;) {
                const int rows = std::min({RowsAtOnce, bottom - y, FoldRows - pending});
                AddRows(source, y, rows, left, right, columnSums.data(), pending == 0);
                y += rows;
                pending += rows;
                if (pending == FoldRows) {
                    FoldColumns(columnSums.data(), left, right, columnStart, blockSums.data());
                    pending = 0;
                }
            }
            if (pending > 0)
                FoldColumns(columnSums.data(), left, right, columnStart, blockSums.data());
        }
        const BandDividers dividers(narrowWidth, bottom - top);
        std::uint32_t* out = result.Row(ty);
        for (int tx = 0; tx < width; ++tx) {
            const std::uint64_t* sum = blockSums.data() + std::size_t(tx) * 3;
            out[tx] = AveragePixel(dividers.ForWidth(columnStart[tx + 1] - columnStart[tx]), sum[0], sum[1], sum[2]);
        }
    }
}

// A side of a reduced picture: at least 1 pixel and at most the source's side.
int ReducedSide(std::int64_t wanted, int sourceSide)
{
    return int(std::clamp<std::int64_t>(wanted, 1, sourceSide));
}

}  // namespace

Picture ShrinkBitmapByPercent(const Picture& source, int percentage)
{
    if (percentage < 1 || percentage > 100)
        throw std::invalid_argument("A picture can be reduced to 1 to 100 percent of its size, not to " +
                                    std::to_string(percentage) + " percent.");
    Picture result;
    if (!source.IsEmpty())
        BoxAverage(source, ReducedSide(std::int64_t(source.Width()) * percentage / 100, source.Width()),
                   ReducedSide(std::int64_t(source.Height()) * percentage / 100, source.Height()), result);
    return result;
}

Picture ShrinkBitmapToSize(const Picture& source, int wantedWidth, int wantedHeight)
{
    Picture result;
    if (!source.IsEmpty())
        BoxAverage(source, ReducedSide(wantedWidth, source.Width()), ReducedSide(wantedHeight, source.Height()), result);
    return result;
}

void ShrinkBitmapToSize(const Picture& source, Picture& target)
{
    if (&target == &source)
        return;  // wanted: its own size, which leaves every pixel as it is
    if (source.IsEmpty())
        target.Clear();
    else
        BoxAverage(source, ReducedSide(target.Width(), source.Width()), ReducedSide(target.Height(), source.Height()),
                   target);
}

Picture StretchPictureToSize(const Picture& source, int width, int height)
{
    Picture result(width, height);
    StretchRect(source, {0, 0, source.Width(), source.Height()}, result, {0, 0, width, height});
    return result;
}

Picture ZoomPicture(const Picture& source, int percentage)
{
    if (percentage < 1)
        throw std::invalid_argument("A zoom takes a percentage of 1 or more, not " + std::to_string(percentage) + ".");
    if (percentage < 100)
        return ShrinkBitmapByPercent(source, percentage);
    const std::int64_t width = std::int64_t(source.Width()) * percentage / 100;
    const std::int64_t height = std::int64_t(source.Height()) * percentage / 100;
    Picture::CheckSize(width, height);
    return StretchPictureToSize(source, int(width), int(height));
}

std::optional<Picture> CustomZoomPicture(const Picture& source, int percentage, int clientWidth, int clientHeight)
{
    if (percentage < 10)
        return std::nullopt;
    if (percentage < 100)
        return ShrinkBitmapByPercent(source, percentage);
    return StretchPictureToSize(source, clientWidth, clientHeight);
}
