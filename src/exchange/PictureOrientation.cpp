#include "PictureOrientation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <libexif/exif-data.h>

namespace {

struct ExifFreer {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// Stored rows placed across in groups of this many: each upright row then gets runs of this many
// pixels, two cache lines.
constexpr int RowGroup = 32;
// Stored columns taken at once from a group: the tile they make stays in the nearest cache.
constexpr int TileColumns = 4;

}  // namespace

int ExifOrientation(const unsigned char* data, std::size_t size)
{
    static constexpr unsigned char Header[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (!data || size < 8 || size > UINT_MAX - sizeof Header)
        return UprightOrientation;
    // libexif takes the block as JPEG files hold it, behind its header.
    std::vector<unsigned char> withHeader;
    if (std::memcmp(data, Header, sizeof Header) != 0) {
        withHeader.reserve(size + sizeof Header);
        withHeader.assign(Header, Header + sizeof Header);
        withHeader.insert(withHeader.end(), data, data + size);
        data = withHeader.data();
        size = withHeader.size();
    }
    std::unique_ptr<ExifData, ExifFreer> exif(exif_data_new());
    if (!exif)
        return UprightOrientation;
    // Read what is there, without adding the entries the standard asks for.
    exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(exif.get(), data, static_cast<unsigned int>(size));
    ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data || entry->size < 2)
        return UprightOrientation;
    const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
    return orientation >= 1 && orientation <= 8 ? orientation : UprightOrientation;
}

OrientedPlacement::OrientedPlacement(int storedWidth, int storedHeight, int orientation)
{
    const std::ptrdiff_t w = storedWidth;
    const std::ptrdiff_t h = storedHeight;
    uprightWidth_ = SwapsSides(orientation) ? storedHeight : storedWidth;
    uprightHeight_ = SwapsSides(orientation) ? storedWidth : storedHeight;
    switch (orientation) {
    case 2:  // mirrored left to right
        rowStart_ = w - 1, rowStep_ = w, step_ = -1;
        break;
    case 3:  // half a turn
        rowStart_ = h * w - 1, rowStep_ = -w, step_ = -1;
        break;
    case 4:  // mirrored top to bottom
        rowStart_ = (h - 1) * w, rowStep_ = -w, step_ = 1;
        break;
    case 5:  // stored rows become upright columns, left to right
        rowStart_ = 0, rowStep_ = 1, step_ = h;
        break;
    case 6:  // a quarter clockwise: the first stored row is the right-hand column
        rowStart_ = h - 1, rowStep_ = -1, step_ = h;
        break;
    case 7:  // the first stored row is the right-hand column, read from the bottom
        rowStart_ = (w - 1) * h + h - 1, rowStep_ = -1, step_ = -h;
        break;
    case 8:  // a quarter anticlockwise: the first stored row is the left-hand column, read upwards
        rowStart_ = (w - 1) * h, rowStep_ = 1, step_ = -h;
        break;
    default:
        rowStart_ = 0, rowStep_ = w, step_ = 1;
        break;
    }
}

void PlaceRows(const OrientedPlacement& placement, const std::uint32_t* rows, std::size_t stride, int first, int end,
               int width, std::uint32_t* upright, const SrgbConversion* colour, int left)
{
    const std::ptrdiff_t step = placement.Step();
    const std::ptrdiff_t shift = left * step;  // from the start of a stored row to its column `left`
    if (step == 1 || step == -1) {
        for (int y = first; y < end; ++y) {
            const std::uint32_t* source = rows + std::size_t(y - first) * stride;
            std::uint32_t* target = upright + (placement.Start(y) + shift);
            if (step == 1) {
                std::memcpy(target, source, std::size_t(width) * 4);
            } else {
                target -= width - 1;
                std::reverse_copy(source, source + width, target);
            }
            if (colour)
                colour->Convert(target, std::size_t(width));
        }
        return;
    }
    // Stored rows become upright columns. A tile of up to RowGroup stored rows by TileColumns stored
    // columns is gathered, converted while it is small, and written as TileColumns upright runs.
    std::uint32_t tile[RowGroup * TileColumns];
    for (int group = first; group < end; group += RowGroup) {
        const int count = std::min(end, group + RowGroup) - group;
        const std::uint32_t* groupRows = rows + std::size_t(group - first) * stride;
        // The group's pixels of one stored column are neighbours in one upright row, in the order
        // of the stored rows or the other way round.
        const bool forwards = placement.Start(group + 1) > placement.Start(group);
        const std::ptrdiff_t runStart = std::min(placement.Start(group), placement.Start(group + count - 1));
        for (int x0 = 0; x0 < width; x0 += TileColumns) {
            const int columns = std::min(TileColumns, width - x0);
            for (int r = 0; r < count; ++r) {
                const std::uint32_t* source = groupRows + std::size_t(r) * stride + x0;
                std::uint32_t* into = tile + (forwards ? r : count - 1 - r);
                for (int c = 0; c < columns; ++c)
                    into[c * RowGroup] = source[c];
            }
            for (int c = 0; c < columns; ++c) {
                std::uint32_t* run = tile + c * RowGroup;
                if (colour)
                    colour->Convert(run, std::size_t(count));
                std::memcpy(upright + (runStart + shift + (x0 + c) * step), run, std::size_t(count) * 4);
            }
        }
    }
}

PictureRect UprightRect(const OrientedPlacement& placement, PictureRect stored)
{
    if (stored.width <= 0 || stored.height <= 0)
        return {};
    // Opposite corners stay opposite corners.
    const int uprightWidth = placement.UprightWidth();
    auto at = [&](int x, int y) {
        const std::ptrdiff_t index = placement.Start(y) + x * placement.Step();
        return std::pair<int, int>(int(index % uprightWidth), int(index / uprightWidth));
    };
    const auto [u0, v0] = at(stored.left, stored.top);
    const auto [u1, v1] = at(stored.left + stored.width - 1, stored.top + stored.height - 1);
    return {std::min(u0, u1), std::min(v0, v1), std::abs(u1 - u0) + 1, std::abs(v1 - v0) + 1};
}

Picture OrientPicture(const Picture& stored, int orientation)
{
    if (orientation == UprightOrientation || orientation < 1 || orientation > 8)
        return stored;
    const OrientedPlacement placement(stored.Width(), stored.Height(), orientation);
    Picture upright = Picture::Uninitialized(placement.UprightWidth(), placement.UprightHeight());
    PlaceRows(placement, stored.Pixels(), std::size_t(stored.Width()), 0, stored.Height(), stored.Width(),
              upright.Pixels(), nullptr);
    return upright;
}
