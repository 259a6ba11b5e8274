#include "WebpCodec.h"

#include <cstring>
#include <memory>

#include <webp/decode.h>
#include <webp/demux.h>

#include "CodecLimits.h"
#include "PictureFileError.h"
#include "Transparency.h"

namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& fault)
{
    throw PictureFileError("The picture \"" + name + "\" is not a WebP picture that can be read: " + fault + ".");
}

bool HasSignature(const unsigned char* data, std::size_t size)
{
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

std::string FaultOf(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return "the file ends before its pixels do";
    case VP8_STATUS_BITSTREAM_ERROR:
        return "its data are damaged";
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        return "it uses a feature of WebP that this program does not read";
    case VP8_STATUS_OUT_OF_MEMORY:
        return "there is not enough memory";
    default:
        return "the decoder stopped with status " + std::to_string(int(status));
    }
}

struct AnimationCloser {
    void operator()(WebPAnimDecoder* decoder) const { WebPAnimDecoderDelete(decoder); }
};

// The first frame of an animation, drawn on the animation's canvas as the decoder composes it.
void DecodeFirstFrame(const unsigned char* data, std::size_t size, const std::string& name, Picture& picture)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        Refuse(name, "the WebP library is of another version than this program was built with");
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    const WebPData whole{data, size};
    std::unique_ptr<WebPAnimDecoder, AnimationCloser> decoder(WebPAnimDecoderNew(&whole, &options));
    if (!decoder)
        Refuse(name, "its animation is damaged");
    WebPAnimInfo info;
    std::uint8_t* canvas = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetInfo(decoder.get(), &info) || !WebPAnimDecoderGetNext(decoder.get(), &canvas, &timestamp))
        Refuse(name, "the first frame of its animation is damaged");
    CheckDecodedSize(info.canvas_width, info.canvas_height, name);
    picture.SetSizeUninitialized(int(info.canvas_width), int(info.canvas_height));
    std::memcpy(picture.Pixels(), canvas, picture.ByteCount());
}

}  // namespace

Picture DecodeWebp(const unsigned char* data, std::size_t size, const std::string& name)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        Refuse(name, "the WebP library is of another version than this program was built with");
    const VP8StatusCode header = WebPGetFeatures(data, size, &config.input);
    if (header != VP8_STATUS_OK) {
        if (!HasSignature(data, size))
            Refuse(name, "it does not start with the WebP signature");
        Refuse(name, FaultOf(header));
    }
    // A still picture is at most 16383 pixels either way, and its coding can stand for any number of
    // pixels with a few bytes, so no proportion to the file's size is asked: a lying header fails as
    // soon as its data run out. An animation's canvas is filled and copied whole before any frame is
    // decoded, so it is held to the proportion that a GIF's screen is held to.
    const WebPBitstreamFeatures& features = config.input;
    if (features.has_animation)
        CheckCompressedSize(features.width, features.height, size, name);
    else
        CheckDecodedSize(features.width, features.height, name);
    if (features.width <= 0 || features.height <= 0)
        Refuse(name, "it has no pixels");

    Picture picture;
    if (features.has_animation) {
        DecodeFirstFrame(data, size, name, picture);
    } else {
        picture.SetSizeUninitialized(features.width, features.height);
        config.output.colorspace = MODE_BGRA;  // alpha is 0xFF where the picture has none
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba = reinterpret_cast<std::uint8_t*>(picture.Pixels());
        config.output.u.RGBA.stride = features.width * 4;
        config.output.u.RGBA.size = picture.ByteCount();
        const VP8StatusCode status = WebPDecode(data, size, &config);
        WebPFreeDecBuffer(&config.output);  // frees nothing of the picture's memory
        if (status != VP8_STATUS_OK)
            Refuse(name, FaultOf(status));
    }
    // Not only where the header promises alpha: a lossless picture carries alpha in every pixel, and
    // its header's word on whether it is used is only a hint. Only a lossy picture without an alpha
    // plane is sure to be opaque.
    const bool opaque = features.format == 1 && !features.has_alpha && !features.has_animation;
    if (!opaque)
        LayOnWhite(picture.Pixels(), picture.PixelCount());
    return picture;
}
