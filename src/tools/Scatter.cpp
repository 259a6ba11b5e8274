#include "Scatter.h"

#include <algorithm>
#include <cstring>

namespace {

// Writes `length` pixels of row dy of a block into `out`: what the source holds of the block's row,
// white where the block reaches past the source or there is no such block.
void BlockRowSegment(const ScatterSource& source, int cw, int rh, std::int64_t block, int dy, std::uint32_t* out,
                     int length)
{
    int copied = 0;
    if (block < std::int64_t(source.boardRows) * source.boardColumns) {
        const std::int64_t sourceRow = block / source.boardColumns * rh + dy;
        const std::int64_t sourceColumn = block % source.boardColumns * cw;
        if (sourceRow < source.picture.Height() && sourceColumn < source.picture.Width()) {
            copied = int(std::min<std::int64_t>(length, source.picture.Width() - sourceColumn));
            std::memcpy(out, source.picture.Row(int(sourceRow)) + sourceColumn, std::size_t(copied) * 4);
        }
    }
    std::fill(out + copied, out + length, WhitePixel);
}

}  // namespace

std::optional<ScatterLayout> ScatterLayoutFor(int blockCount, int rowsAsked)
{
    if (blockCount < 1 || rowsAsked < 1)
        return std::nullopt;
    if (rowsAsked > blockCount)
        return ScatterLayout{blockCount, 1, false};
    const int columns = blockCount / rowsAsked;
    // The rows grow one at a time until every block has a place: that is the count rounded up.
    const int rows = std::max(rowsAsked, (blockCount + columns - 1) / columns);
    return ScatterLayout{rows, columns, blockCount % rowsAsked == 0};
}

std::string ScatterColumnsCaption(const ScatterLayout& layout)
{
    return layout.whole ? "C=" + std::to_string(layout.columns) : "NA";
}

void ScatterBlocks(const ScatterSource& source, Picture& target, int rows, int columns, bool withLines,
                   std::uint32_t lineColour)
{
    const int cw = std::max(source.cellWidth, 0);
    const int rh = std::max(source.cellHeight, 0);
    if (rows < 1 || columns < 1) {
        target.SetSizeUninitialized(0, 0);
        return;
    }
    const int line = withLines ? 1 : 0;
    const std::int64_t stepX = cw + line, stepY = rh + line;
    const std::int64_t width64 = columns * stepX - line, height64 = rows * stepY - line;
    Picture::CheckSize(width64, height64);
    target.SetSizeUninitialized(int(width64), int(height64));
    const int width = target.Width(), height = target.Height();
    if (width == 0 || height == 0)
        return;

    // Every pixel is written once, row by row, as if the picture had been filled white, the lines
    // drawn over it and the blocks copied last. Vertical lines run from the top to one pixel short of
    // the bottom, horizontal lines from the left to one pixel short of the right edge.
    for (int y = 0; y < height; ++y) {
        std::uint32_t* out = target.Row(y);
        const bool crossedByVerticals = y < height - 1;
        const std::uint32_t separator = crossedByVerticals ? lineColour : WhitePixel;
        if (withLines && y % stepY == 0) {
            // The top row, white, or a horizontal line; the verticals cross both.
            if (y == 0) {
                std::fill(out, out + width, WhitePixel);
            } else {
                std::fill(out, out + width - 1, lineColour);
                out[width - 1] = WhitePixel;
            }
            if (crossedByVerticals)
                for (std::int64_t x = stepX; x < width; x += stepX)
                    out[x] = lineColour;
            continue;
        }
        const int j = int(withLines ? (y - 1) / stepY : y / stepY);
        const int dy = int(withLines ? (y - 1) % stepY : y % stepY);
        if (withLines)
            out[0] = WhitePixel;
        for (int i = 0; i < columns; ++i) {
            const std::int64_t x = i * stepX + line;
            if (x >= width)
                break;
            const int length = int(std::min<std::int64_t>(cw, width - x));
            if (length > 0)
                BlockRowSegment(source, cw, rh, std::int64_t(j) * columns + i, dy, out + x, length);
            if (withLines && x + cw < width)
                out[x + cw] = separator;
        }
    }
}

ScatterPointerCaptions ScatterPointerReadout(int imageWidth, int imageHeight, int rows, int columns,
                                             bool withLines, int x, int y)
{
    const auto caption = [withLines](int size, int count, int at, const char* name) -> std::string {
        if (count < 1)
            return "na";
        const int block = size / count + (withLines ? 1 : 0);
        if (block < 1 || (withLines && at % block == 0))
            return "na";
        return name + std::to_string(at / block + 1);
    };
    return {caption(imageWidth, columns, x, "col="), caption(imageHeight, rows, y, "row=")};
}
