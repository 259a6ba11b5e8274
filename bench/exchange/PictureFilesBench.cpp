// Speed of the picture files on a 6000 x 4000 photograph-like picture. Each benchmark times our code
// and its baseline alternately in the same run and reports the median of each, the ratio of the
// medians and the target ratio:
//   JPEG decoding against bare libjpeg-turbo decoding into a buffer of 32-bit pixels, its quickest
//     output, and encoding against it on an RGB buffer, with the same settings (target 1.15);
//   bitmap writing and reading (24 bits, in memory) against one memcpy of the pixels (target 4);
//   GIF writing against giflib's own median-cut quantiser and writer, with the PSNR of each;
//   PNG reading and writing against libspng with the same compression settings (target 1: our
//     library, libpng, was chosen for being at least as fast), with the size of each file;
//   WebP reading, lossy and lossless, against libwebp's own decoding into packed RGB (target 1.15);
//   a phone's photograph: the 24-megapixel JPEG stored on its side (EXIF orientation 6) with a
//     Display P3 profile, read upright in sRGB, against bare libjpeg-turbo decoding it (target 1.25),
//     and the same file without either marker (target 1.05), each marker alone for comparison;
//   a 12-megapixel HEIC read through the program against libheif's own decoding to RGB (target 1.15).
// The reported time is ours.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <lcms2.h>
#include <libheif/heif.h>
#include <spng.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "../BareJpeg.h"
#include "../BenchPictures.h"
#include "exchange/BmpCodec.h"
#include "exchange/GifCodec.h"
#include "exchange/HeifCodec.h"
#include "exchange/JpegCodec.h"
#include "exchange/PngCodec.h"
#include "exchange/WebpCodec.h"

namespace {

const Picture& Photo()
{
    static const Picture photo = PhotoLikePicture(6000, 4000);
    return photo;
}

// The photograph as packed RGB, the form bare libjpeg-turbo is given.
const std::vector<unsigned char>& PhotoRgb()
{
    static const std::vector<unsigned char> rgb = [] {
        const Picture& p = Photo();
        std::vector<unsigned char> bytes(p.PixelCount() * 3);
        for (std::size_t i = 0; i < p.PixelCount(); ++i) {
            const std::uint32_t v = p.Pixels()[i];
            bytes[3 * i] = std::uint8_t(v >> 16);
            bytes[3 * i + 1] = std::uint8_t(v >> 8);
            bytes[3 * i + 2] = std::uint8_t(v);
        }
        return bytes;
    }();
    return rgb;
}

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The processor time of the whole process, every thread of it, in seconds.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times the baseline and ours alternately, one of each per iteration, and reports the median of
// each and the ratio of the medians: a run disturbed by the rest of the machine moves a median
// little. cpu_ratio is the same for the processor time of all threads: what ours costs in all,
// which is what a machine busy with other work sees.
template <typename Ours, typename Baseline>
void Compare(benchmark::State& state, double target, Ours ours, Baseline baseline)
{
    std::vector<double> oursTimes, baselineTimes, oursCpu, baselineCpu;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = ProcessSeconds();
        baseline();
        const auto middle = std::chrono::steady_clock::now();
        const double middleCpu = ProcessSeconds();
        ours();
        const auto end = std::chrono::steady_clock::now();
        const double endCpu = ProcessSeconds();
        baselineTimes.push_back(Seconds(start, middle));
        oursTimes.push_back(Seconds(middle, end));
        baselineCpu.push_back(middleCpu - startCpu);
        oursCpu.push_back(endCpu - middleCpu);
        state.SetIterationTime(Seconds(middle, end));
    }
    const double oursMedian = Median(oursTimes);
    const double baselineMedian = Median(baselineTimes);
    state.counters["ours_ms"] = 1000 * oursMedian;
    state.counters["baseline_ms"] = 1000 * baselineMedian;
    state.counters["ratio"] = oursMedian / baselineMedian;
    state.counters["cpu_ratio"] = Median(oursCpu) / Median(baselineCpu);
    state.counters["target"] = target;
}


void BareEncode(JpegScan scan)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    errors.error_exit = BareJpegFailed;
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(Photo().Width());
    info.image_height = JDIMENSION(Photo().Height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    if (scan == JpegScan::Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    const std::size_t rowBytes = std::size_t(info.image_width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.image_height - info.next_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(PhotoRgb().data() + (info.next_scanline + i) * rowBytes);
        jpeg_write_scanlines(&info, rows, count);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    benchmark::DoNotOptimize(buffer);
    std::free(buffer);
}

void BM_JpegDecode(benchmark::State& state, JpegScan scan)
{
    const std::vector<unsigned char> file = EncodeJpeg(Photo(), scan, "photo.jpg");
    Compare(
        state, 1.15,
        [&] {
            Picture picture = DecodeJpeg(file.data(), file.size(), "photo.jpg");
            benchmark::DoNotOptimize(picture.Pixels());
        },
        [&] { BareDecode(file); });
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_JpegDecode, Progressive, JpegScan::Progressive)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(BM_JpegDecode, Sequential, JpegScan::Sequential)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

void BM_JpegEncode(benchmark::State& state, JpegScan scan)
{
    PhotoRgb();
    Compare(
        state, 1.15,
        [&] {
            std::vector<unsigned char> file = EncodeJpeg(Photo(), scan, "photo.jpg");
            benchmark::DoNotOptimize(file.data());
        },
        [&] { BareEncode(scan); });
}
BENCHMARK_CAPTURE(BM_JpegEncode, Progressive, JpegScan::Progressive)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_JpegEncode, Sequential, JpegScan::Sequential)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The output buffers are reused, as the memcpy's target is.
void BM_BmpWrite24(benchmark::State& state)
{
    std::vector<unsigned char> file;
    EncodeBmpInto(Photo(), 24, "photo.bmp", file);
    Picture copy = Picture::Uninitialized(Photo().Width(), Photo().Height());
    Compare(
        state, 4.0,
        [&] {
            EncodeBmpInto(Photo(), 24, "photo.bmp", file);
            benchmark::ClobberMemory();
        },
        [&] {
            CopyPixels(Photo(), copy);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_BmpWrite24)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BmpRead24(benchmark::State& state)
{
    const std::vector<unsigned char> file = EncodeBmp(Photo(), 24, "photo.bmp");
    Picture picture;
    DecodeBmpInto(file.data(), file.size(), "photo.bmp", picture);
    Picture copy = Picture::Uninitialized(Photo().Width(), Photo().Height());
    Compare(
        state, 4.0,
        [&] {
            DecodeBmpInto(file.data(), file.size(), "photo.bmp", picture);
            benchmark::ClobberMemory();
        },
        [&] {
            CopyPixels(Photo(), copy);
            benchmark::ClobberMemory();
        });
}
BENCHMARK(BM_BmpRead24)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

double PsnrDb(const Picture& a, const Picture& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.PixelCount(); ++i) {
        const std::uint32_t p = a.Pixels()[i];
        const std::uint32_t q = b.Pixels()[i];
        for (int shift = 0; shift < 24; shift += 8) {
            const double d = double((p >> shift) & 0xFF) - double((q >> shift) & 0xFF);
            sum += d * d;
        }
    }
    return 10 * std::log10(255.0 * 255.0 / (sum / (3.0 * double(a.PixelCount()))));
}

int AppendGifBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// giflib's own colour reduction (median cut over 5 bits per channel) and writer.
std::vector<unsigned char> GiflibGif(const Picture& picture)
{
    const std::size_t n = picture.PixelCount();
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t v = picture.Pixels()[i];
        red[i] = GifByteType(v >> 16);
        green[i] = GifByteType(v >> 8);
        blue[i] = GifByteType(v);
    }
    int colours = 256;
    GifColorType palette[256];
    GifQuantizeBuffer(unsigned(picture.Width()), unsigned(picture.Height()), &colours, red.data(), green.data(),
                      blue.data(), indices.data(), palette);
    ColorMapObject* map = GifMakeMapObject(256, palette);
    std::vector<unsigned char> bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendGifBytes, &error);
    EGifPutScreenDesc(gif, picture.Width(), picture.Height(), 8, 0, map);
    EGifPutImageDesc(gif, 0, 0, picture.Width(), picture.Height(), false, nullptr);
    for (int y = 0; y < picture.Height(); ++y)
        EGifPutLine(gif, indices.data() + std::size_t(y) * std::size_t(picture.Width()), picture.Width());
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

void BM_GifWrite(benchmark::State& state)
{
    std::vector<unsigned char> ours;
    std::vector<unsigned char> giflib;
    Compare(
        state, 0,
        [&] { ours = EncodeGif(Photo(), "photo.gif"); },
        [&] { giflib = GiflibGif(Photo()); });
    state.counters["psnr_db"] = PsnrDb(Photo(), DecodeGif(ours.data(), ours.size(), "photo.gif"));
    state.counters["baseline_psnr_db"] = PsnrDb(Photo(), DecodeGif(giflib.data(), giflib.size(), "photo.gif"));
    state.counters["file_MB"] = double(ours.size()) / 1e6;
}
BENCHMARK(BM_GifWrite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// Memory of the same kind as a picture's for a baseline's output of `bytes` bytes, so that both
// sides pay the same for touching fresh memory.
Picture BaselineMemory(std::size_t bytes)
{
    return Picture::Uninitialized(Photo().Width(), int((bytes / 4 + std::size_t(Photo().Width()) - 1) /
                                                        std::size_t(Photo().Width())));
}

[[noreturn]] void SpngFailed(int error)
{
    std::fprintf(stderr, "libspng: %s\n", spng_strerror(error));
    std::abort();
}

// libspng's decoding into 8-bit RGBA, transparency applied: its form closest to ours.
void SpngDecode(const std::vector<unsigned char>& file)
{
    spng_ctx* context = spng_ctx_new(0);
    spng_set_png_buffer(context, file.data(), file.size());
    std::size_t bytes = 0;
    if (int error = spng_decoded_image_size(context, SPNG_FMT_RGBA8, &bytes))
        SpngFailed(error);
    Picture memory = BaselineMemory(bytes);
    if (int error = spng_decode_image(context, memory.Pixels(), bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        SpngFailed(error);
    spng_ctx_free(context);
    benchmark::DoNotOptimize(memory.Pixels());
}

int AppendSpngBytes(spng_ctx*, void* user, void* data, std::size_t length)
{
    auto* out = static_cast<std::vector<unsigned char>*>(user);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + length);
    return 0;
}

// libspng's encoding of packed RGB at the compression level and filters that ours uses.
std::vector<unsigned char> SpngEncode(int level)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(Photo().ByteCount() / 3 + 1024);
    spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_png_stream(context, AppendSpngBytes, &bytes);
    spng_set_option(context, SPNG_IMG_COMPRESSION_LEVEL, level);
    spng_set_option(context, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_ALL);
    spng_ihdr header{};
    header.width = std::uint32_t(Photo().Width());
    header.height = std::uint32_t(Photo().Height());
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    spng_set_ihdr(context, &header);
    if (int error = spng_encode_image(context, PhotoRgb().data(), PhotoRgb().size(), SPNG_FMT_PNG,
                                      SPNG_ENCODE_FINALIZE))
        SpngFailed(error);
    spng_ctx_free(context);
    return bytes;
}

void BM_PngDecode(benchmark::State& state)
{
    const std::vector<unsigned char> file = EncodePng(Photo(), "photo.png");
    Compare(
        state, 1.0,
        [&] {
            Picture picture = DecodePng(file.data(), file.size(), "photo.png");
            benchmark::DoNotOptimize(picture.Pixels());
        },
        [&] { SpngDecode(file); });
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_PngDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_PngEncode(benchmark::State& state)
{
    PhotoRgb();
    std::vector<unsigned char> ours;
    std::vector<unsigned char> other;
    Compare(
        state, 1.0,
        [&] {
            EncodePngInto(Photo(), "photo.png", ours);
            benchmark::DoNotOptimize(ours.data());
        },
        [&] { other = SpngEncode(PngCompressionLevel); });
    state.counters["file_MB"] = double(ours.size()) / 1e6;
    state.counters["baseline_file_MB"] = double(other.size()) / 1e6;
}
BENCHMARK(BM_PngEncode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<unsigned char> WebpFile(bool lossless)
{
    WebPConfig config;
    WebPConfigInit(&config);
    if (lossless) {
        WebPConfigLosslessPreset(&config, 0);  // the quickest lossless coding: the setup stays short
    } else {
        config.quality = 90;
        config.method = 2;
    }
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = Photo().Width();
    picture.height = Photo().Height();
    picture.use_argb = lossless;
    WebPPictureImportRGB(&picture, PhotoRgb().data(), Photo().Width() * 3);
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    if (!WebPEncode(&config, &picture))
        std::abort();
    std::vector<unsigned char> file(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&picture);
    return file;
}

void BM_WebpDecode(benchmark::State& state, bool lossless)
{
    const std::vector<unsigned char> file = WebpFile(lossless);
    const std::size_t rgbBytes = Photo().PixelCount() * 3;
    Compare(
        state, 1.15,
        [&] {
            Picture picture = DecodeWebp(file.data(), file.size(), "photo.webp");
            benchmark::DoNotOptimize(picture.Pixels());
        },
        [&] {
            Picture memory = BaselineMemory(rgbBytes);
            if (!WebPDecodeRGBInto(file.data(), file.size(), reinterpret_cast<std::uint8_t*>(memory.Pixels()), rgbBytes,
                                   Photo().Width() * 3))
                std::abort();
            benchmark::DoNotOptimize(memory.Pixels());
        });
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK_CAPTURE(BM_WebpDecode, Lossy, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(BM_WebpDecode, Lossless, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// A JPEG segment: marker, length, contents.
std::vector<unsigned char> JpegSegment(int marker, const std::string& header, const std::vector<unsigned char>& data)
{
    const std::size_t length = 2 + header.size() + data.size();
    std::vector<unsigned char> b;
    b.reserve(2 + length);
    b.push_back(0xFF);
    b.push_back(std::uint8_t(marker));
    b.push_back(std::uint8_t(length >> 8));
    b.push_back(std::uint8_t(length));
    b.insert(b.end(), header.begin(), header.end());
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

std::vector<unsigned char> DisplayP3Profile()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::vector<unsigned char> bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(curve);
    return bytes;
}

// What a phone stores beside the pixels of a photograph.
enum PhoneMarkers { Plain = 0, Turned = 1, DisplayP3 = 2 };

// The photograph as a phone stores it: its markers, if any, right after the start of the file.
std::vector<unsigned char> PhoneJpeg(int markers)
{
    std::vector<unsigned char> file = EncodeJpeg(Photo(), JpegScan::Sequential, "photo.jpg");
    if (markers & DisplayP3) {
        const std::vector<unsigned char> app2 =
            JpegSegment(0xE2, std::string("ICC_PROFILE\0\x01\x01", 14), DisplayP3Profile());
        file.insert(file.begin() + 2, app2.begin(), app2.end());
    }
    if (markers & Turned) {
        // EXIF: a little-endian directory of one entry, the orientation 6.
        const std::vector<unsigned char> exif = {'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x12, 0x01, 3, 0,
                                                 1,   0,   0,  0, 6, 0, 0, 0, 0, 0, 0,    0};
        const std::vector<unsigned char> app1 = JpegSegment(0xE1, std::string("Exif\0\0", 6), exif);
        file.insert(file.begin() + 2, app1.begin(), app1.end());
    }
    return file;
}

void BM_PhoneJpegDecode(benchmark::State& state)
{
    const int markers = int(state.range(0));
    const std::vector<unsigned char> file = PhoneJpeg(markers);
    const int expectedWidth = markers & Turned ? Photo().Height() : Photo().Width();
    Compare(
        state, markers == Plain ? 1.05 : 1.25,
        [&] {
            Picture picture = DecodeJpeg(file.data(), file.size(), "photo.jpg");
            if (picture.Width() != expectedWidth)
                std::abort();  // not turned, or turned when it should not be
            benchmark::DoNotOptimize(picture.Pixels());
        },
        [&] { BareDecode(file); });
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
// Both markers, as phones write them, and neither: the figures with targets. Each marker alone shows
// what it costs.
BENCHMARK(BM_PhoneJpegDecode)
    ->ArgName("markers")
    ->Arg(Turned | DisplayP3)
    ->Arg(Plain)
    ->Arg(Turned)
    ->Arg(DisplayP3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

heif_error AppendHeif(heif_context*, const void* data, std::size_t size, void* userdata)
{
    auto* out = static_cast<std::vector<unsigned char>*>(userdata);
    out->insert(out->end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

void HeifChecked(heif_error error)
{
    if (error.code != heif_error_Ok) {
        std::fprintf(stderr, "libheif: %s\n", error.message);
        std::abort();
    }
}

// A 4000 x 3000 photograph coded with HEVC by libheif's x265 encoder at its quickest preset.
std::vector<unsigned char> HeicFile()
{
    const Picture photo = PhotoLikePicture(4000, 3000);
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    HeifChecked(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder));
    heif_encoder_set_lossy_quality(encoder, 85);
    heif_encoder_set_parameter_string(encoder, "preset", "ultrafast");
    heif_image* image = nullptr;
    HeifChecked(heif_image_create(photo.Width(), photo.Height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                  &image));
    HeifChecked(heif_image_add_plane(image, heif_channel_interleaved, photo.Width(), photo.Height(), 8));
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    for (int y = 0; y < photo.Height(); ++y)
        for (int x = 0; x < photo.Width(); ++x) {
            const std::uint32_t v = photo.Pixel(x, y);
            std::uint8_t* p = plane + std::size_t(y) * std::size_t(stride) + 3 * std::size_t(x);
            p[0] = std::uint8_t(v >> 16);
            p[1] = std::uint8_t(v >> 8);
            p[2] = std::uint8_t(v);
        }
    HeifChecked(heif_context_encode_image(context, image, encoder, nullptr, nullptr));
    std::vector<unsigned char> bytes;
    heif_writer writer{1, AppendHeif};
    HeifChecked(heif_context_write(context, &writer, &bytes));
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return bytes;
}

// libheif's own decoding of the primary picture to 8-bit RGB.
void LibheifDecode(const std::vector<unsigned char>& file)
{
    heif_context* context = heif_context_alloc();
    HeifChecked(heif_context_read_from_memory_without_copy(context, file.data(), file.size(), nullptr));
    heif_image_handle* handle = nullptr;
    HeifChecked(heif_context_get_primary_image_handle(context, &handle));
    heif_image* image = nullptr;
    HeifChecked(heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr));
    int stride = 0;
    benchmark::DoNotOptimize(heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride));
    heif_image_release(image);
    heif_image_handle_release(handle);
    heif_context_free(context);
}

void BM_HeicDecode(benchmark::State& state)
{
    const std::vector<unsigned char> file = HeicFile();
    Compare(
        state, 1.15,
        [&] {
            Picture picture = DecodeHeif(file.data(), file.size(), "photo.heic");
            benchmark::DoNotOptimize(picture.Pixels());
        },
        [&] { LibheifDecode(file); });
    state.counters["file_MB"] = double(file.size()) / 1e6;
}
BENCHMARK(BM_HeicDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();
