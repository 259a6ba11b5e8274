#include "ColourProfile.h"

#include <climits>
#include <thread>

#include <lcms2.h>

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

struct CurveFreer {
    void operator()(cmsToneCurve* curve) const { cmsFreeToneCurve(curve); }
};
using CurveHandle = std::unique_ptr<cmsToneCurve, CurveFreer>;

// Whether the transform leaves every colour of a lattice through the RGB cube as it is: a profile
// of sRGB itself, whose conversion would only cost time.
bool LeavesColoursAsTheyAre(cmsHTRANSFORM transform)
{
    constexpr int Steps = 9;
    std::uint32_t colours[Steps * Steps * Steps];
    std::size_t n = 0;
    for (int r = 0; r < Steps; ++r)
        for (int g = 0; g < Steps; ++g)
            for (int b = 0; b < Steps; ++b) {
                auto level = [](int i) { return std::uint32_t(std::min(255, i * 32)); };
                colours[n++] = 0xFF000000u | level(r) << 16 | level(g) << 8 | level(b);
            }
    std::uint32_t converted[Steps * Steps * Steps];
    cmsDoTransform(transform, colours, converted, cmsUInt32Number(n));
    for (std::size_t i = 0; i < n; ++i)
        if ((converted[i] & 0xFFFFFF) != (colours[i] & 0xFFFFFF))
            return false;
    return true;
}

}  // namespace

std::unique_ptr<SrgbConversion> SrgbConversion::FromProfile(void* source)
{
    ProfileHandle profile(source);
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigRgbData)
        return nullptr;
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return nullptr;
    // Byte 3 is an extra channel that the transform neither reads nor writes.
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    if (!transform)
        return nullptr;
    if (LeavesColoursAsTheyAre(transform)) {
        cmsDeleteTransform(transform);
        return nullptr;
    }
    return std::unique_ptr<SrgbConversion>(new SrgbConversion(transform));
}

std::unique_ptr<SrgbConversion> SrgbConversion::FromIcc(const void* profile, std::size_t size)
{
    if (!profile || size == 0 || size > UINT_MAX)
        return nullptr;
    return FromProfile(cmsOpenProfileFromMem(profile, cmsUInt32Number(size)));
}

std::unique_ptr<SrgbConversion> SrgbConversion::FromPrimaries(Chromaticity red, Chromaticity green,
                                                              Chromaticity blue, Chromaticity white,
                                                              ToneCurve curve)
{
    CurveHandle tone;
    switch (curve) {
    case ToneCurve::Srgb: {
        const cmsFloat64Number srgb[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        tone.reset(cmsBuildParametricToneCurve(nullptr, 4, srgb));
        break;
    }
    case ToneCurve::Gamma22:
        tone.reset(cmsBuildGamma(nullptr, 2.2));
        break;
    case ToneCurve::Gamma28:
        tone.reset(cmsBuildGamma(nullptr, 2.8));
        break;
    case ToneCurve::Linear:
        tone.reset(cmsBuildGamma(nullptr, 1.0));
        break;
    }
    if (!tone)
        return nullptr;
    const cmsCIExyY whitePoint{white.x, white.y, 1.0};
    const cmsCIExyYTRIPLE primaries{{red.x, red.y, 1.0}, {green.x, green.y, 1.0}, {blue.x, blue.y, 1.0}};
    cmsToneCurve* curves[3] = {tone.get(), tone.get(), tone.get()};
    return FromProfile(cmsCreateRGBProfile(&whitePoint, &primaries, curves));
}

SrgbConversion::~SrgbConversion()
{
    cmsDeleteTransform(transform_);
}

void SrgbConversion::Convert(std::uint32_t* pixels, std::size_t count) const
{
    // lcms2 takes counts of 32 bits; its transform reads each pixel before writing it.
    constexpr std::size_t Chunk = std::size_t(1) << 30;
    for (std::size_t done = 0; done < count; done += Chunk)
        cmsDoTransform(transform_, pixels + done, pixels + done, cmsUInt32Number(std::min(Chunk, count - done)));
}

void ForRowHalves(int rows, std::size_t pixels, void (*work)(void* context, int first, int end), void* context)
{
    if (pixels < ParallelPixels || rows < 2) {
        work(context, 0, rows);
        return;
    }
    const int middle = rows / 2;
    std::thread second;
    try {
        second = std::thread(work, context, middle, rows);
    } catch (const std::system_error&) {
        work(context, 0, rows);  // no thread to be had: all on this one
        return;
    }
    work(context, 0, middle);
    second.join();
}
