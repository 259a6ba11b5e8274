#include "PngCodec.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include <png.h>
#include <zlib.h>

#include "CodecLimits.h"
#include "ColourProfile.h"
#include "PictureFileError.h"
#include "PictureOrientation.h"
#include "RowAssembler.h"
#include "Transparency.h"

// libpng reports errors through a callback that must not return. The callback jumps back to the
// function that called setjmp; that function keeps everything with a destructor in its caller, so
// that the jump skips nothing but the library's own frames.

namespace {

// Pixels are read and written as little-endian 32-bit words, which is what Picture holds in memory.
static_assert(std::endian::native == std::endian::little);

// Deflate stands for at most 1032 bytes with each byte of data, and each PNG byte holds at most
// 8 pixels; a file that claims more pixels than that lies about its size.
constexpr std::int64_t MaxInflation = 1032;

struct ErrorState {
    std::jmp_buf jump;
    char message[200];
    char warning[200];  // the last warning, which often says what an error means
    bool outOfMemory;
};

[[noreturn]] void Fail(png_structp png, const char* text)
{
    auto* errors = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", text);
    std::longjmp(errors->jump, 1);
}

bool Says(const std::string& text, const char* words)
{
    return text.find(words) != std::string::npos;
}

[[noreturn]] void OnError(png_structp png, png_const_charp text)
{
    // Nothing here may own memory: the jump skips every destructor.
    auto* errors = static_cast<ErrorState*>(png_get_error_ptr(png));
    errors->outOfMemory = std::strstr(text, "ut of memory") || std::strstr(text, "ut of Memory") ||
                          std::strstr(text, "nsufficient memory");
    Fail(png, text);
}

void OnWarning(png_structp png, png_const_charp text)
{
    // Warnings alone are about things the reader has mended or skipped (a damaged ancillary chunk).
    auto* errors = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(errors->warning, sizeof errors->warning, "%s", text);
}

// What libpng's warning says is wrong with a header: "Image width is zero in IHDR" becomes "the
// width is zero".
std::string HeaderFault(std::string warning)
{
    for (const char* noise : {" in IHDR", "Image "})
        if (const std::size_t at = warning.find(noise); at != std::string::npos)
            warning.erase(at, std::strlen(noise));
    if (!warning.empty() && warning[0] >= 'A' && warning[0] <= 'Z')
        warning[0] = char(warning[0] - 'A' + 'a');
    return "its header is impossible (" + (warning.empty() ? std::string("its values do not fit together") : warning) +
           ")";
}

// The library's texts name chunks and zlib states; the user gets the fault in plain words.
std::string FaultOf(const ErrorState& errors)
{
    const std::string text = errors.message;
    if (Says(text, "CRC error") || Says(text, "ADLER32"))
        return "a checksum does not match, so the file is damaged";
    if (Says(text, "Not enough image data") || Says(text, "Not enough compressed data") ||
        Says(text, "Truncated compressed data") || Says(text, "ends too soon") || Says(text, "beyond end of data"))
        return "the file ends before its pixels do";
    if (Says(text, "missing IHDR") || Says(text, "Missing IHDR"))
        return "its header is missing";
    if (Says(text, "Invalid IHDR data"))
        return HeaderFault(errors.warning);
    if (Says(text, "IHDR"))
        return "its header is damaged";
    if (Says(text, "PLTE") || Says(text, "palette"))
        return "its palette is missing or damaged";
    if (Says(text, "IEND"))
        return "it ends before any pixel data";
    if (Says(text, "IDAT") || Says(text, "filter value") || Says(text, "LZ stream") || Says(text, "zlib") ||
        Says(text, "image data"))
        return "its compressed pixels are damaged";
    if (Says(text, "unsigned integer out of range") || Says(text, "invalid chunk type") ||
        Says(text, "chunk data is too large"))
        return "a chunk's length or name is impossible, so the file is damaged";
    if (Says(text, "ASCII conversion"))
        return "its line ends were changed by a transfer as text, so the file is damaged";
    return "its data are damaged";
}

struct MemoryInput {
    const unsigned char* data;
    std::size_t size;
    std::size_t position;
};

void ReadFromMemory(png_structp png, png_bytep target, std::size_t length)
{
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (input->size - input->position < length)
        Fail(png, "the file ends too soon");
    std::memcpy(target, input->data + input->position, length);
    input->position += length;
}

struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorState errors{};
    MemoryInput input{};
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
};

std::uint32_t BigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// The orientation in an eXIf chunk that follows the pixel data, which PNG allows: the rows are placed
// upright as they are decoded, so the chunks after the pixels are looked through before. A chunk
// whose checksum does not match is passed over, as libpng passes over a damaged one before the pixels.
int OrientationAfterPixels(const unsigned char* data, std::size_t size)
{
    bool afterPixels = false;
    for (std::size_t at = 8; size - at >= 12;) {
        const std::size_t length = BigEndian32(data + at);
        if (length > size - at - 12)
            break;
        const unsigned char* type = data + at + 4;
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            afterPixels = true;
        } else if (afterPixels && std::memcmp(type, "eXIf", 4) == 0 &&
                   crc32(0, type, uInt(length + 4)) == BigEndian32(type + 4 + length)) {
            return ExifOrientation(type + 4, length);
        }
        at += length + 12;
    }
    return UprightOrientation;
}

// The orientation in an eXIf chunk, before or after the pixels, and the conversion of an iCCP chunk's
// profile (which PNG puts before the pixels).
void ReadMetadata(Decoder& d, int& orientation, std::unique_ptr<SrgbConversion>& colour)
{
    png_uint_32 exifSize = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(d.png, d.info, &exifSize, &exif) != 0)
        orientation = ExifOrientation(exif, exifSize);
    else
        orientation = OrientationAfterPixels(d.input.data, d.input.size);
    png_charp profileName = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileSize = 0;
    if (png_get_iCCP(d.png, d.info, &profileName, &compression, &profile, &profileSize) != 0)
        colour = SrgbConversion::FromIcc(profile, profileSize);
}

// Returns the reason for failure, or an empty text when the picture was decoded. Everything with a
// destructor lives in the caller, as a failure jumps back over this function's frame.
std::string Decode(Decoder& d, const std::string& name, Picture& picture, std::vector<png_bytep>& rows,
                   std::unique_ptr<SrgbConversion>& colour, std::optional<RowAssembler>& assembler)
{
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.errors, OnError, OnWarning);
    if (d.png)
        d.info = png_create_info_struct(d.png);
    if (!d.info) {
        d.errors.outOfMemory = true;
        return "there is not enough memory";
    }
    if (setjmp(d.errors.jump))
        return FaultOf(d.errors);

    png_set_read_fn(d.png, &d.input, ReadFromMemory);
    // The size is judged below, with a sentence of our own.
    png_set_user_limits(d.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Text and the like are not used: they are skipped unread, which also keeps their compressed
    // contents from being unpacked. The colour profile and the EXIF data are read.
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    static constexpr png_byte Used[] = "iCCP\0eXIf";
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_AS_DEFAULT, Used, 2);
    png_read_info(d.png, d.info);

    const png_uint_32 width = png_get_image_width(d.png, d.info);
    const png_uint_32 height = png_get_image_height(d.png, d.info);
    const int bitsPerPixel = png_get_bit_depth(d.png, d.info) * png_get_channels(d.png, d.info);
    CheckCompressedSize(width, height, d.input.size, name, MaxInflation * 8 / bitsPerPixel + 1);
    int orientation = UprightOrientation;
    ReadMetadata(d, orientation, colour);

    // Every form becomes 8-bit blue, green, red and alpha (0xFF where the file has no alpha).
    png_set_expand(d.png);  // palettes, grey of 1 to 4 bits, and the transparent colour as alpha
    png_set_scale_16(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_bgr(d.png);
    png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    if (png_get_rowbytes(d.png, d.info) != std::size_t(width) * 4)
        return "its pixels do not come out as 32 bits each";
    const bool alpha = (png_get_color_type(d.png, d.info) & PNG_COLOR_MASK_ALPHA) != 0;

    if (passes > 1) {
        // An interlaced picture comes in passes over the whole picture: it is made upright after.
        picture.SetSizeUninitialized(int(width), int(height));
        rows.resize(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = reinterpret_cast<png_bytep>(picture.Row(int(y)));
        png_read_image(d.png, rows.data());
        if (alpha)
            LayOnWhite(picture.Pixels(), picture.PixelCount());
        MakeUpright(picture, orientation, colour.get());
        return {};
    }
    // Rows go to their upright place as they come.
    assembler.emplace(picture, int(width), int(height), orientation, colour.get());
    for (png_uint_32 y = 0; y < height; ++y) {
        std::uint32_t* row = assembler->Row(int(y));
        png_read_row(d.png, reinterpret_cast<png_bytep>(row), nullptr);
        if (alpha)
            LayOnWhite(row, width);
        assembler->RowsDone(int(y) + 1);
    }
    assembler->Finish();
    // Whatever follows the pixels (normally just the end chunk) is not needed.
    return {};
}

void AppendToVector(png_structp png, png_bytep data, std::size_t length)
{
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    try {
        bytes->insert(bytes->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        Fail(png, "there is not enough memory");
    }
}

void Flush(png_structp) {}

struct Encoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorState errors{};
    ~Encoder() { png_destroy_write_struct(&png, &info); }
};

std::string Encode(Encoder& e, const Picture& picture, std::vector<unsigned char>& bytes)
{
    e.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e.errors, OnError, OnWarning);
    if (!e.png)
        return "there is not enough memory";
    e.info = png_create_info_struct(e.png);
    if (!e.info)
        return "there is not enough memory";
    if (setjmp(e.errors.jump))
        return e.errors.message;

    png_set_write_fn(e.png, &bytes, AppendToVector, Flush);
    png_set_compression_level(e.png, PngCompressionLevel);
    png_set_IHDR(e.png, e.info, png_uint_32(picture.Width()), png_uint_32(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(e.png, e.info);
    // The rows are given as they are in memory: blue, green, red and a fourth byte that is left out.
    png_set_bgr(e.png);
    png_set_filler(e.png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < picture.Height(); ++y)  // the library only reads the rows it is given
        png_write_row(e.png, const_cast<png_bytep>(reinterpret_cast<const png_byte*>(picture.Row(y))));
    png_write_end(e.png, nullptr);
    return {};
}

}  // namespace

void DecodePngInto(const unsigned char* data, std::size_t size, const std::string& name, Picture& picture)
{
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        throw PictureFileError("The picture \"" + name +
                               "\" is not a PNG picture that can be read: it does not start with the PNG signature.");
    std::vector<png_bytep> rows;
    std::unique_ptr<SrgbConversion> colour;
    std::string failure;
    bool outOfMemory = false;
    try {
        Decoder decoder;
        decoder.input = {data, size, 0};
        std::optional<RowAssembler> assembler;  // ends before the decoder and the conversion
        failure = Decode(decoder, name, picture, rows, colour, assembler);
        outOfMemory = decoder.errors.outOfMemory;
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const PictureSizeError&) {
        outOfMemory = true;  // sizes are checked before: the picture's memory could not be had
    }
    if (outOfMemory || !failure.empty())
        picture.Clear();
    if (outOfMemory)
        throw NotEnoughMemory(name);
    if (!failure.empty())
        throw PictureFileError("The picture \"" + name + "\" is not a PNG picture that can be read: " + failure + ".");
}

Picture DecodePng(const unsigned char* data, std::size_t size, const std::string& name)
{
    Picture picture;
    DecodePngInto(data, size, name, picture);
    return picture;
}

void EncodePngInto(const Picture& picture, const std::string& name, std::vector<unsigned char>& bytes)
{
    if (picture.IsEmpty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written: the picture is empty.");
    bytes.clear();
    // Photographs come out at about a third of their pixel bytes.
    bytes.reserve(picture.ByteCount() / 3 + 1024);
    std::string failure;
    {
        Encoder encoder;
        failure = Encode(encoder, picture, bytes);
    }
    if (!failure.empty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written as PNG: " + failure + ".");
}

std::vector<unsigned char> EncodePng(const Picture& picture, const std::string& name)
{
    std::vector<unsigned char> bytes;
    EncodePngInto(picture, name, bytes);
    return bytes;
}
