#include "PictureOrientation.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <libexif/exif-data.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

struct ExifFreer {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// Stored rows placed across in groups of this many: each upright row then gets runs of this many
// pixels, two cache lines.
constexpr int RowGroup = 32;
// Stored columns taken at once from a group: the runs they make stay in the nearest cache.
constexpr int StripColumns = 16;

// Writes `columns` stored columns of `count` rows (`stride` pixels apart) as upright runs: stored
// column c becomes the run at target + c * step, its pixels in the order of the rows when
// `forwards`, in the reverse order otherwise.
void TransposeStrip(const std::uint32_t* rows, std::size_t stride, int count, int columns, bool forwards,
                    std::uint32_t* target, std::ptrdiff_t step)
{
    // Pixel (c, r) of the strip goes to target[c * step + position(r)].
    auto position = [&](int r) { return forwards ? r : count - 1 - r; };
    int r = 0;
#if defined(__SSE2__)
    // Four rows by four columns at a time, turned in registers.
    for (; r + 4 <= count; r += 4) {
        const std::uint32_t* row = rows + std::size_t(r) * stride;
        int c = 0;
        for (; c + 4 <= columns; c += 4) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + c));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + stride + c));
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 2 * stride + c));
            __m128i e = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * stride + c));
            if (!forwards) {
                std::swap(a, e);
                std::swap(b, d);
            }
            const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
            const __m128i de0 = _mm_unpacklo_epi32(d, e), de1 = _mm_unpackhi_epi32(d, e);
            const __m128i columnsOut[4] = {_mm_unpacklo_epi64(ab0, de0), _mm_unpackhi_epi64(ab0, de0),
                                           _mm_unpacklo_epi64(ab1, de1), _mm_unpackhi_epi64(ab1, de1)};
            const int at = forwards ? r : count - 4 - r;
            for (int k = 0; k < 4; ++k)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(target + (c + k) * step + at), columnsOut[k]);
        }
        for (; c < columns; ++c)
            for (int k = 0; k < 4; ++k)
                target[c * step + position(r + k)] = row[std::size_t(k) * stride + std::size_t(c)];
    }
#endif
    for (; r < count; ++r) {
        const std::uint32_t* row = rows + std::size_t(r) * stride;
        for (int c = 0; c < columns; ++c)
            target[c * step + position(r)] = row[c];
    }
}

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
            if (step == 1 && colour) {
                colour->Convert(source, target, std::size_t(width));  // read once, written once
            } else if (step == 1) {
                std::memcpy(target, source, std::size_t(width) * 4);
            } else {
                target -= width - 1;
                std::reverse_copy(source, source + width, target);
                if (colour)
                    colour->Convert(target, std::size_t(width));
            }
        }
        return;
    }
    // Stored rows become upright columns. A group of up to RowGroup stored rows is taken across in
    // strips of StripColumns stored columns; each strip becomes StripColumns runs of the group's
    // length in the upright picture, converted right after they are written, while they are in the
    // nearest cache.
    for (int group = first; group < end; group += RowGroup) {
        const int count = std::min(end, group + RowGroup) - group;
        const std::uint32_t* groupRows = rows + std::size_t(group - first) * stride;
        // The group's pixels of one stored column are neighbours in one upright row, in the order
        // of the stored rows or the other way round.
        const bool forwards = placement.Start(group + 1) > placement.Start(group);
        const std::ptrdiff_t runStart = std::min(placement.Start(group), placement.Start(group + count - 1));
        for (int x0 = 0; x0 < width; x0 += StripColumns) {
            const int columns = std::min(StripColumns, width - x0);
            std::uint32_t* strip = upright + (runStart + shift + x0 * step);
            TransposeStrip(groupRows + x0, stride, count, columns, forwards, strip, step);
            if (colour)
                for (int c = 0; c < columns; ++c)
                    colour->Convert(strip + c * step, std::size_t(count));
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
