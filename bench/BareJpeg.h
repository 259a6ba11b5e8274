#pragma once
// The baseline of the JPEG figures: bare libjpeg-turbo decoding a file in memory into packed RGB with
// the program's settings (accurate DCT, fancy upsampling).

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

inline void BareDecode(const std::vector<unsigned char>& file)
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
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = std::size_t(info.output_width) * 3;
    // The RGB buffer is memory of the same kind as a picture's (large pictures get huge pages), so
    // that both sides pay the same for touching fresh memory.
    Picture memory = Picture::Uninitialized(int(info.output_width), int((3 * info.output_height + 3) / 4));
    unsigned char* rgb = reinterpret_cast<unsigned char*>(memory.Pixels());
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = rgb + (info.output_scanline + i) * rowBytes;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(rgb);
}
