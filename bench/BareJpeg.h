#pragma once
// The baseline of the JPEG figures: bare libjpeg-turbo decoding a file in memory with the program's
// settings (accurate DCT, fancy upsampling).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include "picture/Picture.h"

[[noreturn]] inline void BareJpegFailed(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::abort();
}

// The file decoded straight into 32-bit pixels in memory of the same kind as a picture's (large
// pictures get huge pages), in libjpeg-turbo's quickest output, so that both sides pay the same for
// touching fresh memory. A scale denominator of 2, 4 or 8 decodes at that fraction of the size (the
// inverse DCT's own scaling).
inline Picture BareDecodeToPixels(const std::vector<unsigned char>& file, unsigned scaleDenominator = 1)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = BareJpegFailed;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = JCS_EXT_BGRX;
    info.scale_num = 1;
    info.scale_denom = scaleDenominator;
    jpeg_start_decompress(&info);
    Picture picture = Picture::Uninitialized(int(info.output_width), int(info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = reinterpret_cast<JSAMPROW>(picture.Row(int(info.output_scanline + i)));
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return picture;
}

inline void BareDecode(const std::vector<unsigned char>& file)
{
    const Picture picture = BareDecodeToPixels(file);
    benchmark::DoNotOptimize(picture.Pixels());
}
