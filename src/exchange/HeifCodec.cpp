#include "HeifCodec.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <thread>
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

// The kinds of file that this reader reads: how refusals call them.
struct FileKind {
    const char* article;  // "a HEIF picture", "an AVIF picture"
    const char* format;
};
constexpr FileKind Heif{"a", "HEIF"};
constexpr FileKind Avif{"an", "AVIF"};

// Whether the file's type box names one of these brands, as its main brand or among the others.
bool HasBrand(const unsigned char* data, std::size_t size, std::initializer_list<const char*> brands)
{
    if (size < 16 || std::memcmp(data + 4, "ftyp", 4) != 0)
        return false;
    const std::size_t boxSize =
        std::size_t(data[0]) << 24 | std::size_t(data[1]) << 16 | std::size_t(data[2]) << 8 | data[3];
    const std::size_t end = std::min(size, boxSize);
    for (std::size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4)  // the main brand, its version, the others
        for (const char* brand : brands)
            if (std::memcmp(data + at, brand, 4) == 0)
                return true;
    return false;
}

// Whether the file names itself an image sequence (an animation): AVIF's, HEVC's, or the general
// brand of image sequences.
bool IsImageSequence(const unsigned char* data, std::size_t size)
{
    return HasBrand(data, size, {"avis", "msf1", "hevc", "hevx"});
}

class Refusal {
public:
    Refusal(const std::string& name, FileKind kind, bool sequence) : name_(name), kind_(kind), sequence_(sequence) {}

    [[noreturn]] void operator()(const std::string& fault) const
    {
        throw PictureFileError("The picture \"" + name_ + "\" is not " + kind_.article + " " + kind_.format +
                               " picture that can be read: " + fault + ".");
    }

    // libheif's errors in plain words.
    void Check(const heif_error& error) const
    {
        if (error.code == heif_error_Ok)
            return;
        // A size beyond libheif's limits comes with the code of memory that ran out.
        if (error.subcode == heif_suberror_Security_limit_exceeded)
            (*this)("it claims more than any picture this program can hold");
        if (error.code == heif_error_Memory_allocation_error)
            throw NotEnoughMemory(name_);
        switch (error.subcode) {
        case heif_suberror_End_of_data:
            (*this)("the file ends before its pixels do");
        case heif_suberror_No_ftyp_box:
            (*this)(std::string("it does not start with the ") + kind_.format + " signature");
        case heif_suberror_No_meta_box:
        case heif_suberror_No_pitm_box:
        case heif_suberror_No_or_invalid_primary_item:
            if (sequence_)
                RefuseSequence();
            break;
        default:
            break;
        }
        switch (error.code) {
        case heif_error_Unsupported_filetype:
            if (sequence_)
                RefuseSequence();
            [[fallthrough]];
        case heif_error_Unsupported_feature:
            (*this)(std::string("it uses a feature of ") + kind_.format + " that this program does not read");
        case heif_error_Decoder_plugin_error:
            (*this)("its compressed pixels are damaged");
        case heif_error_Plugin_loading_error:
            (*this)("the decoder for its pixels is missing");
        default:
            (*this)("its data are damaged");
        }
    }

private:
    // libheif reads still pictures alone, and refuses a file that it takes for an animation only.
    [[noreturn]] void RefuseSequence() const
    {
        (*this)(std::string("it is ") + kind_.article + " " + kind_.format +
                " image sequence (an animation), which this program does not read");
    }

    const std::string& name_;
    FileKind kind_;
    bool sequence_;
};

// Threads on which libheif decodes the tiles of a picture at once. The HEVC decoder starts one thread
// of its own for each tile; the AV1 decoder one for each processor, with stacks of about 1 MiB.
constexpr int TileThreads = 2;

// Whether the file's type box names AVIF, whose pixels are AV1.
bool NamesAvif(const unsigned char* data, std::size_t size)
{
    return HasBrand(data, size, {"avif", "avis"});
}

// The most memory that decoding a picture takes beside the file: the decoder's planes and libheif's
// copy of them (at most three planes of the full size, and one of alpha, at two bytes a sample for
// more than 8 bits), then libheif's RGB, then the picture made of it; the decoders' own tables; and
// the stacks of the decoding threads.
std::uint64_t DecodingMemory(const heif_image_handle* handle, bool alpha, bool av1)
{
    const std::uint64_t pixels = std::uint64_t(std::max(0, heif_image_handle_get_width(handle))) *
                                 std::uint64_t(std::max(0, heif_image_handle_get_height(handle)));
    const int bits = std::max(heif_image_handle_get_luma_bits_per_pixel(handle),
                              heif_image_handle_get_chroma_bits_per_pixel(handle));
    const std::uint64_t planes = pixels * (bits > 8 ? 2 : 1) * (alpha ? 4 : 3);
    const std::uint64_t rgb = pixels * (alpha ? 4 : 3);
    const std::uint64_t peak = std::max({2 * planes, planes + rgb, rgb + pixels * 4});
    constexpr std::uint64_t MiB = std::uint64_t(1) << 20;
    const std::uint64_t decoderThreads =
        av1 ? TileThreads * std::max(1u, std::thread::hardware_concurrency()) * 2 * MiB
            : TileThreads * ThreadStackBytes();
    return peak + pixels / 2 + 16 * MiB + TileThreads * ThreadStackBytes() + decoderThreads;
}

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

Picture Decode(const unsigned char* data, std::size_t size, const std::string& name, FileKind kind, int leastSide = 0)
{
    const Refusal refuse(name, kind, IsImageSequence(data, size));
    if (size < 12 || size > std::size_t(INT_MAX) || heif_check_filetype(data, int(size)) == heif_filetype_no)
        refuse(std::string("it does not start with the ") + kind.format + " signature");
    const std::unique_ptr<heif_context, ContextFreer> context(heif_context_alloc());
    if (!context)
        throw NotEnoughMemory(name);
    heif_context_set_max_decoding_threads(context.get(), TileThreads);
    refuse.Check(heif_context_read_from_memory_without_copy(context.get(), data, size, nullptr));
    heif_image_handle* rawHandle = nullptr;
    refuse.Check(heif_context_get_primary_image_handle(context.get(), &rawHandle));
    std::unique_ptr<heif_image_handle, HandleReleaser> handle(rawHandle);
    if (leastSide > 0) {
        // The smallest of the thumbnails the file carries whose longer side has leastSide pixels.
        const int count = heif_image_handle_get_number_of_thumbnails(handle.get());
        std::vector<heif_item_id> ids(std::size_t(std::max(count, 0)));
        if (count > 0)
            heif_image_handle_get_list_of_thumbnail_IDs(handle.get(), ids.data(), count);
        std::unique_ptr<heif_image_handle, HandleReleaser> chosen;
        int chosenSide = INT_MAX;
        for (const heif_item_id id : ids) {
            heif_image_handle* rawThumbnail = nullptr;
            if (heif_image_handle_get_thumbnail(handle.get(), id, &rawThumbnail).code != heif_error_Ok)
                continue;
            std::unique_ptr<heif_image_handle, HandleReleaser> thumbnail(rawThumbnail);
            const int side = std::max(heif_image_handle_get_width(rawThumbnail), heif_image_handle_get_height(rawThumbnail));
            if (side >= leastSide && side < chosenSide) {
                chosenSide = side;
                chosen = std::move(thumbnail);
            }
        }
        if (chosen)
            handle = std::move(chosen);
    }
    CheckCompressedSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()), size,
                        name, MaxPixelsPerHeifByte);
    const std::unique_ptr<SrgbConversion> colour = ColourOf(handle.get());

    const std::unique_ptr<heif_decoding_options, OptionsFreer> options(heif_decoding_options_alloc());
    if (!options)
        throw NotEnoughMemory(name);
    options->convert_hdr_to_8bit = 1;  // the transforms (turns, mirrors, crops) are applied
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    // A decoder that runs out of memory on the way says its data are damaged, or waits for ever for a
    // thread that it could not start: the memory is asked for before.
    if (!MemoryCanBeHad(DecodingMemory(handle.get(), alpha, NamesAvif(data, size))))
        throw NotEnoughMemory(name);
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
    return ReadWithinMemory(name, [&] { return Decode(data, size, name, Heif); });
}

Picture DecodeAvif(const unsigned char* data, std::size_t size, const std::string& name)
{
    return ReadWithinMemory(name, [&] { return Decode(data, size, name, Avif); });
}

Picture DecodeHeifThumbnail(const unsigned char* data, std::size_t size, const std::string& name, int leastSide)
{
    return ReadWithinMemory(name, [&] { return Decode(data, size, name, NamesAvif(data, size) ? Avif : Heif, leastSide); });
}
