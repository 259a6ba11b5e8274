#include "JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include <jpeglib.h>
// jpeglib.h must come first.
#include <jerror.h>

#include "CodecLimits.h"
#include "ColourProfile.h"
#include "PictureFileError.h"
#include "PictureOrientation.h"
#include "RowAssembler.h"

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
    bool outOfMemory;
};

[[noreturn]] void Fail(j_common_ptr info, const char* text)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, "%s", text);
    std::longjmp(errors->jump, 1);
}

// The fault of a file that the library refuses, in plain words: the library's own texts speak of
// markers and tables.
const char* FaultOf(const jpeg_error_mgr& errors)
{
    switch (errors.msg_code) {
    case JERR_NO_SOI:
    case JERR_INPUT_EMPTY:
        return "it does not start with the JPEG signature";
    case JERR_INPUT_EOF:
        return "the file ends before its pixels do";
    case JERR_SOF_UNSUPPORTED:
        switch (errors.msg_parm.i[0]) {
        case 0xC3:
        case 0xC7:
        case 0xCB:
        case 0xCF:
            return "it is a lossless JPEG, which this program does not read";
        case 0xC5:
        case 0xC6:
        case 0xCD:
        case 0xCE:
            return "it is a hierarchical JPEG, which this program does not read";
        default:
            return "it is coded in a way of JPEG that this program does not read";
        }
    case JERR_BAD_PRECISION:
        return "its samples are not of 8 bits, and this program reads no others";
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return "it is too large for the JPEG library";
    case JERR_EMPTY_IMAGE:
    case JERR_NO_IMAGE:
        return "it holds no pixels";
    case JERR_ARITH_NOTIMPL:
    case JERR_CCIR601_NOTIMPL:
    case JERR_COMPONENT_COUNT:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
    case JERR_NOTIMPL:
    case JERR_NOT_COMPILED:
        return "it uses a feature of JPEG that this program does not read";
    default:
        return "its data are damaged";
    }
}

[[noreturn]] void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->outOfMemory = info->err->msg_code == JERR_OUT_OF_MEMORY;
    std::snprintf(errors->message, sizeof errors->message, "%s", FaultOf(*info->err));
    std::longjmp(errors->jump, 1);
}

// The writer's faults are the program's own, and are told in the library's words.
[[noreturn]] void OnEncodeError(j_common_ptr info)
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

// The orientation and the colour profile that the file's markers hold.
void ReadMarkers(jpeg_decompress_struct& info, int& orientation, std::unique_ptr<SrgbConversion>& colour)
{
    static constexpr unsigned char ExifHeader[6] = {'E', 'x', 'i', 'f', 0, 0};
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length > sizeof ExifHeader &&
            std::memcmp(marker->data, ExifHeader, sizeof ExifHeader) == 0) {
            orientation = ExifOrientation(marker->data, marker->data_length);
            break;
        }
    JOCTET* profile = nullptr;
    unsigned int profileSize = 0;
    if (jpeg_read_icc_profile(&info, &profile, &profileSize)) {
        colour = SrgbConversion::FromIcc(profile, profileSize);
        std::free(profile);
    }
}

// Returns the reason for failure, or an empty text when the picture was decoded. Everything with a
// destructor lives in the caller, as a failure jumps back over this function's frame.
std::string Decode(Decoder& d, const unsigned char* data, std::size_t size, const std::string& name, Picture& picture,
                   std::vector<unsigned char>& inkRow, std::unique_ptr<SrgbConversion>& colour,
                   std::optional<RowAssembler>& assembler, int leastSide)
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
    jpeg_save_markers(&d.info, JPEG_APP0 + 1, 0xFFFF);  // EXIF, with the orientation
    jpeg_save_markers(&d.info, JPEG_APP0 + 2, 0xFFFF);  // the ICC profile
    jpeg_read_header(&d.info, TRUE);
    d.info.dct_method = JDCT_ISLOW;
    d.info.do_fancy_upsampling = TRUE;
    const bool inks = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRX;
    CheckCompressedSize(d.info.image_width, d.info.image_height, size, name);
    if (leastSide > 0) {
        // The inverse DCT at 1/8, 1/4 or 1/2 of the size: the smallest that still has leastSide pixels
        // on its longer side.
        const unsigned longer = std::max(d.info.image_width, d.info.image_height);
        d.info.scale_num = 1;
        d.info.scale_denom = 1;
        for (unsigned denominator : {8u, 4u, 2u})
            if ((longer + denominator - 1) / denominator >= unsigned(leastSide)) {
                d.info.scale_denom = denominator;
                break;
            }
    }
    jpeg_calc_output_dimensions(&d.info);
    int orientation = UprightOrientation;
    ReadMarkers(d.info, orientation, colour);

    const int width = int(d.info.output_width);
    const int height = int(d.info.output_height);
    assembler.emplace(picture, width, height, orientation, colour.get());
    if (inks)
        inkRow.resize(std::size_t(width) * 4);
    jpeg_start_decompress(&d.info);
    // Adobe's programs write CMYK inverted, and mark their files with their own marker.
    const bool inverted = d.info.saw_Adobe_marker;
    while (int(d.info.output_scanline) < height) {
        const int y = int(d.info.output_scanline);
        if (inks) {
            JSAMPROW row = inkRow.data();
            jpeg_read_scanlines(&d.info, &row, 1);
            std::uint32_t* target = assembler->Row(y);
            for (int x = 0; x < width; ++x) {
                const unsigned char* ink = row + 4 * x;
                target[x] = FromCmyk(ink[0], ink[1], ink[2], ink[3], inverted);
            }
        } else {
            JSAMPROW rows[16];
            const int count = std::min(16, height - y);
            for (int i = 0; i < count; ++i)
                rows[i] = reinterpret_cast<JSAMPROW>(assembler->Row(y + i));
            jpeg_read_scanlines(&d.info, rows, JDIMENSION(count));
        }
        assembler->RowsDone(int(d.info.output_scanline));
    }
    assembler->Finish();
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
    e.errors.base.error_exit = OnEncodeError;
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
    return DecodeJpegReduced(data, size, name, 0);
}

Picture DecodeJpegReduced(const unsigned char* data, std::size_t size, const std::string& name, int leastSide)
{
    return ReadWithinMemory(name, [&] {
        Picture picture;
        std::vector<unsigned char> inkRow;
        std::unique_ptr<SrgbConversion> colour;
        std::string failure;
        bool outOfMemory = false;
        {
            Decoder decoder;
            std::optional<RowAssembler> assembler;  // ends before the decoder and the conversion
            failure = Decode(decoder, data, size, name, picture, inkRow, colour, assembler, leastSide);
            outOfMemory = decoder.errors.outOfMemory;
        }
        if (outOfMemory)
            throw NotEnoughMemory(name);
        if (!failure.empty())
            throw PictureFileError("The picture \"" + name + "\" is not a JPEG picture that can be read: " + failure +
                                   ".");
        return picture;
    });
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
