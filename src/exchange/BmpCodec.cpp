/*
 * Turns the bytes of a Windows or OS/2 bitmap into a Picture, and writes a Picture back as an
 * uncompressed bitmap. Reading takes two steps: ReadLayout checks the headers and gathers size,
 * coding, masks and palette in a Layout, then DecodePlain or DecodeRunLength turns the pixel bytes
 * into rows according to it. The decoders rely on those checks and add their own for the length of
 * the pixel data. Faults found on the way leave through Refuse as a PictureFileError, so callers
 * have no return value to test. Writing puts headers and rows straight into one byte vector.
 */
#include "BmpCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "CodecLimits.h"
#include "PictureFileError.h"

namespace {

// Pixels are read and written as little-endian 32-bit words, which is what Picture holds in memory.
static_assert(std::endian::native == std::endian::little);

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t Black = 0xFF000000u;

[[noreturn]] void Refuse(const std::string& name, const std::string& fault)
{
    throw PictureFileError("The picture \"" + name + "\" is not a Windows bitmap that can be read: " + fault + ".");
}

// Put together from single bytes, so p may have any alignment; the width field, for one, lies at
// offset 18 of the file, which is not a multiple of 4.
std::uint16_t U16(const unsigned char* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t U32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

// The sign matters for the height: the stored value 0xFFFFFFFE becomes -2, which means two rows
// stored top-down.
std::int32_t I32(const unsigned char* p)
{
    return std::int32_t(U32(p));
}

void Put16(unsigned char* p, std::uint32_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void Put32(unsigned char* p, std::uint32_t v)
{
    Put16(p, v);
    Put16(p + 2, v >> 16);
}

// The kind is kept because the same numbers mean different things: compression 3 and 4 are fax and
// 24-bit run-length coding in an OS/2 header but bit fields and JPEG in an info header, and the
// palette entries of a core header have 3 bytes instead of 4.
enum class HeaderKind { Core, Os2, Info };
enum class Coding { Plain, BitFields, Rle4, Rle8, Rle24 };

// One colour channel of a bit-field pixel: where it lies and how to widen it to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 0;  // the largest value the channel can hold, 0 for an absent channel

    explicit Channel(std::uint32_t m = 0) : mask(m)
    {
        // std::countr_zero of 0 is 32, and shifting a 32-bit value that far is undefined, so an
        // absent channel keeps shift and maximum at 0.
        if (mask != 0) {
            shift = std::countr_zero(mask);
            maximum = mask >> shift;
        }
    }
    // Scales a channel to 0 to 255, rounding by adding half the divisor. A 5-bit channel has the
    // maximum 31, so 16 gives (4080 + 15) / 31 = 132 and 31 gives 255. The product is taken in 64
    // bits because a mask may span all 32 bits. The value cannot exceed the maximum, even with
    // gaps in the mask, so the result fits a byte and does not spill into the neighbouring
    // channel.
    std::uint32_t Of(std::uint32_t pixel) const
    {
        if (maximum == 0)
            return 0;
        const std::uint64_t value = (pixel & mask) >> shift;
        return std::uint32_t((value * 255 + maximum / 2) / maximum);
    }
};

struct BitFields {
    Channel red, green, blue;
    std::uint32_t Pixel(std::uint32_t value) const
    {
        return Black | (red.Of(value) << 16) | (green.Of(value) << 8) | blue.Of(value);
    }
};

struct Layout {
    HeaderKind kind = HeaderKind::Info;
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive; topDown tells the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    Coding coding = Coding::Plain;
    BitFields fields;
    std::size_t pixelsAt = 0;  // offset of the pixel data
    std::array<std::uint32_t, 256> palette{};
};

std::string Text(std::int64_t n)
{
    return std::to_string(n);
}

// Reads and checks what stands before the pixels. The order of steps matters: a field is read only
// after a check that the data reaches that far, and on return pixelsAt lies between the end of the
// header and masks and the end of the data.
Layout ReadLayout(const unsigned char* data, std::size_t size, const std::string& name)
{
    // The extra 4 bytes are the header size field, which has to be read before the length of the
    // header is known.
    if (size < FileHeaderSize + 4)
        Refuse(name, "the file is too short to hold a bitmap header");
    if (data[0] != 'B' || data[1] != 'M')
        Refuse(name, "it does not start with the bitmap signature \"BM\"");

    Layout layout;
    const std::uint32_t pixelOffset = U32(data + 10);
    const std::uint32_t headerSize = U32(data + 14);
    // The exact sizes are tested before the range, since 40, 52 and 56 also lie between 16 and 64
    // and would otherwise pass for OS/2 headers.
    if (headerSize == 12)
        layout.kind = HeaderKind::Core;
    else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124)
        layout.kind = HeaderKind::Info;
    else if (headerSize >= 16 && headerSize <= 64)
        layout.kind = HeaderKind::Os2;
    else
        Refuse(name, "its header size of " + Text(headerSize) + " bytes belongs to no known bitmap version");
    if (FileHeaderSize + headerSize > size)
        Refuse(name, "the file ends inside its header");

    const unsigned char* h = data + FileHeaderSize;
    unsigned planes = 0;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    if (layout.kind == HeaderKind::Core) {
        layout.width = U16(h + 4);
        layout.height = U16(h + 6);
        planes = U16(h + 8);
        layout.bitsPerPixel = U16(h + 10);
    } else {
        layout.width = I32(h + 4);
        // Held in 64 bits so that the lowest 32-bit value, -2147483648, can be negated without
        // overflow.
        const std::int64_t height = I32(h + 8);
        layout.topDown = height < 0;
        layout.height = height < 0 ? -height : height;
        planes = U16(h + 12);
        layout.bitsPerPixel = U16(h + 14);
        // A shortened OS/2 2.x header leaves out the fields it does not reach; they count as 0.
        if (headerSize >= 20)
            compression = U32(h + 16);
        if (headerSize >= 36)
            colorsUsed = U32(h + 32);
    }

    if (planes != 1)
        Refuse(name, "it has " + Text(planes) + " colour planes where a bitmap has 1");
    if (layout.width <= 0)
        Refuse(name, "its width of " + Text(layout.width) + " pixels is not positive");
    if (layout.height == 0)
        Refuse(name, "it is 0 pixels high");

    const int bits = layout.bitsPerPixel;
    bool alphaField = false;
    switch (compression) {
    case 0:
        layout.coding = Coding::Plain;
        if (bits == 64)
            Refuse(name, "it has 64 bits per pixel, a depth this program does not read");
        if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            Refuse(name, Text(bits) + " bits per pixel is not a bitmap depth");
        break;
    case 1:
        layout.coding = Coding::Rle8;
        if (bits != 8)
            Refuse(name, "8-bit run-length coding is used with " + Text(bits) + " bits per pixel");
        break;
    case 2:
        layout.coding = Coding::Rle4;
        if (bits != 4)
            Refuse(name, "4-bit run-length coding is used with " + Text(bits) + " bits per pixel");
        break;
    case 3:
        if (layout.kind == HeaderKind::Os2)
            Refuse(name, "it is compressed with the fax (Huffman) coding, which this program does not read");
        [[fallthrough]];
    // Methods 3 and 6 differ only in the masks that follow a 40-byte header: 6 has a fourth one
    // for alpha, which is stepped over and not used.
    case 6:
        layout.coding = Coding::BitFields;
        alphaField = compression == 6;
        if (bits != 16 && bits != 32)
            Refuse(name, "bit fields are used with " + Text(bits) + " bits per pixel instead of 16 or 32");
        break;
    case 4:
        if (layout.kind == HeaderKind::Os2) {
            layout.coding = Coding::Rle24;
            if (bits != 24)
                Refuse(name, "24-bit run-length coding is used with " + Text(bits) + " bits per pixel");
            break;
        }
        Refuse(name, "it holds a JPEG picture inside, which this program does not read from bitmaps");
    case 5:
        Refuse(name, "it holds a PNG picture inside, which this program does not read from bitmaps");
    default:
        Refuse(name, "its compression method " + Text(compression) + " is unknown");
    }
    if (layout.topDown && layout.coding != Coding::Plain && layout.coding != Coding::BitFields)
        Refuse(name, "its compressed rows claim to be stored top-down, which compressed bitmaps cannot be");

    // Bit fields follow a 40-byte header; the later headers hold them inside.
    std::size_t tableAt = FileHeaderSize + headerSize;
    if (layout.coding == Coding::BitFields) {
        const unsigned char* masks = h + 40;
        // Here the masks lie outside the header: they begin at byte 54, and the palette area moves
        // behind them to byte 66, or to 70 with the alpha mask.
        if (headerSize == 40) {
            const std::size_t maskBytes = alphaField ? 16 : 12;
            if (tableAt + maskBytes > size)
                Refuse(name, "the file ends inside its bit fields");
            masks = data + tableAt;
            tableAt += maskBytes;
        } else if (layout.kind != HeaderKind::Info) {
            Refuse(name, "bit fields are used with a header that has none");
        }
        layout.fields = {Channel(U32(masks)), Channel(U32(masks + 4)), Channel(U32(masks + 8))};
    } else if (bits == 16) {
        // Plain 16-bit pixels have 5 bits per channel and an unused top bit: 0x7C00 gives red a
        // shift of 10 and a maximum of 31.
        layout.fields = {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    } else if (bits == 32) {
        layout.fields = {Channel(0xFF0000), Channel(0xFF00), Channel(0xFF)};
    }

    // Both bounds are needed because the offsets are unsigned: the lower one keeps pixelOffset -
    // tableAt from wrapping around to a huge number, the upper one does the same for size -
    // pixelsAt in the decoders.
    if (pixelOffset < tableAt)
        Refuse(name, "its pixels are said to start at byte " + Text(pixelOffset) + ", inside its header");
    if (pixelOffset > size)
        Refuse(name, "its pixels are said to start at byte " + Text(pixelOffset) + ", beyond the end of the file");
    layout.pixelsAt = pixelOffset;

    // The palette lies between the header and the pixels. A count given in the header must fit there;
    // without a count, as many entries are taken as fit (old files shorten their palettes that way).
    const std::size_t entrySize = layout.kind == HeaderKind::Core ? 3 : 4;
    const std::size_t entriesThere = (pixelOffset - tableAt) / entrySize;
    if (colorsUsed > entriesThere)
        Refuse(name, "it claims a palette of " + Text(colorsUsed) + " colours, more than the file holds");
    layout.palette.fill(Black);  // indices beyond the palette show black
    if (bits <= 8) {
        // The smallest of three limits counts. An 8-bit bitmap without a colour count, with its
        // table at byte 54 and its pixels at 118, has room for 64 / 4 = 16 entries: those are
        // read, and indices 16 to 255 stay black. The limit from the depth keeps i inside the
        // array when the header claims more than 256 colours.
        const std::size_t wanted = colorsUsed != 0 ? colorsUsed : std::size_t(1) << bits;
        const std::size_t count = std::min({wanted, std::size_t(1) << bits, entriesThere});
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char* entry = data + tableAt + i * entrySize;
            layout.palette[i] = Black | (std::uint32_t(entry[2]) << 16) | (std::uint32_t(entry[1]) << 8) | entry[0];
        }
    }
    return layout;
}

// Converts one stored row. The source must hold the bytes of all its pixels, but padding is not
// read, which lets the last row lack it. Palette indices are at most one byte wide, so they cannot
// leave the 256 entries.
void DecodePlainRow(const Layout& layout, const unsigned char* source, std::uint32_t* row,
                    const std::vector<std::uint32_t>& table16)
{
    const std::int64_t width = layout.width;
    const auto& palette = layout.palette;
    switch (layout.bitsPerPixel) {
    case 1:
        // The leftmost pixel lies in the highest bits, as it does for 2 and 4 bits below: x = 10
        // is found in byte 1 at shift 7 - 2 = 5.
        for (std::int64_t x = 0; x < width; ++x)
            row[x] = palette[(source[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case 2:
        for (std::int64_t x = 0; x < width; ++x)
            row[x] = palette[(source[x >> 2] >> (6 - 2 * (x & 3))) & 3];
        break;
    case 4:
        for (std::int64_t x = 0; x < width; ++x)
            row[x] = palette[(source[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
        break;
    case 8:
        for (std::int64_t x = 0; x < width; ++x)
            row[x] = palette[source[x]];
        break;
    case 16:
        if (table16.empty()) {
            for (std::int64_t x = 0; x < width; ++x)
                row[x] = layout.fields.Pixel(U16(source + 2 * x));
        } else {
            for (std::int64_t x = 0; x < width; ++x)
                row[x] = table16[U16(source + 2 * x)];
        }
        break;
    case 24:
        for (std::int64_t x = 0; x < width; ++x) {
            const unsigned char* p = source + 3 * x;
            row[x] = Black | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
        break;
    case 32:
        // With these masks the stored bytes already have the order of Picture's pixels, so the row
        // is copied whole and only the fourth byte is set. Other masks need a division for each
        // channel.
        if (layout.fields.red.mask == 0xFF0000 && layout.fields.green.mask == 0xFF00 &&
            layout.fields.blue.mask == 0xFF) {
            std::memcpy(row, source, std::size_t(width) * 4);
            for (std::int64_t x = 0; x < width; ++x)
                row[x] |= Black;
        } else {
            for (std::int64_t x = 0; x < width; ++x)
                row[x] = layout.fields.Pixel(U32(source + 4 * x));
        }
        break;
    }
}

void DecodePlain(const Layout& layout, const unsigned char* data, std::size_t size, const std::string& name,
                 Picture& picture)
{
    CheckDecodedSize(layout.width, layout.height, name);  // also keeps the products below in range
    // Rows are padded to a multiple of 4 bytes. Five pixels of 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 = 16 bytes, of which 15 hold pixels; three such rows need 16 * 2 + 15 = 47
    // bytes.
    const std::int64_t rowBytes = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    // The last row may lack its padding.
    const std::int64_t needed = rowBytes * (layout.height - 1) + (layout.width * layout.bitsPerPixel + 7) / 8;
    if (std::int64_t(size - layout.pixelsAt) < needed)
        Refuse(name, "the file ends before its last row of pixels");

    // Large 16-bit pictures look their pixels up in a table of all 65536 values.
    std::vector<std::uint32_t> table16;
    // Filling the table costs 65536 conversions, so it pays only for pictures with more pixels
    // than that. A table left empty tells DecodePlainRow to convert each pixel directly.
    if (layout.bitsPerPixel == 16 && layout.width * layout.height > 65536) {
        table16.resize(65536);
        for (std::uint32_t v = 0; v < 65536; ++v)
            table16[v] = layout.fields.Pixel(v);
    }
    // The length check stands before this line, so a file that is too short leaves the picture
    // untouched. Afterwards each row is written in full exactly once, which is why the memory
    // needs no clearing.
    picture.SetSizeUninitialized(int(layout.width), int(layout.height));
    for (std::int64_t y = 0; y < layout.height; ++y) {
        const int target = int(layout.topDown ? y : layout.height - 1 - y);
        DecodePlainRow(layout, data + layout.pixelsAt + y * rowBytes, picture.Row(target), table16);
    }
}

// Run-length coded pixels: pairs of (count, value), or an escape (0, code): 0 ends a row, 1 ends the
// picture, 2 moves the position by the next two bytes, and 3 or more starts that many literal pixels
// padded to an even number of bytes. Writers often fill each row up to a multiple of 4 pixels, so a
// row may carry more pixels than the picture is wide: those beyond the right edge are dropped.
void DecodeRunLength(const Layout& layout, const unsigned char* data, std::size_t size, const std::string& name,
                     Picture& picture)
{
    const std::size_t available = size - layout.pixelsAt;
    CheckCompressedSize(layout.width, layout.height, available, name);
    picture.SetSizeUninitialized(int(layout.width), int(layout.height));
    // Moves and rows ended early leave pixels unwritten, so they must start out black. From here
    // on, a refusal leaves the caller's picture partly decoded.
    std::fill_n(picture.Pixels(), picture.PixelCount(), Black);

    const unsigned char* in = data + layout.pixelsAt;
    const unsigned char* end = data + size;
    const std::int64_t width = layout.width;
    const std::int64_t height = layout.height;
    const auto& palette = layout.palette;
    std::int64_t x = 0;
    std::int64_t y = 0;  // counted from the bottom row
    auto rowAt = [&](std::int64_t fromBottom) { return picture.Row(int(height - 1 - fromBottom)); };
    // How many of `count` pixels starting at x lie inside the picture.
    auto visible = [&](std::int64_t count) {
        // This test has to run before rowAt is used, which would otherwise be asked for a row
        // outside the picture. For the columns, with width 10 and x = 8 a run of 5 shows 2 pixels,
        // and with x = 12 it shows none.
        if (y >= height)
            Refuse(name, "its compressed pixels run past the edge of the picture");
        return std::clamp<std::int64_t>(width - x, 0, count);
    };

    for (;;) {
        if (end - in < 2) {
            if (y >= height)
                return;  // every row was ended; only the end mark is missing
            Refuse(name, "its compressed pixels end before the picture is complete");
        }
        const unsigned count = in[0];
        const unsigned code = in[1];
        in += 2;
        if (count > 0) {
            const std::int64_t shown = visible(count);
            // x also counts dropped pixels and may lie beyond the right edge; the minimum keeps
            // the pointer from going past the end of the row.
            std::uint32_t* row = rowAt(y) + std::min(x, width);
            if (layout.coding == Coding::Rle8) {
                std::fill_n(row, shown, palette[code]);
            } else if (layout.coding == Coding::Rle4) {
                // The two colours alternate from the start of the run, whatever column that is:
                // count 3 with code 0x5A gives palette entries 5, 10, 5.
                for (std::int64_t i = 0; i < shown; ++i)
                    row[i] = palette[(i & 1) ? (code & 15) : (code >> 4)];
            } else {
                if (end - in < 2)
                    Refuse(name, "its compressed pixels end inside a run");
                // A 24-bit run has a three-byte value: code is its blue, and the next two bytes
                // are green and red, so two more bytes are consumed than for the other codings.
                std::fill_n(row, shown, Black | (std::uint32_t(in[1]) << 16) | (std::uint32_t(in[0]) << 8) | code);
                in += 2;
            }
            x += count;
            continue;
        }
        switch (code) {
        case 0:
            x = 0;
            ++y;
            break;
        case 1:
            return;
        case 2:
            if (end - in < 2)
                Refuse(name, "its compressed pixels end inside a move");
            // Only the column is checked after a move; x equal to width is allowed, as the
            // position just after the last pixel. A move above the top row is refused once pixels
            // are drawn there, so one directly before the end mark is accepted.
            x += in[0];
            y += in[1];
            in += 2;
            if (x > width)
                Refuse(name, "its compressed pixels move past the edge of the picture");
            break;
        default: {
            const std::int64_t literal = code;
            // Five 4-bit pixels take 3 bytes and are padded to 4; three 24-bit pixels take 9 and
            // are padded to 10. The input advances by this full amount even when pixels are
            // dropped at the right edge, or the next pair would be read from the wrong place.
            std::int64_t bytes = layout.coding == Coding::Rle8   ? literal
                                 : layout.coding == Coding::Rle4 ? (literal + 1) / 2
                                                                 : literal * 3;
            bytes += bytes & 1;
            if (end - in < bytes)
                Refuse(name, "its compressed pixels end inside a run");
            const std::int64_t shown = visible(literal);
            std::uint32_t* row = rowAt(y) + std::min(x, width);
            for (std::int64_t i = 0; i < shown; ++i) {
                if (layout.coding == Coding::Rle8)
                    row[i] = palette[in[i]];
                else if (layout.coding == Coding::Rle4)
                    row[i] = palette[(i & 1) ? (in[i / 2] & 15) : (in[i / 2] >> 4)];
                else
                    row[i] = Black | (std::uint32_t(in[3 * i + 2]) << 16) | (std::uint32_t(in[3 * i + 1]) << 8) |
                             in[3 * i];
            }
            in += bytes;
            x += literal;
            break;
        }
        }
    }
}

}  // namespace

// The headers are read before the picture is touched, so a fault in them leaves it as it was. Bit
// fields share the path of plain pixels because their rows also have a fixed length and can be
// located by multiplication; run-length data must be walked from the start.
void DecodeBmpInto(const unsigned char* data, std::size_t size, const std::string& name, Picture& picture)
{
    const Layout layout = ReadLayout(data, size, name);
    if (layout.coding == Coding::Plain || layout.coding == Coding::BitFields)
        DecodePlain(layout, data, size, name, picture);
    else
        DecodeRunLength(layout, data, size, name, picture);
}

Picture DecodeBmp(const unsigned char* data, std::size_t size, const std::string& name)
{
    Picture picture;
    DecodeBmpInto(data, size, name, picture);
    return picture;
}

// Both refusals come before the vector is resized, so a failed check leaves its contents alone.
// Otherwise they are replaced, not appended to.
void EncodeBmpInto(const Picture& picture, int bitsPerPixel, const std::string& name,
                   std::vector<unsigned char>& bytes)
{
    if (bitsPerPixel != 24 && bitsPerPixel != 32)
        throw PictureFileError("The picture \"" + name + "\" cannot be written as a bitmap of " +
                               std::to_string(bitsPerPixel) + " bits per pixel.");
    if (picture.IsEmpty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written: the picture is empty.");
    const std::size_t width = std::size_t(picture.Width());
    const std::size_t height = std::size_t(picture.Height());
    // Three by two pixels at 24 bits give rows of (72 + 31) / 32 * 4 = 12 bytes and a file of 54 +
    // 24 = 78 bytes.
    const std::size_t rowBytes = (width * std::size_t(bitsPerPixel) + 31) / 32 * 4;
    const std::size_t headerBytes = FileHeaderSize + 40;
    const std::size_t total = headerBytes + rowBytes * height;  // at most about 1 GiB: fits 32 bits
    bytes.resize(total);
    unsigned char* out = bytes.data();

    // A reused vector keeps its old bytes through resize, so the header is cleared first. The
    // fields not set below, the compression method and the colour count among them, rely on this
    // to be 0.
    std::memset(out, 0, headerBytes);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, std::uint32_t(total));
    Put32(out + 10, std::uint32_t(headerBytes));
    unsigned char* info = out + FileHeaderSize;
    Put32(info, 40);
    Put32(info + 4, std::uint32_t(width));
    Put32(info + 8, std::uint32_t(height));  // positive: bottom-up
    Put16(info + 12, 1);
    Put16(info + 14, std::uint32_t(bitsPerPixel));
    Put32(info + 20, std::uint32_t(rowBytes * height));
    Put32(info + 24, 3780);  // 96 pixels per inch
    Put32(info + 28, 3780);

    for (std::size_t y = 0; y < height; ++y) {
        // The file's first row is the picture's last, in keeping with the positive height in the
        // header.
        const std::uint32_t* source = picture.Row(int(height - 1 - y));
        unsigned char* row = out + headerBytes + y * rowBytes;
        if (bitsPerPixel == 32) {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t p = source[x] | Black;
                std::memcpy(row + 4 * x, &p, 4);
            }
        } else {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint32_t p = source[x];
                row[3 * x] = std::uint8_t(p);
                row[3 * x + 1] = std::uint8_t(p >> 8);
                row[3 * x + 2] = std::uint8_t(p >> 16);
            }
            // The padding is written too, since a reused vector may hold old bytes there: a row of
            // 3 pixels ends in 12 - 9 = 3 zeros. Rows of 32-bit pixels have no padding, as 4 *
            // width is already a multiple of 4.
            std::memset(row + 3 * width, 0, rowBytes - 3 * width);
        }
    }
}

std::vector<unsigned char> EncodeBmp(const Picture& picture, int bitsPerPixel, const std::string& name)
{
    std::vector<unsigned char> bytes;
    EncodeBmpInto(picture, bitsPerPixel, name, bytes);
    return bytes;
}
