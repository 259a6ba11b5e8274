#include "JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>
// jpeglib.h must come first.
#include <jerror.h>

#include "CodecLimits.h"
#include "PictureFileError.h"

// libjpeg reports errors through a callback that must not return. The callback jumps back to the
// function that called setjmp; that function keeps everything with a destructor in its caller, so
// that the jump skips nothing but the library's own frames.

namespace {

// Real progressive files have about ten scans; a file with hundreds only makes the decoder crawl.
constexpr int MaxScans = 500;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Fail(j_common_ptr info, const char* text)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "%s", text);
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr info, int level)
{
    // The library fills out a file that ends too soon with grey; such a file is refused instead.
    // Other warnings (stray bytes between markers and the like) are common in real files and ignored.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        Fail(info, "the file ends before its pixels do");
}

void OnProgress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans)
        Fail(info, "it has more scans than any real picture uses");
}

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    ~Decoder() { jpeg_destroy_decompress(&info); }  // does nothing before jpeg_create_decompress
};

std::uint32_t FromCmyk(unsigned c, unsigned m, unsigned y, unsigned k, bool inverted)
{
    if (!inverted) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    // Here each value is the amount of light the ink lets through.
    const std::uint32_t red = (c * k + 127) / 255;
    const std::uint32_t green = (m * k + 127) / 255;
    const std::uint32_t blue = (y * k + 127) / 255;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// Returns the reason for failure, or an empty text when the picture was decoded.
std::string Decode(Decoder& d, const unsigned char* data, std::size_t size, const std::string& name, Picture& picture,
                   std::vector<unsigned char>& inkRow)
{
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = OnError;
    d.errors.base.emit_message = OnMessage;
    d.progress.progress_monitor = OnProgress;
    if (setjmp(d.errors.jump))
        return d.errors.message;

    jpeg_create_decompress(&d.info);
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    d.info.dct_method = JDCT_ISLOW;
    d.info.do_fancy_upsampling = TRUE;
    const bool inks = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&d.info);
    CheckCompressedSize(d.info.output_width, d.info.output_height, size, name);

    picture.SetSizeUninitialized(int(d.info.output_width), int(d.info.output_height));
    if (inks)
        inkRow.resize(std::size_t(d.info.output_width) * 4);
    jpeg_start_decompress(&d.info);
    const int width = int(d.info.output_width);
    const int height = int(d.info.output_height);
    // Adobe's programs write CMYK inverted, and mark their files with their own marker.
    const bool inverted = d.info.saw_Adobe_marker;
    while (int(d.info.output_scanline) < height) {
        const int y = int(d.info.output_scanline);
        if (inks) {
            JSAMPROW row = inkRow.data();
            jpeg_read_scanlines(&d.info, &row, 1);
            std::uint32_t* target = picture.Row(y);
            for (int x = 0; x < width; ++x) {
                const unsigned char* ink = row + 4 * x;
                target[x] = FromCmyk(ink[0], ink[1], ink[2], ink[3], inverted);
            }
        } else {
            JSAMPROW rows[16];
            const int count = std::min(16, height - y);
            for (int i = 0; i < count; ++i)
                rows[i] = reinterpret_cast<JSAMPROW>(picture.Row(y + i));
            jpeg_read_scanlines(&d.info, rows, JDIMENSION(count));
        }
    }
    // Whatever follows the last row (normally just the end marker) is not needed.
    jpeg_abort_decompress(&d.info);
    return {};
}

struct VectorDestination {
    jpeg_destination_mgr base;
    std::vector<unsigned char>* bytes;
};

void GrowDestination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    std::vector<unsigned char>& bytes = *destination->bytes;
    const std::size_t used = bytes.size();  // the whole buffer is full when the library asks for more
    try {
        bytes.resize(std::max<std::size_t>(65536, used * 2));
    } catch (const std::bad_alloc&) {
        Fail(reinterpret_cast<j_common_ptr>(info), "there is not enough memory");
    }
    destination->base.next_output_byte = bytes.data() + used;
    destination->base.free_in_buffer = bytes.size() - used;
}

void InitDestination(j_compress_ptr info)
{
    reinterpret_cast<VectorDestination*>(info->dest)->bytes->clear();
    GrowDestination(info);
}

boolean EmptyDestination(j_compress_ptr info)
{
    GrowDestination(info);
    return TRUE;
}

void TermDestination(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<VectorDestination*>(info->dest);
    destination->bytes->resize(destination->bytes->size() - destination->base.free_in_buffer);
}

struct Encoder {
    jpeg_compress_struct info{};
    ErrorManager errors{};
    VectorDestination destination{};
    ~Encoder() { jpeg_destroy_compress(&info); }
};

std::string Encode(Encoder& e, const Picture& picture, JpegScan scan, std::vector<unsigned char>& bytes)
{
    e.info.err = jpeg_std_error(&e.errors.base);
    e.errors.base.error_exit = OnError;
    e.errors.base.emit_message = [](j_common_ptr, int) {};
    if (setjmp(e.errors.jump))
        return e.errors.message;

    jpeg_create_compress(&e.info);
    e.destination.base.init_destination = InitDestination;
    e.destination.base.empty_output_buffer = EmptyDestination;
    e.destination.base.term_destination = TermDestination;
    e.destination.bytes = &bytes;
    e.info.dest = &e.destination.base;
    e.info.image_width = JDIMENSION(picture.Width());
    e.info.image_height = JDIMENSION(picture.Height());
    e.info.input_components = 4;
    e.info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&e.info);
    jpeg_set_quality(&e.info, 100, TRUE);
    if (scan == JpegScan::Progressive)
        jpeg_simple_progression(&e.info);
    jpeg_start_compress(&e.info, TRUE);
    const int height = picture.Height();
    while (int(e.info.next_scanline) < height) {
        const int y = int(e.info.next_scanline);
        JSAMPROW rows[16];
        const int count = std::min(16, height - y);
        for (int i = 0; i < count; ++i)  // the library only reads the rows it is given
            rows[i] = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(picture.Row(y + i)));
        jpeg_write_scanlines(&e.info, rows, JDIMENSION(count));
    }
    jpeg_finish_compress(&e.info);
    return {};
}

}  // namespace

Picture DecodeJpeg(const unsigned char* data, std::size_t size, const std::string& name)
{
    Picture picture;
    std::vector<unsigned char> inkRow;
    std::string failure;
    {
        Decoder decoder;
        failure = Decode(decoder, data, size, name, picture, inkRow);
    }
    if (!failure.empty())
        throw PictureFileError("The picture \"" + name + "\" is not a JPEG picture that can be read: " + failure + ".");
    return picture;
}

std::vector<unsigned char> EncodeJpeg(const Picture& picture, JpegScan scan, const std::string& name)
{
    if (picture.IsEmpty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written: the picture is empty.");
    std::vector<unsigned char> bytes;
    std::string failure;
    {
        Encoder encoder;
        failure = Encode(encoder, picture, scan, bytes);
    }
    if (!failure.empty())
        throw PictureFileError("The picture \"" + name + "\" cannot be written as JPEG: " + failure + ".");
    return bytes;
}
