#include "WebpCodec.h"

#include <cstring>
#include <memory>

#include <webp/decode.h>
#include <webp/demux.h>

#include "CodecLimits.h"
#include "ColourProfile.h"
#include "PictureFileError.h"
#include "PictureOrientation.h"
#include "RowAssembler.h"
#include "Transparency.h"
#include "picture/Primitives.h"

namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& fault)
{
    throw PictureFileError("The picture \"" + name + "\" is not a WebP picture that can be read: " + fault + ".");
}

bool HasSignature(const unsigned char* data, std::size_t size)
{
    return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0;
}

[[noreturn]] void RefuseStatus(const std::string& name, VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_OUT_OF_MEMORY:
        throw NotEnoughMemory(name);
    case VP8_STATUS_NOT_ENOUGH_DATA:
        Refuse(name, "the file ends before its pixels do");
    case VP8_STATUS_UNSUPPORTED_FEATURE:
        Refuse(name, "it uses a feature of WebP that this program does not read");
    default:
        Refuse(name, "its data are damaged");
    }
}

struct DemuxCloser {
    void operator()(WebPDemuxer* demuxer) const { WebPDemuxDelete(demuxer); }
};
using Demuxer = std::unique_ptr<WebPDemuxer, DemuxCloser>;

// Decodes a still picture's bitstream into `pixels`, rows `stride` bytes apart, as blue, green, red
// and alpha (0xFF where the picture has none).
void DecodeInto(const std::uint8_t* data, std::size_t size, int width, int height, std::uint8_t* pixels,
                std::size_t stride, const std::string& name)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        Refuse(name, "the WebP library is of another version than this program was built with");
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pixels;
    config.output.u.RGBA.stride = int(stride);
    config.output.u.RGBA.size = stride * std::size_t(height - 1) + std::size_t(width) * 4;
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);  // frees nothing of the picture's memory
    if (status != VP8_STATUS_OK)
        RefuseStatus(name, status);
}

// Not only where the header promises alpha: a lossless picture carries alpha in every pixel, and its
// header's word on whether it is used is only a hint. Only a lossy picture without an alpha plane is
// sure to be opaque.
bool SurelyOpaque(const WebPBitstreamFeatures& features)
{
    return features.format == 1 && !features.has_alpha;
}

// The first frame of an animation as it is seen on the animation's canvas, which is the picture's
// size that the file gives: the canvas clear (so white, once laid on white), the frame at its place,
// as libwebp's animation decoder composes it. Only the frame is decoded, converted and turned, in one
// pass into the upright picture, and only the canvas around it is filled: a large canvas with small
// frames costs the picture's memory and the time to fill it, and no more.
void DecodeFirstFrame(const WebPDemuxer* demuxer, const std::string& name, int orientation,
                      const SrgbConversion* colour, Picture& picture)
{
    const std::uint32_t canvasWidth = WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_WIDTH);
    const std::uint32_t canvasHeight = WebPDemuxGetI(demuxer, WEBP_FF_CANVAS_HEIGHT);
    CheckDecodedSize(canvasWidth, canvasHeight, name);
    WebPIterator frame;
    if (!WebPDemuxGetFrame(demuxer, 1, &frame))
        Refuse(name, "its animation has no frame");
    const WebPIterator first = frame;
    WebPDemuxReleaseIterator(&frame);
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(first.fragment.bytes, first.fragment.size, &features) != VP8_STATUS_OK ||
        features.width != first.width || features.height != first.height || first.x_offset < 0 ||
        first.y_offset < 0 || std::int64_t(first.x_offset) + first.width > std::int64_t(canvasWidth) ||
        std::int64_t(first.y_offset) + first.height > std::int64_t(canvasHeight))
        Refuse(name, "the first frame of its animation is damaged");

    const OrientedPlacement placement(int(canvasWidth), int(canvasHeight), orientation);
    const PictureRect stored{first.x_offset, first.y_offset, first.width, first.height};
    const PictureRect area = UprightRect(placement, stored);
    picture.SetSizeUninitialized(placement.UprightWidth(), placement.UprightHeight());
    std::uint32_t white = WhitePixel;  // the clear canvas, converted as every pixel is
    if (colour)
        colour->Convert(&white, 1);
    FillRect(picture, {0, 0, picture.Width(), area.top}, white);
    FillRect(picture, {0, area.top, area.left, area.height}, white);
    FillRect(picture, {area.left + area.width, area.top, picture.Width() - area.left - area.width, area.height},
             white);
    FillRect(picture, {0, area.top + area.height, picture.Width(), picture.Height() - area.top - area.height},
             white);

    if (orientation == UprightOrientation) {
        // Decoded straight into its place.
        std::uint32_t* corner = picture.Row(area.top) + area.left;
        DecodeInto(first.fragment.bytes, first.fragment.size, first.width, first.height,
                   reinterpret_cast<std::uint8_t*>(corner), std::size_t(picture.Width()) * 4, name);
        ForRowHalves(first.height, std::size_t(first.width) * std::size_t(first.height), [&](int top, int end) {
            for (int y = top; y < end; ++y) {
                std::uint32_t* row = corner + std::size_t(y) * std::size_t(picture.Width());
                if (!SurelyOpaque(features))
                    LayOnWhite(row, std::size_t(first.width));
                if (colour)
                    colour->Convert(row, std::size_t(first.width));
            }
        });
        return;
    }
    Picture decoded = Picture::Uninitialized(first.width, first.height);
    DecodeInto(first.fragment.bytes, first.fragment.size, first.width, first.height,
               reinterpret_cast<std::uint8_t*>(decoded.Pixels()), std::size_t(first.width) * 4, name);
    if (!SurelyOpaque(features))
        LayOnWhite(decoded.Pixels(), decoded.PixelCount());
    ForRowHalves(decoded.Height(), decoded.PixelCount(), [&](int top, int end) {
        PlaceRows(placement, decoded.Row(top), std::size_t(decoded.Width()), stored.top + top, stored.top + end,
                  decoded.Width(), picture.Pixels(), colour, stored.left);
    });
}

Picture Decode(const unsigned char* data, std::size_t size, const std::string& name)
{
    WebPBitstreamFeatures features;
    const VP8StatusCode header = WebPGetFeatures(data, size, &features);
    if (header != VP8_STATUS_OK) {
        if (!HasSignature(data, size))
            Refuse(name, "it does not start with the WebP signature");
        RefuseStatus(name, header);
    }
    // A still picture is at most 16383 pixels either way, and its coding can stand for any number of
    // pixels with a few bytes, so no proportion to the file's size is asked: a lying header fails as
    // soon as its data run out. An animation is judged as a still is: only its canvas and its first
    // frame are made.
    CheckDecodedSize(features.width, features.height, name);
    if (features.width <= 0 || features.height <= 0)
        Refuse(name, "it has no pixels");

    // The extended form's chunks: the animation's frames, the EXIF data and the colour profile.
    const WebPData whole{data, size};
    const Demuxer demuxer(WebPDemux(&whole));
    if (features.has_animation && !demuxer)
        Refuse(name, "its animation is damaged");
    int orientation = UprightOrientation;
    std::unique_ptr<SrgbConversion> colour;
    if (demuxer) {
        const std::uint32_t flags = WebPDemuxGetI(demuxer.get(), WEBP_FF_FORMAT_FLAGS);
        WebPChunkIterator chunk;
        if ((flags & EXIF_FLAG) && WebPDemuxGetChunk(demuxer.get(), "EXIF", 1, &chunk)) {
            orientation = ExifOrientation(chunk.chunk.bytes, chunk.chunk.size);
            WebPDemuxReleaseChunkIterator(&chunk);
        }
        if ((flags & ICCP_FLAG) && WebPDemuxGetChunk(demuxer.get(), "ICCP", 1, &chunk)) {
            colour = SrgbConversion::FromIcc(chunk.chunk.bytes, chunk.chunk.size);
            WebPDemuxReleaseChunkIterator(&chunk);
        }
    }

    Picture picture;
    if (features.has_animation) {
        DecodeFirstFrame(demuxer.get(), name, orientation, colour.get(), picture);
        return picture;
    }
    picture.SetSizeUninitialized(features.width, features.height);
    DecodeInto(data, size, features.width, features.height, reinterpret_cast<std::uint8_t*>(picture.Pixels()),
               std::size_t(features.width) * 4, name);
    if (!SurelyOpaque(features))
        LayOnWhite(picture.Pixels(), picture.PixelCount());
    MakeUpright(picture, orientation, colour.get());
    return picture;
}

}  // namespace

Picture DecodeWebp(const unsigned char* data, std::size_t size, const std::string& name)
{
    return ReadWithinMemory(name, [&] { return Decode(data, size, name); });
}
