/*
 * Converts between GIF data in memory and Picture through giflib, whose callbacks read from a byte
 * range and append to a vector. Decoding walks the records up to the first image, noting
 * transparency on the way, then sizes the picture and paints that one frame; later frames are not
 * read. Encoding reduces the picture to at most 256 colours and writes a single frame that is not
 * interlaced. Failures leave both directions as PictureFileError, while owning pointers release
 * giflib's handles.
 */
#include "GifCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <gif_lib.h>

#include "CodecLimits.h"
#include "ColorQuantizer.h"
#include "PictureFileError.h"

namespace {

constexpr std::uint32_t Black = 0xFF000000u;

[[noreturn]] void Refuse(const std::string& name, const std::string& fault)
{
    throw PictureFileError("The picture \"" + name + "\" is not a GIF picture that can be read: " + fault + ".");
}

// Several giflib codes can mean a truncated file, so they share one wording. A code that giflib
// has no text for is given by its number.
std::string FaultOf(int error)
{
    switch (error) {
    case D_GIF_ERR_NOT_GIF_FILE:
        return "it does not start with a GIF signature";
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
    case D_GIF_ERR_NO_SCRN_DSCR:
    case D_GIF_ERR_NO_IMAG_DSCR:
        return "the file ends too soon";
    case D_GIF_ERR_IMAGE_DEFECT:
        return "its compressed pixels are damaged";
    case D_GIF_ERR_WRONG_RECORD:
        return "it holds a record of unknown type";
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return "there is not enough memory";
    default: {
        const char* text = GifErrorString(error);
        return text ? text : "error " + std::to_string(error);
    }
    }
}

struct MemoryInput {
    const unsigned char* data;
    std::size_t size;
    std::size_t position = 0;
};

// Gives what is left when less remains than was asked: with 10 bytes, position 8 and length 5 it
// copies 2. giflib takes the short count as a failed read. A negative length is raised to 0 first,
// since converted to size_t it would become huge.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length)
{
    auto* input = static_cast<MemoryInput*>(gif->UserData);
    const std::size_t count = std::min(std::size_t(std::max(length, 0)), input->size - input->position);
    if (count > 0)  // an empty input may have no memory at all
        std::memcpy(buffer, input->data + input->position, count);
    input->position += count;
    return int(count);
}

struct GifReadCloser {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

}  // namespace

Picture DecodeGif(const unsigned char* data, std::size_t size, const std::string& name)
{
    MemoryInput input{data, size};
    int error = 0;
    std::unique_ptr<GifFileType, GifReadCloser> gif(DGifOpen(&input, ReadFromMemory, &error));
    if (!gif)
        Refuse(name, FaultOf(error));

    // Pixel indices are 0 to 255, so -1 matches none of them and means that no colour is
    // transparent.
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
            Refuse(name, FaultOf(gif->Error));
        if (type == IMAGE_DESC_RECORD_TYPE)
            break;
        if (type == TERMINATE_RECORD_TYPE)
            Refuse(name, "it holds no picture");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR)
                Refuse(name, FaultOf(gif->Error));
            // The graphic control that comes last before the first frame is the one that applies to it.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] == 4) {
                // The first byte of a block is its length, and a graphic control holds 4 bytes.
                // When its transparency flag is off, giflib sets TransparentColor to -1, so a
                // later control also cancels an earlier one's transparent colour.
                GraphicsControlBlock control;
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparent = control.TransparentColor;
            }
            // An extension's data blocks must be read through to the null that ends them before
            // the next record type can be read.
            while (block)
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR)
                    Refuse(name, FaultOf(gif->Error));
        }
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR)
        Refuse(name, FaultOf(gif->Error));

    const GifImageDesc& frame = gif->Image;
    if (frame.Left < 0 || frame.Top < 0 || frame.Width < 0 || frame.Height < 0)
        Refuse(name, "its first frame has a negative position or size");
    // A frame wholly outside the screen shows nothing of itself: the picture is the empty screen. One
    // that only reaches beyond the screen enlarges the picture to hold it.
    const bool outside =
        gif->SWidth > 0 && gif->SHeight > 0 && (frame.Left >= gif->SWidth || frame.Top >= gif->SHeight);
    // On a screen 100 wide, a frame at left 90 and 30 wide makes the picture 120 wide; a frame
    // starting at left 100 is outside, and the width stays 100.
    const std::int64_t width =
        outside ? gif->SWidth : std::max<std::int64_t>(gif->SWidth, std::int64_t(frame.Left) + frame.Width);
    const std::int64_t height =
        outside ? gif->SHeight : std::max<std::int64_t>(gif->SHeight, std::int64_t(frame.Top) + frame.Height);
    if (width == 0 || height == 0)
        Refuse(name, "it has no pixels");
    // Checked before the picture is allocated, because a few bytes of header can claim enormous
    // dimensions.
    CheckCompressedSize(width, height, size, name);

    // The frame's own colour table takes precedence over the one shared by the whole file.
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || !map->Colors)
        Refuse(name, "it has no colour table");
    // A pixel index is one byte, so 256 entries cover every index without a range check in the
    // pixel loop. Entries are opaque 0xAARRGGBB: red 255, green 128, blue 0 gives 0xFFFF8000.
    std::array<std::uint32_t, 256> palette;
    palette.fill(Black);  // indices beyond the colour table show black
    for (int i = 0; i < std::min(map->ColorCount, 256); ++i)
        palette[std::size_t(i)] = Black | (std::uint32_t(map->Colors[i].Red) << 16) |
                                  (std::uint32_t(map->Colors[i].Green) << 8) | map->Colors[i].Blue;

    Picture picture(static_cast<int>(width), static_cast<int>(height));  // white where the frame does not reach
    // The extra element keeps the buffer from being empty when the frame is 0 wide.
    std::vector<GifPixelType> line(std::size_t(frame.Width) + 1);
    // Interlaced frames store every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    static constexpr int PassStart[4] = {0, 4, 2, 1};
    static constexpr int PassStep[4] = {8, 8, 4, 2};
    // Lines arrive in storage order and must be read in sequence. In an interlaced frame 10 high,
    // the passes fill rows 0 and 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9.
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? PassStart[pass] : 0;
        const int step = frame.Interlace ? PassStep[pass] : 1;
        for (int y = start; y < frame.Height; y += step) {
            if (frame.Width > 0 && DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
                Refuse(name, FaultOf(gif->Error));
            if (outside)
                continue;  // still read, so that damaged pixels are refused as anywhere else
            // In bounds because a frame that is not outside was included in the picture's width
            // and height above.
            std::uint32_t* row = picture.Row(frame.Top + y) + frame.Left;
            // Transparent pixels are skipped, which leaves the picture's white background in
            // place.
            for (int x = 0; x < frame.Width; ++x)
                if (line[std::size_t(x)] != transparent)
                    row[x] = palette[line[std::size_t(x)]];
        }
    }
    return picture;
}

namespace {

// An exception must not pass through giflib's C code, so running out of memory is reported as 0
// bytes written, which giflib turns into a write error.
int WriteToVector(GifFileType* gif, const GifByteType* data, int length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(gif->UserData);
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

struct GifWriteCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

std::vector<unsigned char> EncodeGif(const Picture& picture, const std::string& name)
{
    if (picture.IsEmpty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written: the picture is empty.");
    // GIF stores each side in 16 bits, so larger pictures are refused before the work of reducing
    // their colours.
    if (picture.Width() > 65535 || picture.Height() > 65535)
        throw PictureFileError("The picture \"" + name + "\" cannot be written as GIF: a GIF picture is at most "
                               "65535 pixels wide and high, this one is " +
                               std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) + ".");
    IndexedPicture indexed = QuantizeColors(picture, 256);

    // giflib makes colour tables only in powers of two, so the size is rounded up: 5 colours need
    // 3 bits and 8 entries, the last 3 filled with a default Rgb. A single colour still gets 1 bit
    // and 2 entries.
    int bits = 1;
    while ((std::size_t(1) << bits) < indexed.palette.size())
        ++bits;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map)
        throw PictureFileError("The picture \"" + name + "\" cannot be written as GIF: there is not enough memory.");
    for (int i = 0; i < map->ColorCount; ++i) {
        const Rgb c = std::size_t(i) < indexed.palette.size() ? indexed.palette[std::size_t(i)] : Rgb{};
        map->Colors[i] = {c.red, c.green, c.blue};
    }

    // Declared before the giflib handle so that it outlives it: when an error unwinds, closing the
    // handle can still write to this vector.
    std::vector<unsigned char> bytes;
    bytes.reserve(indexed.indices.size() / 2 + 1024);
    int error = 0;
    std::unique_ptr<GifFileType, GifWriteCloser> gif(EGifOpen(&bytes, WriteToVector, &error));
    auto fail = [&](int code) {
        const char* text = GifErrorString(code);
        throw PictureFileError("The picture \"" + name + "\" cannot be written as GIF: " +
                               (text ? text : "error " + std::to_string(code)) + ".");
    };
    if (!gif)
        fail(error);
    if (EGifPutScreenDesc(gif.get(), picture.Width(), picture.Height(), bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, picture.Width(), picture.Height(), false, nullptr) == GIF_ERROR)
        fail(gif->Error);
    for (int y = 0; y < picture.Height(); ++y)
        if (EGifPutLine(gif.get(), indexed.indices.data() + std::size_t(y) * std::size_t(picture.Width()),
                        picture.Width()) == GIF_ERROR)
            fail(gif->Error);
    // Closing writes the GIF's end marker, so the bytes are complete only afterwards and a failure
    // here must be reported. The handle is released first because EGifCloseFile frees it, and the
    // deleter would otherwise close it a second time.
    GifFileType* open = gif.release();
    if (EGifCloseFile(open, &error) == GIF_ERROR)
        fail(error);
    return bytes;
}
