#include "JpegCodec.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "PictureFileError.h"

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr, int) {}

}  // namespace

Picture DecodeJpeg(const unsigned char* data, std::size_t size, const std::string& name)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = OnMessage;
    Picture picture;
    std::string failure;
    if (setjmp(errors.jump)) {
        failure = errors.message;
        jpeg_destroy_decompress(&info);
        throw PictureFileError("The picture \"" + name + "\" is not a JPEG picture that can be read: " + failure + ".");
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_calc_output_dimensions(&info);
    try {
        Picture::CheckSize(info.output_width, info.output_height);
    } catch (const PictureSizeError& e) {
        jpeg_destroy_decompress(&info);
        throw PictureFileError("The picture \"" + name + "\" cannot be read: " + e.what());
    }
    picture.SetSizeUninitialized(int(info.output_width), int(info.output_height));
    jpeg_start_decompress(&info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(picture.Row(int(info.output_scanline)));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The fourth byte is written by libjpeg as 0xFF already (BGRX fills it).
    return picture;
}
