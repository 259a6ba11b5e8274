#include "PictureOrientation.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include <libexif/exif-data.h>

namespace {

struct ExifFreer {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// Stored rows placed across in groups of this many: each upright row then gets runs of this many
// pixels, a cache line, while the group's rows stay in the cache.
constexpr int RowGroup = 16;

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
               int width, std::uint32_t* upright)
{
    const std::ptrdiff_t step = placement.Step();
    if (step == 1) {
        for (int y = first; y < end; ++y)
            std::memcpy(upright + placement.Start(y), rows + std::size_t(y - first) * stride, std::size_t(width) * 4);
        return;
    }
    if (step == -1) {
        for (int y = first; y < end; ++y) {
            const std::uint32_t* source = rows + std::size_t(y - first) * stride;
            std::uint32_t* target = upright + placement.Start(y);
            for (int x = 0; x < width; ++x)
                target[-x] = source[x];
        }
        return;
    }
    for (int group = first; group < end; group += RowGroup) {
        const int groupEnd = std::min(end, group + RowGroup);
        const std::uint32_t* groupRows = rows + std::size_t(group - first) * stride;
        const int count = groupEnd - group;
        // The group's pixels of one stored column are neighbours in one upright row.
        const std::ptrdiff_t along = placement.Start(group + 1) - placement.Start(group);
        std::uint32_t* target = upright + placement.Start(group);
        for (int x = 0; x < width; ++x, target += step) {
            const std::uint32_t* source = groupRows + x;
            for (int r = 0; r < count; ++r)
                target[along * r] = source[std::size_t(r) * stride];
        }
    }
}

Picture OrientPicture(const Picture& stored, int orientation)
{
    if (orientation == UprightOrientation || orientation < 1 || orientation > 8)
        return stored;
    const OrientedPlacement placement(stored.Width(), stored.Height(), orientation);
    Picture upright = Picture::Uninitialized(placement.UprightWidth(), placement.UprightHeight());
    PlaceRows(placement, stored.Pixels(), std::size_t(stored.Width()), 0, stored.Height(), stored.Width(),
              upright.Pixels());
    return upright;
}
