#pragma once
// Pictures are held in sRGB. A file that carries a colour profile of its own (an ICC profile, or the
// primaries and tone curve of a HEIF file's nclx box) has its pixels converted to sRGB with Little
// CMS 2 as it is read, with the perceptual intent. A profile that lcms2 refuses, or that is not a
// profile of RGB colours, is ignored: the pixels are then taken as sRGB, as those of a file without
// a profile are. Pictures are always written without a profile, so in sRGB.

#include <cstddef>
#include <cstdint>
#include <memory>

class SrgbConversion {
public:
    // The conversion from the colours an ICC profile describes to sRGB; nothing when lcms2 refuses
    // the profile, when it is not an RGB profile, or when it describes sRGB itself.
    static std::unique_ptr<SrgbConversion> FromIcc(const void* profile, std::size_t size);

    // The tone curves of HEIF's nclx boxes that this program converts.
    enum class ToneCurve { Srgb, Gamma22, Gamma28, Linear };
    struct Chromaticity {
        double x = 0;
        double y = 0;
    };
    // The conversion from RGB colours of these primaries and this white point, under the tone curve,
    // to sRGB; nothing when they are sRGB's or lcms2 cannot build a profile of them.
    static std::unique_ptr<SrgbConversion> FromPrimaries(Chromaticity red, Chromaticity green, Chromaticity blue,
                                                         Chromaticity white, ToneCurve curve);

    ~SrgbConversion();
    SrgbConversion(const SrgbConversion&) = delete;
    SrgbConversion& operator=(const SrgbConversion&) = delete;

    // Converts pixels: blue, green and red in bytes 0 to 2, byte 3 kept as it is. `to` is `from` or
    // does not overlap it. Safe to call from several threads at once on different pixels.
    void Convert(const std::uint32_t* from, std::uint32_t* to, std::size_t count) const;
    void Convert(std::uint32_t* pixels, std::size_t count) const { Convert(pixels, pixels, count); }

    // The conversion of a profile made of three tone curves and a matrix, as almost every camera's and
    // phone's profile is: the same arithmetic as lcms2's, done with tables at a few times its speed.
    // Used only where lcms2 itself would use the matrix: a profile that also holds a table for the
    // perceptual intent is converted by lcms2, through the table.
    struct MatrixShaper;

private:
    SrgbConversion(void* transform, std::unique_ptr<MatrixShaper> shaper);
    static std::unique_ptr<SrgbConversion> FromProfile(void* profile);
    void* transform_;  // cmsHTRANSFORM
    std::unique_ptr<MatrixShaper> shaper_;  // when lcms2 converts through the matrix and curves
};

// Below this many pixels a second thread costs more than it saves.
constexpr std::size_t ParallelPixels = 2'000'000;

// Runs work(firstRow, endRow) over the rows 0 to rows - 1: on two threads, each taking half of the
// rows, when the rows hold more than a few megapixels (pixels in all), otherwise on this thread.
void ForRowHalves(int rows, std::size_t pixels, void (*work)(void* context, int first, int end), void* context);

template <typename Work>
void ForRowHalves(int rows, std::size_t pixels, Work&& work)
{
    ForRowHalves(rows, pixels, [](void* context, int first, int end) { (*static_cast<Work*>(context))(first, end); },
                 &work);
}
