#include "Primitives.h"

#include <algorithm>
#include <cstring>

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

// Quarter turns walk the source in square tiles so that both pictures stay in the cache.
constexpr int Tile = 32;

template <typename SourceOf>
void TurnTiled(const Picture& source, Picture& result, SourceOf sourceOf)
{
    const int w = result.Width();
    const int h = result.Height();
    for (int ty = 0; ty < h; ty += Tile) {
        const int yEnd = std::min(ty + Tile, h);
        for (int tx = 0; tx < w; tx += Tile) {
            const int xEnd = std::min(tx + Tile, w);
            for (int y = ty; y < yEnd; ++y) {
                std::uint32_t* out = result.Row(y);
                for (int x = tx; x < xEnd; ++x)
                    out[x] = sourceOf(source, x, y);
            }
        }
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
        TurnTiled(picture, result, [w](const Picture& s, int x, int y) { return s.Row(x)[w - 1 - y]; });
        break;
    case 180:
    case -180:
        result = Picture::Uninitialized(w, h);
        for (int y = 0; y < h; ++y)
            std::reverse_copy(picture.Row(h - 1 - y), picture.Row(h - 1 - y) + w, result.Row(y));
        break;
    case 270:
    case -90:
        result = Picture::Uninitialized(h, w);
        TurnTiled(picture, result, [h](const Picture& s, int x, int y) { return s.Row(h - 1 - x)[y]; });
        break;
    default:
        return;
    }
    picture = std::move(result);
}
