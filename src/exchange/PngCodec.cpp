#include "PngCodec.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include <png.h>

#include "CodecLimits.h"
#include "PictureFileError.h"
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
};

[[noreturn]] void Fail(png_structp png, const char* text)
{
    auto* errors = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(errors->message, sizeof errors->message, "%s", text);
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void OnError(png_structp png, png_const_charp text)
{
    Fail(png, text);
}

void OnWarning(png_structp png, png_const_charp text)
{
    // Warnings alone are about things the reader has mended or skipped (a damaged ancillary chunk).
    auto* errors = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(errors->warning, sizeof errors->warning, "%s", text);
}

// The library's texts name chunks and zlib states; the common faults get plain words.
std::string FaultOf(const ErrorState& errors)
{
    const std::string text = errors.message;
    if (text.find("CRC error") != std::string::npos)
        return "a checksum does not match, so the file is damaged";
    if (text.find("Not enough image data") != std::string::npos)
        return "the file ends before its pixels do";
    if (text.find("IDAT") != std::string::npos)
        return "its compressed pixels are damaged (" + text + ")";
    if (text.find("IEND") != std::string::npos)
        return "it ends before any pixel data";
    if (text.find("Invalid IHDR data") != std::string::npos && errors.warning[0] != 0)
        return "its header is impossible (" + std::string(errors.warning) + ")";
    return text;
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

// Returns the reason for failure, or an empty text when the picture was decoded.
std::string Decode(Decoder& d, const std::string& name, Picture& picture, std::vector<png_bytep>& rows)
{
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d.errors, OnError, OnWarning);
    if (!d.png)
        return "there is not enough memory";
    d.info = png_create_info_struct(d.png);
    if (!d.info)
        return "there is not enough memory";
    if (setjmp(d.errors.jump))
        return FaultOf(d.errors);

    png_set_read_fn(d.png, &d.input, ReadFromMemory);
    // The size is judged below, with a sentence of our own.
    png_set_user_limits(d.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Text, profiles and the like are not used: they are skipped unread, which also keeps their
    // compressed contents from being unpacked.
    png_set_keep_unknown_chunks(d.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(d.png, d.info);

    const png_uint_32 width = png_get_image_width(d.png, d.info);
    const png_uint_32 height = png_get_image_height(d.png, d.info);
    const int bitsPerPixel = png_get_bit_depth(d.png, d.info) * png_get_channels(d.png, d.info);
    CheckCompressedSize(width, height, d.input.size, name, MaxInflation * 8 / bitsPerPixel + 1);

    // Every form becomes 8-bit blue, green, red and alpha (0xFF where the file has no alpha).
    png_set_expand(d.png);  // palettes, grey of 1 to 4 bits, and the transparent colour as alpha
    png_set_scale_16(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_bgr(d.png);
    png_set_filler(d.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    if (png_get_rowbytes(d.png, d.info) != std::size_t(width) * 4)
        return "its pixels do not come out as 32 bits each";
    const bool alpha = (png_get_color_type(d.png, d.info) & PNG_COLOR_MASK_ALPHA) != 0;

    picture.SetSizeUninitialized(int(width), int(height));
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(picture.Row(int(y)));
    png_read_image(d.png, rows.data());
    // Whatever follows the pixels (normally just the end chunk) is not needed.
    if (alpha)
        LayOnWhite(picture.Pixels(), picture.PixelCount());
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
    std::string failure;
    {
        Decoder decoder;
        decoder.input = {data, size, 0};
        failure = Decode(decoder, name, picture, rows);
    }
    if (!failure.empty()) {
        picture.Clear();
        throw PictureFileError("The picture \"" + name + "\" is not a PNG picture that can be read: " + failure + ".");
    }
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
