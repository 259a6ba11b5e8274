#pragma once
// Colour profiles made with lcms2 for the picture-file tests, and lcms2's own conversion of pixels
// from a profile to sRGB, which the readers are measured against.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <lcms2.h>

#include "picture/Picture.h"

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

inline Profile DisplayP3()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const cmsFloat64Number srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, srgbCurve);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

inline Profile AdobeRgb()
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* curve = cmsBuildGamma(nullptr, 563.0 / 256.0);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    Profile profile(cmsCreateRGBProfile(&d65, &primaries, curves));
    cmsFreeToneCurve(curve);
    return profile;
}

// Adobe RGB's curves and matrix, and beside them a table for the perceptual intent (A2B0), as many
// camera and printer profiles have: lcms2 converts through the table. The table gives colours of its
// own, so that a conversion through the matrix is far from lcms2's: each colour is moved halfway
// towards its grey, and red and blue trade places.
inline Profile AdobeRgbWithPerceptualTable()
{
    Profile profile = AdobeRgb();
    auto sample = [](const cmsUInt16Number in[], cmsUInt16Number out[], void*) -> cmsInt32Number {
        const double red = in[2] / 65535.0, green = in[1] / 65535.0, blue = in[0] / 65535.0;
        const double grey = (red + green + blue) / 3;
        double light[3];
        for (int c = 0; c < 3; ++c)
            light[c] = std::pow((c == 0 ? red : c == 1 ? green : blue) * 0.5 + grey * 0.5, 2.2);
        // sRGB's primaries seen under D50, the profile connection space: XYZ at 1.0 = 0x8000.
        static constexpr double ToXyz[9] = {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786,
                                            0.0606169, 0.0139322, 0.0971045, 0.7141733};
        for (int row = 0; row < 3; ++row) {
            const double xyz =
                ToXyz[row * 3] * light[0] + ToXyz[row * 3 + 1] * light[1] + ToXyz[row * 3 + 2] * light[2];
            out[row] = cmsUInt16Number(std::clamp(xyz * 32768.0 + 0.5, 0.0, 65535.0));
        }
        return TRUE;
    };
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 9, 3, 3, nullptr);
    EXPECT_TRUE(cmsStageSampleCLut16bit(grid, sample, nullptr, 0));
    cmsPipeline* table = cmsPipelineAlloc(nullptr, 3, 3);
    // A table of a version 4 profile is written as curves, grid, curves.
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    cmsPipelineInsertStage(table, cmsAT_END, grid);
    cmsPipelineInsertStage(table, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    EXPECT_TRUE(cmsWriteTag(profile.get(), cmsSigAToB0Tag, table));
    cmsPipelineFree(table);
    return profile;
}

inline std::vector<unsigned char> Saved(const Profile& profile)
{
    cmsUInt32Number size = 0;
    EXPECT_TRUE(cmsSaveProfileToMem(profile.get(), nullptr, &size));
    std::vector<unsigned char> bytes(size);
    EXPECT_TRUE(cmsSaveProfileToMem(profile.get(), bytes.data(), &size));
    return bytes;
}

// lcms2's own conversion of the pixels from the profile to sRGB, perceptual intent.
inline Picture ConvertedByLcms(const Picture& picture, const Profile& profile)
{
    const Profile srgb(cmsCreate_sRGBProfile());
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), TYPE_RGB_8, srgb.get(), TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    Picture result = Picture::Uninitialized(picture.Width(), picture.Height());
    for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
        const Rgb c = RgbOf(picture.Pixels()[i]);
        const std::uint8_t in[3] = {c.red, c.green, c.blue};
        std::uint8_t out[3];
        cmsDoTransform(transform, in, out, 1);
        result.Pixels()[i] = PixelOf({out[0], out[1], out[2]});
    }
    cmsDeleteTransform(transform);
    return result;
}

// The same for one colour.
inline Rgb ConvertedByLcms(Rgb colour, const Profile& profile)
{
    Picture one = Picture::Uninitialized(1, 1);
    one.SetPixel(0, 0, PixelOf(colour));
    return RgbOf(ConvertedByLcms(one, profile).Pixel(0, 0));
}

// The profile as a reader sees it: opened from its saved bytes.
inline Profile Reopened(const std::vector<unsigned char>& icc)
{
    return Profile(cmsOpenProfileFromMem(icc.data(), cmsUInt32Number(icc.size())));
}
