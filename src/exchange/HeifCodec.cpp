#include "HeifCodec.h"

#include <climits>
#include <memory>
#include <vector>

#include <libheif/heif.h>

#include "CodecLimits.h"
#include "ColourProfile.h"
#include "PictureFileError.h"
#include "Transparency.h"

namespace {

// HEVC and AV1 code a flat area in a few bits per block of 64 x 64 pixels or more; a photograph
// takes a byte for every few pixels. A file that claims more pixels than this for each of its bytes
// is refused before libheif allocates its planes.
constexpr std::int64_t MaxPixelsPerHeifByte = 16384;

struct ContextFreer {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleReleaser {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageReleaser {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
struct OptionsFreer {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
struct NclxFreer {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

class Refusal {
public:
    Refusal(const std::string& name, const char* kind) : name_(name), kind_(kind) {}

    [[noreturn]] void operator()(const std::string& fault) const
    {
        throw PictureFileError("The picture \"" + name_ + "\" is not " + kind_ + " picture that can be read: " + fault +
                               ".");
    }

    // libheif's errors in plain words.
    void Check(const heif_error& error) const
    {
        if (error.code == heif_error_Ok)
            return;
        if (error.code == heif_error_Memory_allocation_error)
            throw NotEnoughMemory(name_);
        switch (error.subcode) {
        case heif_suberror_End_of_data:
            (*this)("the file ends before its pixels do");
        case heif_suberror_No_ftyp_box:
            (*this)("it does not start with the HEIF signature");
        case heif_suberror_Security_limit_exceeded:
            (*this)("it claims more than any picture this program can hold");
        default:
            break;
        }
        switch (error.code) {
        case heif_error_Unsupported_filetype:
        case heif_error_Unsupported_feature:
            (*this)("it uses a feature of HEIF that this program does not read");
        case heif_error_Decoder_plugin_error:
            (*this)("its compressed pixels are damaged");
        case heif_error_Plugin_loading_error:
            (*this)("the decoder for its pixels is missing");
        default:
            (*this)("its data are damaged");
        }
    }

private:
    const std::string& name_;
    const char* kind_;
};

// The tone curve of an nclx box, when it is one that this program converts.
bool ToneCurveOf(heif_transfer_characteristics transfer, SrgbConversion::ToneCurve& curve)
{
    switch (transfer) {
    case heif_transfer_characteristic_ITU_R_BT_709_5:
    case heif_transfer_characteristic_unspecified:
    case heif_transfer_characteristic_ITU_R_BT_601_6:
    case heif_transfer_characteristic_IEC_61966_2_1:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_10bit:
    case heif_transfer_characteristic_ITU_R_BT_2020_2_12bit:
        // The video curves are taken as sRGB's, as browsers take them.
        curve = SrgbConversion::ToneCurve::Srgb;
        return true;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_M:
        curve = SrgbConversion::ToneCurve::Gamma22;
        return true;
    case heif_transfer_characteristic_ITU_R_BT_470_6_System_B_G:
        curve = SrgbConversion::ToneCurve::Gamma28;
        return true;
    case heif_transfer_characteristic_linear:
        curve = SrgbConversion::ToneCurve::Linear;
        return true;
    default:
        return false;  // high dynamic range curves: the pixels are taken as they are
    }
}

std::unique_ptr<SrgbConversion> ColourOf(const heif_image_handle* handle)
{
    switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
        std::vector<unsigned char> profile(heif_image_handle_get_raw_color_profile_size(handle));
        if (profile.empty() || heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
            return nullptr;
        return SrgbConversion::FromIcc(profile.data(), profile.size());
    }
    case heif_color_profile_type_nclx: {
        heif_color_profile_nclx* raw = nullptr;
        const heif_error error = heif_image_handle_get_nclx_color_profile(handle, &raw);
        // libheif hands out the box also when it refuses its values.
        const std::unique_ptr<heif_color_profile_nclx, NclxFreer> nclx(raw);
        if (error.code != heif_error_Ok || !nclx)
            return nullptr;
        SrgbConversion::ToneCurve curve{};
        if (!ToneCurveOf(nclx->transfer_characteristics, curve))
            return nullptr;
        const bool srgbPrimaries = nclx->color_primaries == heif_color_primaries_ITU_R_BT_709_5 ||
                                   nclx->color_primaries == heif_color_primaries_unspecified;
        if (srgbPrimaries && curve == SrgbConversion::ToneCurve::Srgb)
            return nullptr;
        return SrgbConversion::FromPrimaries({nclx->color_primary_red_x, nclx->color_primary_red_y},
                                             {nclx->color_primary_green_x, nclx->color_primary_green_y},
                                             {nclx->color_primary_blue_x, nclx->color_primary_blue_y},
                                             {nclx->color_primary_white_x, nclx->color_primary_white_y}, curve);
    }
    default:
        return nullptr;
    }
}

Picture Decode(const unsigned char* data, std::size_t size, const std::string& name, const char* kind)
{
    const Refusal refuse(name, kind);
    if (size < 12 || size > std::size_t(INT_MAX) || heif_check_filetype(data, int(size)) == heif_filetype_no)
        refuse("it does not start with the HEIF signature");
    const std::unique_ptr<heif_context, ContextFreer> context(heif_context_alloc());
    if (!context)
        throw NotEnoughMemory(name);
    refuse.Check(heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr));
    heif_image_handle* rawHandle = nullptr;
    refuse.Check(heif_context_get_primary_image_handle(context.get(), &rawHandle));
    const std::unique_ptr<heif_image_handle, HandleReleaser> handle(rawHandle);
    CheckCompressedSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()), size,
                        name, MaxPixelsPerHeifByte);
    const std::unique_ptr<SrgbConversion> colour = ColourOf(handle.get());

    const std::unique_ptr<heif_decoding_options, OptionsFreer> options(heif_decoding_options_alloc());
    if (!options)
        throw NotEnoughMemory(name);
    options->convert_hdr_to_8bit = 1;  // the transforms (turns, mirrors, crops) are applied
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* rawImage = nullptr;
    refuse.Check(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                                   alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()));
    const std::unique_ptr<heif_image, ImageReleaser> image(rawImage);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || width <= 0 || height <= 0 || heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8)
        refuse("its pixels do not come out as 8 bits a sample");
    CheckDecodedSize(width, height, name);

    // Red, green, blue (and alpha) become blue, green, red and 0xFF, and then sRGB, row by row, on two
    // threads for a large picture.
    Picture picture = Picture::Uninitialized(width, height);
    const int channels = alpha ? 4 : 3;
    ForRowHalves(height, picture.PixelCount(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const std::uint8_t* source = plane + std::size_t(y) * std::size_t(stride);
            std::uint32_t* row = picture.Row(y);
            for (int x = 0; x < width; ++x, source += channels)
                row[x] = std::uint32_t(alpha ? source[3] : 0xFF) << 24 | std::uint32_t(source[0]) << 16 |
                         std::uint32_t(source[1]) << 8 | source[2];
            if (alpha)
                LayOnWhite(row, std::size_t(width));
            if (colour)
                colour->Convert(row, std::size_t(width));  // while the row is in the cache
        }
    });
    return picture;
}

}  // namespace

Picture DecodeHeif(const unsigned char* data, std::size_t size, const std::string& name)
{
    return ReadWithinMemory(name, [&] { return Decode(data, size, name, "a HEIF"); });
}

Picture DecodeAvif(const unsigned char* data, std::size_t size, const std::string& name)
{
    return ReadWithinMemory(name, [&] { return Decode(data, size, name, "an AVIF"); });
}
