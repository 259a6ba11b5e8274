/*
 * Turns a picture into a palette and one byte of index per pixel. A picture with few enough
 * colours goes through a hash table and keeps them; when that gives up, the pixels are summed into
 * a coarse histogram, whose cells are split into boxes that yield one palette entry each. The
 * cells then pull the entries towards their means, and a last pass maps the pixels. Splitting
 * reorders the cells in place, which the refinement can accept because it needs no particular
 * order.
 */
#include "ColorQuantizer.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <stdexcept>

namespace {

constexpr std::uint32_t ColorMask = 0x00FFFFFFu;

// The distinct colours of the picture when there are at most maxColors of them.
bool TryExactPalette(const Picture& picture, int maxColors, IndexedPicture& result)
{
    // Open addressing over 1024 slots: always less than a quarter full.
    constexpr std::uint32_t Empty = 0xFFFFFFFFu;
    constexpr std::size_t Slots = 1024;
    std::vector<std::uint32_t> keys(Slots, Empty);
    std::vector<std::uint8_t> slotIndex(Slots, 0);
    std::vector<std::uint32_t> colors;
    // Gives the slot that holds the colour, or the empty slot where it belongs. The probing ends
    // because at most maxColors slots, no more than 256, are ever filled.
    auto find = [&](std::uint32_t color) -> std::size_t {
        // The top 10 bits of the product pick one of 1024 slots, so this shift and Slots must
        // change together.
        std::size_t slot = (color * 2654435761u) >> 22;
        while (keys[slot] != Empty && keys[slot] != color)
            slot = (slot + 1) & (Slots - 1);
        return slot;
    };

    const std::size_t count = picture.PixelCount();
    const std::uint32_t* pixels = picture.Pixels();
    result.indices.resize(count);
    // Empty cannot equal a masked colour, so the first pixel is looked up; after it, runs of equal
    // pixels skip the table.
    std::uint32_t last = Empty;
    std::uint8_t lastIndex = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t color = pixels[i] & ColorMask;
        if (color != last) {
            const std::size_t slot = find(color);
            if (keys[slot] == Empty) {
                // Tested before inserting, so exactly maxColors colours still succeed and the
                // index fits a byte. On failure the indices are partly filled but the palette is
                // untouched.
                if (int(colors.size()) == maxColors)
                    return false;
                keys[slot] = color;
                slotIndex[slot] = std::uint8_t(colors.size());
                colors.push_back(color);
            }
            last = color;
            lastIndex = slotIndex[slot];
        }
        result.indices[i] = lastIndex;
    }
    for (std::uint32_t c : colors)
        result.palette.push_back(RgbOf(c));
    return true;
}

struct Cell {
    double red = 0, green = 0, blue = 0;  // mean colour of the pixels in the cell
    std::uint64_t count = 0;
    double Channel(int c) const { return c == 0 ? red : c == 1 ? green : blue; }
};

// The boxes divide the cell vector into half-open ranges that do not overlap.
struct Box {
    std::size_t begin = 0, end = 0;  // range of cells
    double error = 0;                // sum of squared distances of its pixels from its mean
};

struct Mean {
    double red = 0, green = 0, blue = 0;
    std::uint64_t count = 0;
};

// Weights each cell by its pixels: 3 pixels at 10 and 1 at 50 give 20, not 30.
Mean MeanOf(const std::vector<Cell>& cells, std::size_t begin, std::size_t end)
{
    Mean m;
    for (std::size_t i = begin; i < end; ++i) {
        const Cell& c = cells[i];
        m.red += c.red * double(c.count);
        m.green += c.green * double(c.count);
        m.blue += c.blue * double(c.count);
        m.count += c.count;
    }
    if (m.count > 0) {
        m.red /= double(m.count);
        m.green /= double(m.count);
        m.blue /= double(m.count);
    }
    return m;
}

double Distance(double r1, double g1, double b1, double r2, double g2, double b2)
{
    return (r1 - r2) * (r1 - r2) + (g1 - g2) * (g1 - g2) + (b1 - b2) * (b1 - b2);
}

// Counts every pixel as lying at its cell's mean, so spread inside a cell adds nothing to the
// error.
Box MakeBox(const std::vector<Cell>& cells, std::size_t begin, std::size_t end)
{
    Box box{begin, end, 0};
    const Mean m = MeanOf(cells, begin, end);
    for (std::size_t i = begin; i < end; ++i)
        box.error += double(cells[i].count) * Distance(cells[i].red, cells[i].green, cells[i].blue, m.red, m.green, m.blue);
    return box;
}

std::uint8_t Rounded(double v)
{
    return std::uint8_t(std::clamp(v + 0.5, 0.0, 255.0));
}

// Ties keep the lower index. The largest possible distance, 3 * 255 * 255 = 195075, is below the
// starting value, so the first entry is always accepted.
int Nearest(const std::vector<Rgb>& palette, int red, int green, int blue)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = palette[i].red - red;
        const int dg = palette[i].green - green;
        const int db = palette[i].blue - blue;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

std::vector<Cell> Histogram(const Picture& picture)
{
    struct Sum {
        std::uint64_t red = 0, green = 0, blue = 0, count = 0;
    };
    std::vector<Sum> sums(1 << 15);
    const std::uint32_t* pixels = picture.Pixels();
    for (std::size_t i = 0, n = picture.PixelCount(); i < n; ++i) {
        const std::uint32_t p = pixels[i];
        // Keeps the top 5 bits of each channel: 0xFF8040 gives 31, 16 and 8, so cell 31 * 1024 +
        // 16 * 32 + 8 = 32264.
        Sum& s = sums[((p >> 9) & 0x7C00) | ((p >> 6) & 0x03E0) | ((p >> 3) & 0x001F)];
        s.red += (p >> 16) & 0xFF;
        s.green += (p >> 8) & 0xFF;
        s.blue += p & 0xFF;
        ++s.count;
    }
    std::vector<Cell> cells;
    for (const Sum& s : sums) {
        if (s.count == 0)
            continue;
        const double n = double(s.count);
        cells.push_back({double(s.red) / n, double(s.green) / n, double(s.blue) / n, s.count});
    }
    return cells;
}

std::vector<Rgb> MedianCut(std::vector<Cell>& cells, int maxColors)
{
    std::vector<Box> boxes{MakeBox(cells, 0, cells.size())};
    while (int(boxes.size()) < maxColors) {
        // Split the box whose pixels lie farthest from its mean, across its widest channel.
        auto worst = std::max_element(boxes.begin(), boxes.end(),
                                      [](const Box& a, const Box& b) { return a.error < b.error; });
        // A single cell cannot be split, even if rounding leaves it a tiny error. Stopping here
        // can leave fewer than maxColors entries.
        if (worst->error <= 0 || worst->end - worst->begin < 2)
            break;
        // A copy, because *worst is overwritten below while the old end is still needed for the
        // second half.
        const Box box = *worst;
        double low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i)
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], cells[i].Channel(c));
                high[c] = std::max(high[c], cells[i].Channel(c));
            }
        int channel = 0;
        for (int c = 1; c < 3; ++c)
            if (high[c] - low[c] > high[channel] - low[channel])
                channel = c;
        // Sorts only this box's range, so the ranges and errors of the other boxes stay valid.
        std::sort(cells.begin() + std::ptrdiff_t(box.begin), cells.begin() + std::ptrdiff_t(box.end),
                  [channel](const Cell& a, const Cell& b) { return a.Channel(channel) < b.Channel(channel); });
        std::uint64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += cells[i].count;
        std::uint64_t running = 0;
        std::size_t split = box.begin + 1;
        // Cuts where half of the pixels, not of the cells, are reached: counts 5, 1, 1, 1 split
        // after the first cell. Stopping one short of the end leaves the second half at least one
        // cell, as counts 1, 1, 6 show: the cut falls before the 6.
        for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
            running += cells[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        *worst = MakeBox(cells, box.begin, split);
        boxes.push_back(MakeBox(cells, split, box.end));
    }

    std::vector<Rgb> palette;
    for (const Box& b : boxes) {
        const Mean m = MeanOf(cells, b.begin, b.end);
        palette.push_back({Rounded(m.red), Rounded(m.green), Rounded(m.blue)});
    }
    return palette;
}

// Moves each palette colour to the mean of the cells nearest to it.
void Refine(const std::vector<Cell>& cells, std::vector<Rgb>& palette)
{
    std::vector<Mean> sums(palette.size());
    for (const Cell& c : cells) {
        Mean& s = sums[std::size_t(Nearest(palette, Rounded(c.red), Rounded(c.green), Rounded(c.blue)))];
        s.red += c.red * double(c.count);
        s.green += c.green * double(c.count);
        s.blue += c.blue * double(c.count);
        s.count += c.count;
    }
    // The palette changes only after all cells are assigned, so each is matched against the same
    // colours. An entry that drew no cells keeps its colour.
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (sums[i].count > 0) {
            const double n = double(sums[i].count);
            palette[i] = {Rounded(sums[i].red / n), Rounded(sums[i].green / n), Rounded(sums[i].blue / n)};
        }
}

}  // namespace

IndexedPicture QuantizeColors(const Picture& picture, int maxColors)
{
    if (maxColors < 2 || maxColors > 256)
        throw std::invalid_argument("QuantizeColors: maxColors must be 2 to 256");
    IndexedPicture result;
    result.width = picture.Width();
    result.height = picture.Height();
    if (picture.IsEmpty()) {
        result.palette.push_back({0, 0, 0});
        return result;
    }
    if (TryExactPalette(picture, maxColors, result))
        return result;

    std::vector<Cell> cells = Histogram(picture);
    result.palette = MedianCut(cells, maxColors);
    for (int round = 0; round < 2; ++round)
        Refine(cells, result.palette);

    // Each pixel takes the palette colour nearest to the centre of its cell of 6 bits per channel;
    // cells are looked up the first time a pixel falls in them.
    std::vector<std::int16_t> nearest(1 << 18, -1);
    const std::uint32_t* pixels = picture.Pixels();
    result.indices.resize(picture.PixelCount());
    for (std::size_t i = 0, n = picture.PixelCount(); i < n; ++i) {
        const std::uint32_t p = pixels[i];
        // For 0xFF8040 the 6-bit parts are 63, 32 and 16, so the key is 260112; the centre
        // searched for is then 254, 130, 66.
        const std::uint32_t key = ((p >> 6) & 0x3F000) | ((p >> 4) & 0xFC0) | ((p >> 2) & 0x3F);
        std::int16_t& index = nearest[key];
        if (index < 0)
            index = std::int16_t(Nearest(result.palette, int((key >> 12) << 2) + 2, int(((key >> 6) & 0x3F) << 2) + 2,
                                         int((key & 0x3F) << 2) + 2));
        result.indices[i] = std::uint8_t(index);
    }
    return result;
}
