#include "Primitives.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Clips a copy of a w x h area from (sx, sy) in source to (dx, dy) in dest against both pictures.
bool ClipCopy(const Picture& source, Picture& dest, int& sx, int& sy, int& dx, int& dy, int& w, int& h)
{
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, source.Width() - sx, dest.Width() - dx});
    h = std::min({h, source.Height() - sy, dest.Height() - dy});
    return w > 0 && h > 0;
}

PictureRect Clip(PictureRect r, const Picture& p)
{
    const int left = std::max(r.left, 0);
    const int top = std::max(r.top, 0);
    const int right = std::min<long long>(static_cast<long long>(r.left) + r.width, p.Width());
    const int bottom = std::min<long long>(static_cast<long long>(r.top) + r.height, p.Height());
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Quarter turns walk the source in square tiles so that both pictures stay in the cache, and move
// 4 x 4 blocks of pixels through SSE registers where the processor has them.
constexpr int Tile = 128;

// dest(x', y') = source(W - 1 - y', x') for a counter-clockwise turn; source(y', H - 1 - x') clockwise.
void TurnQuarter(const Picture& source, Picture& dest, bool counterClockwise)
{
    const int w = source.Width();
    const int h = source.Height();
    const std::size_t sourceStride = std::size_t(w);
    const std::size_t destStride = std::size_t(dest.Width());
    const std::uint32_t* in = source.Pixels();
    std::uint32_t* out = dest.Pixels();
    // Where source pixel (x, y) goes.
    const auto target = [&](int x, int y) -> std::uint32_t* {
        return counterClockwise ? out + std::size_t(w - 1 - x) * destStride + std::size_t(y)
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
            // The result bypasses the cache (as a large memcpy does) when every store is aligned.
            const bool stream = reinterpret_cast<std::uintptr_t>(out) % 16 == 0 && destStride % 4 == 0 &&
                                dest.ByteCount() >= (std::size_t(8) << 20);
            int x = tx;
            for (; x + 4 <= xEnd; x += 4) {
                for (int y = ty; y < yFull; y += 4) {
                    const std::uint32_t* p = in + std::size_t(y) * sourceStride + std::size_t(x);
                    const __m128i r0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
                    const __m128i r1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + sourceStride));
                    const __m128i r2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * sourceStride));
                    const __m128i r3 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 3 * sourceStride));
                    // Transpose: column j of the block becomes vector j (rows y .. y + 3).
                    const __m128i t0 = _mm_unpacklo_epi32(r0, r1);
                    const __m128i t1 = _mm_unpacklo_epi32(r2, r3);
                    const __m128i t2 = _mm_unpackhi_epi32(r0, r1);
                    const __m128i t3 = _mm_unpackhi_epi32(r2, r3);
                    const __m128i c[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                                          _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
                    for (int j = 0; j < 4; ++j) {
                        const __m128i v = counterClockwise ? c[j] : _mm_shuffle_epi32(c[j], _MM_SHUFFLE(0, 1, 2, 3));
                        auto* d = reinterpret_cast<__m128i*>(counterClockwise ? target(x + j, y) : target(x + j, y + 3));
                        if (stream)
                            _mm_stream_si128(d, v);
                        else
                            _mm_storeu_si128(d, v);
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
    _mm_sfence();
#endif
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
    const PictureRect r = Clip(rect, dest);
    for (int y = r.top; y < r.top + r.height; ++y)
        std::fill_n(dest.Row(y) + r.left, r.width, pixel);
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
        TurnQuarter(picture, result, true);
        break;
    case 180:
    case -180:
        // A half turn reverses the order of all pixels: done in place, no second picture.
        std::reverse(picture.Pixels(), picture.Pixels() + picture.PixelCount());
        return;
    case 270:
    case -90:
        result = Picture::Uninitialized(h, w);
        TurnQuarter(picture, result, false);
        break;
    default:
        return;
    }
    picture = std::move(result);
}
