#include "Primitives.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Clips a copy of a w x h area from (sx, sy) in source to (dx, dy) in dest against both pictures.
bool ClipCopy(const Picture& source, int destWidth, int destHeight, int& sx, int& sy, int& dx, int& dy, int& w, int& h)
{
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, source.Width() - sx, destWidth - dx});
    h = std::min({h, source.Height() - sy, destHeight - dy});
    return w > 0 && h > 0;
}

bool ClipCopy(const Picture& source, Picture& dest, int& sx, int& sy, int& dx, int& dy, int& w, int& h)
{
    return ClipCopy(source, dest.Width(), dest.Height(), sx, sy, dx, dy, w, h);
}

PictureRect Clip(PictureRect r, int width, int height)
{
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min<long long>(static_cast<long long>(r.left) + r.width, width);
    const int bottom = std::min<long long>(static_cast<long long>(r.top) + r.height, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

PictureRect Clip(PictureRect r, const Picture& p)
{
    return Clip(r, p.Width(), p.Height());
}

// Quarter turns walk the source in square tiles so that both pictures stay in the cache, and move
// 4 x 4 blocks of pixels through SSE registers where the processor has them.
constexpr int Tile = 128;

// Turns a w x h block of pixels a quarter turn into an h-wide, w-high block:
//   out(x', y') = in(w - 1 - y', x') counter-clockwise, in(y', h - 1 - x') clockwise.
// Both blocks may lie inside larger pictures (rows `sourceStride` and `destStride` pixels apart). With
// `Stream` the result bypasses the cache; every store must then be 16-byte aligned.
template <bool CounterClockwise, bool Stream>
void TurnQuarterBlock(const std::uint32_t* in, std::size_t sourceStride, int w, int h, std::uint32_t* out,
                      std::size_t destStride)
{
    // Where source pixel (x, y) goes.
    const auto target = [&](int x, int y) -> std::uint32_t* {
        return CounterClockwise ? out + std::size_t(w - 1 - x) * destStride + std::size_t(y)
                                : out + std::size_t(x) * destStride + std::size_t(h - 1 - y);
    };
    for (int ty = 0; ty < h; ty += Tile) {
        const int yEnd = std::min(ty + Tile, h);
        for (int tx = 0; tx < w; tx += Tile) {
            const int xEnd = std::min(tx + Tile, w);
            int yFull = ty;
#ifdef __SSE2__
            // Down each 4-pixel-wide strip of the tile, so that every destination row is written
            // front to back and whole cache lines leave at once.
            yFull = ty + (yEnd - ty) / 4 * 4;
            int x = tx;
            for (; x + 4 <= xEnd; x += 4) {
                for (int y = ty; y < yFull; y += 4) {
                    const std::uint32_t* p = in + std::size_t(y) * sourceStride + std::size_t(x);
                    // Clockwise, the rows are taken bottom first: each transposed column then comes
                    // out in the order it is stored.
                    const std::size_t first = CounterClockwise ? 0 : 3 * sourceStride;
                    const std::ptrdiff_t step = CounterClockwise ? std::ptrdiff_t(sourceStride) : -std::ptrdiff_t(sourceStride);
                    const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first));
                    const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first + step));
                    const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first + 2 * step));
                    const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + first + 3 * step));
                    // Transpose: column j of the block becomes vector j.
                    const __m128i t0 = _mm_unpacklo_epi32(r0, r1);
                    const __m128i t1 = _mm_unpacklo_epi32(r2, r3);
                    const __m128i t2 = _mm_unpackhi_epi32(r0, r1);
                    const __m128i t3 = _mm_unpackhi_epi32(r2, r3);
                    const __m128i c[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                                          _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
                    for (int j = 0; j < 4; ++j) {
                        auto* d = reinterpret_cast<__m128i*>(CounterClockwise ? target(x + j, y) : target(x + j, y + 3));
                        if constexpr (Stream)
                            _mm_stream_si128(d, c[j]);
                        else
                            _mm_storeu_si128(d, c[j]);
                    }
                }
            }
            for (; x < xEnd; ++x)
                for (int y = ty; y < yFull; ++y)
                    *target(x, y) = in[std::size_t(y) * sourceStride + std::size_t(x)];
#endif
            int y = yFull;
            for (; y < yEnd; ++y)
                for (int x = tx; x < xEnd; ++x)
                    *target(x, y) = in[std::size_t(y) * sourceStride + std::size_t(x)];
        }
    }
#ifdef __SSE2__
    if constexpr (Stream)
        _mm_sfence();
#endif
}

void TurnQuarter(const std::uint32_t* in, std::size_t sourceStride, int w, int h, std::uint32_t* out,
                 std::size_t destStride, bool counterClockwise, bool stream)
{
    if (counterClockwise)
        stream ? TurnQuarterBlock<true, true>(in, sourceStride, w, h, out, destStride)
               : TurnQuarterBlock<true, false>(in, sourceStride, w, h, out, destStride);
    else
        stream ? TurnQuarterBlock<false, true>(in, sourceStride, w, h, out, destStride)
               : TurnQuarterBlock<false, false>(in, sourceStride, w, h, out, destStride);
}

// Turns a w x h block of pixels half round: out(x', y') = in(w - 1 - x', h - 1 - y').
void TurnHalf(const std::uint32_t* in, std::size_t sourceStride, int w, int h, std::uint32_t* out,
              std::size_t destStride)
{
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* from = in + std::size_t(h - 1 - y) * sourceStride;
        std::uint32_t* to = out + std::size_t(y) * destStride;
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= w; x += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (w - 4 - x)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3)));
        }
#endif
        for (; x < w; ++x)
            to[x] = from[w - 1 - x];
    }
}

// A whole turned picture bypasses the cache (as a large memcpy does) when every store is aligned.
bool Streams(const Picture& result)
{
    return reinterpret_cast<std::uintptr_t>(result.Pixels()) % 16 == 0 && result.Width() % 4 == 0 &&
           result.ByteCount() >= (std::size_t(8) << 20);
}

// Quarter turns counter-clockwise of an angle: 0 to 3, or -1 for an angle that is no turn.
int QuartersOf(int angle)
{
    switch (angle) {
    case 0: return 0;
    case 90: return 1;
    case 180: case -180: return 2;
    case 270: case -90: return 3;
    default: return -1;
    }
}

// Where a rectangle of a width x height box lies once the box is turned by `quarters`.
PictureRect TurnedWithin(PictureRect r, int width, int height, int quarters)
{
    switch (quarters) {
    case 1: return {r.top, width - r.left - r.width, r.height, r.width};
    case 2: return {width - r.left - r.width, height - r.top - r.height, r.width, r.height};
    case 3: return {height - r.top - r.height, r.left, r.height, r.width};
    default: return r;
    }
}

}  // namespace

void CopyRect(const Picture& source, PictureRect sourceRect, Picture& dest, int destLeft, int destTop)
{
    int sx = sourceRect.left, sy = sourceRect.top, w = sourceRect.width, h = sourceRect.height;
    int dx = destLeft, dy = destTop;
    if (!ClipCopy(source, dest, sx, sy, dx, dy, w, h))
        return;
    const std::size_t bytes = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memmove(dest.Row(dy + y) + dx, source.Row(sy + y) + sx, bytes);
}

void CopyRect(const Picture& source, PictureRect sourceRect, const PixelRows& dest, int destLeft, int destTop)
{
    int sx = sourceRect.left, sy = sourceRect.top, w = sourceRect.width, h = sourceRect.height;
    int dx = destLeft, dy = destTop;
    if (!ClipCopy(source, dest.width, dest.height, sx, sy, dx, dy, w, h))
        return;
    const std::size_t bytes = std::size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(dest.Row(dy + y) + dx, source.Row(sy + y) + sx, bytes);
}

void CopyRectTurned(const Picture& source, PictureRect sourceRect, Picture& dest, int destLeft, int destTop,
                    int angle)
{
    if (QuartersOf(angle) <= 0) {
        CopyRect(source, sourceRect, dest, destLeft, destTop);
        return;
    }
    if (&source == &dest) {
        // The block may overlap where it goes: turn it from a copy.
        const int w = sourceRect.width, h = sourceRect.height;
        if (w <= 0 || h <= 0)
            return;
        Picture block = Picture::Uninitialized(w, h);
        CopyRect(source, sourceRect, block, 0, 0);
        CopyRectTurned(block, {0, 0, w, h}, RowsOf(dest), destLeft, destTop, angle);
        return;
    }
    CopyRectTurned(source, sourceRect, RowsOf(dest), destLeft, destTop, angle);
}

void CopyRectTurned(const Picture& source, PictureRect sourceRect, const PixelRows& dest, int destLeft, int destTop,
                    int angle)
{
    const int quarters = QuartersOf(angle);
    if (quarters <= 0) {
        CopyRect(source, sourceRect, dest, destLeft, destTop);
        return;
    }
    const int w = sourceRect.width, h = sourceRect.height;
    if (w <= 0 || h <= 0)
        return;
    // The part of the block that lies in the source, in the block's own coordinates ...
    PictureRect part = Clip(sourceRect, source);
    part.left -= sourceRect.left;
    part.top -= sourceRect.top;
    if (part.width == 0 || part.height == 0)
        return;
    // ... where it lands once turned, clipped to the destination ...
    const int turnedWidth = quarters == 2 ? w : h;
    const int turnedHeight = quarters == 2 ? h : w;
    PictureRect landed = TurnedWithin(part, w, h, quarters);
    landed.left += destLeft;
    landed.top += destTop;
    const PictureRect to = Clip(landed, dest.width, dest.height);
    if (to.width == 0 || to.height == 0)
        return;
    // ... and the part of the block that fills that clipped place.
    const PictureRect from = TurnedWithin({to.left - destLeft, to.top - destTop, to.width, to.height}, turnedWidth,
                                          turnedHeight, 4 - quarters);
    const std::uint32_t* in = source.Row(sourceRect.top + from.top) + (sourceRect.left + from.left);
    std::uint32_t* out = dest.Row(to.top) + to.left;
    if (quarters == 2)
        TurnHalf(in, std::size_t(source.Width()), from.width, from.height, out, dest.stride);
    else
        TurnQuarter(in, std::size_t(source.Width()), from.width, from.height, out, dest.stride, quarters == 1, false);
}

void PrefetchRect(const Picture& picture, PictureRect rect)
{
    const PictureRect r = Clip(rect, picture);
    if (r.width == 0 || r.height == 0)
        return;
    // A window of about 16 KiB: enough to keep memory busy while the work before it runs; longer
    // rows are read ahead by the processor itself.
    constexpr std::size_t Line = 64;
    constexpr std::size_t MaxLines = 256;
    const std::size_t rowBytes = std::size_t(r.width) * 4;
    const std::size_t linesPerRow = std::min((rowBytes + Line - 1) / Line + 1, MaxLines);
    const int rows = int(std::min<std::size_t>(std::size_t(r.height), std::max<std::size_t>(MaxLines / linesPerRow, 1)));
    for (int y = 0; y < rows; ++y) {
        const char* first = reinterpret_cast<const char*>(picture.Row(r.top + y) + r.left);
        for (std::size_t i = 0; i + 1 < linesPerRow; ++i)
            __builtin_prefetch(first + i * Line);
        __builtin_prefetch(first + rowBytes - 1);  // the last line, which the steps may skip
    }
}

void StretchRect(const Picture& source, PictureRect sourceRect, Picture& dest, PictureRect destRect)
{
    if (sourceRect.width <= 0 || sourceRect.height <= 0 || destRect.width <= 0 || destRect.height <= 0)
        return;
    if (sourceRect.width == destRect.width && sourceRect.height == destRect.height) {
        CopyRect(source, sourceRect, dest, destRect.left, destRect.top);
        return;
    }
    const PictureRect clipped = Clip(destRect, dest);
    if (clipped.width == 0 || clipped.height == 0)
        return;
    // Source column of every destination column, worked out once for the whole copy.
    std::unique_ptr<int[]> columnOf = std::make_unique_for_overwrite<int[]>(std::size_t(clipped.width));
    bool inside = true;
    for (int i = 0; i < clipped.width; ++i) {
        const long long dxRel = clipped.left + i - destRect.left;
        const int sx = sourceRect.left + int(dxRel * sourceRect.width / destRect.width);
        columnOf[i] = sx;
        inside = inside && sx >= 0 && sx < source.Width();
    }
    for (int j = 0; j < clipped.height; ++j) {
        const long long dyRel = clipped.top + j - destRect.top;
        const int sy = sourceRect.top + int(dyRel * sourceRect.height / destRect.height);
        if (sy < 0 || sy >= source.Height())
            continue;
        const std::uint32_t* in = source.Row(sy);
        std::uint32_t* out = dest.Row(clipped.top + j) + clipped.left;
        if (inside) {
            for (int i = 0; i < clipped.width; ++i)
                out[i] = in[columnOf[i]];
        } else {
            for (int i = 0; i < clipped.width; ++i)
                if (columnOf[i] >= 0 && columnOf[i] < source.Width())
                    out[i] = in[columnOf[i]];
        }
    }
}

void FillRect(Picture& dest, PictureRect rect, std::uint32_t pixel)
{
    FillRect(RowsOf(dest), rect, pixel);
}

void FillRect(const PixelRows& dest, PictureRect rect, std::uint32_t pixel)
{
    const PictureRect r = Clip(rect, dest.width, dest.height);
    if (r.width <= 0 || r.height <= 0)
        return;
    // One row filled, the others copied from it: copies run at memory speed.
    std::uint32_t* first = dest.Row(r.top) + r.left;
    std::fill_n(first, r.width, pixel);
    for (int y = r.top + 1; y < r.top + r.height; ++y)
        std::memcpy(dest.Row(y) + r.left, first, std::size_t(r.width) * 4);
}

void DrawHorizontalLine(Picture& dest, int fromX, int toX, int y, std::uint32_t pixel)
{
    if (toX < fromX)
        std::swap(fromX, toX), ++fromX, ++toX;  // still covers the start, not the end
    FillRect(dest, {fromX, y, toX - fromX, 1}, pixel);
}

void DrawVerticalLine(Picture& dest, int x, int fromY, int toY, std::uint32_t pixel)
{
    if (toY < fromY)
        std::swap(fromY, toY), ++fromY, ++toY;
    FillRect(dest, {x, fromY, 1, toY - fromY}, pixel);
}

void RotateBitmapByQuarters(int angle, Picture& picture)
{
    const int w = picture.Width();
    const int h = picture.Height();
    Picture result;
    switch (angle) {
    case 90:
        result = Picture::Uninitialized(h, w);
        TurnQuarter(picture.Pixels(), std::size_t(w), w, h, result.Pixels(), std::size_t(h), true, Streams(result));
        break;
    case 180:
    case -180:
        // A half turn reverses the order of all pixels: done in place, no second picture.
        std::reverse(picture.Pixels(), picture.Pixels() + picture.PixelCount());
        return;
    case 270:
    case -90:
        result = Picture::Uninitialized(h, w);
        TurnQuarter(picture.Pixels(), std::size_t(w), w, h, result.Pixels(), std::size_t(h), false, Streams(result));
        break;
    default:
        return;
    }
    picture = std::move(result);
}
