#include "ColourProfile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <thread>

#include <lcms2.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Columns: the XYZ (D50) of the profile's red, green and blue; false when a tag is missing.
bool ColorantMatrix(void* profile, std::array<double, 9>& m)
{
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (int column = 0; column < 3; ++column) {
        const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[column]));
        if (!xyz)
            return false;
        m[column] = xyz->X;
        m[3 + column] = xyz->Y;
        m[6 + column] = xyz->Z;
    }
    return true;
}

// Whether lcms2 converts with the profile's curves and matrix for the perceptual intent, as it does
// when the profile holds no table for that intent: a table (A2B0 or its floating-point D2B0 for
// colours coming in, B2A0 or B2D0 for colours going out), as many camera and printer profiles carry
// beside their matrix, is what lcms2 converts through then.
bool ConvertsThroughMatrix(void* profile, cmsTagSignature table, cmsTagSignature floatTable)
{
    switch (cmsGetDeviceClass(profile)) {
    case cmsSigInputClass:
    case cmsSigDisplayClass:
    case cmsSigOutputClass:
    case cmsSigColorSpaceClass:
        break;
    default:
        return false;  // links, abstract and named-colour profiles are tables alone
    }
    return cmsIsMatrixShaper(profile) && !cmsIsTag(profile, table) && !cmsIsTag(profile, floatTable);
}

bool Inverse(const std::array<double, 9>& m, std::array<double, 9>& inverse)
{
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (!std::isfinite(det) || std::fabs(det) < 1e-12)
        return false;
    inverse = {(m[4] * m[8] - m[5] * m[7]) / det, (m[2] * m[7] - m[1] * m[8]) / det, (m[1] * m[5] - m[2] * m[4]) / det,
               (m[5] * m[6] - m[3] * m[8]) / det, (m[0] * m[8] - m[2] * m[6]) / det, (m[2] * m[3] - m[0] * m[5]) / det,
               (m[3] * m[7] - m[4] * m[6]) / det, (m[1] * m[6] - m[0] * m[7]) / det, (m[0] * m[4] - m[1] * m[3]) / det};
    return true;
}

}  // namespace

// The conversion of a matrix-and-curves profile as table lookups and additions alone: for each
// channel and each of its 256 levels, the light that the level adds to sRGB's red, green and blue
// (the profile's curve, then its column of the matrix), in fixed point; the three sums then index a
// table that encodes sRGB's light as a byte.
struct SrgbConversion::MatrixShaper {
    static constexpr int EncodeSteps = 16384;  // a step is at most a fifth of a level, near black
    static constexpr int Fraction = 4;          // bits of the sums below a step
    // Per input channel (blue, green, red) and level: what it adds to the output's blue, green and
    // red (in that order, the order of a pixel's bytes), in 1 / 2^Fraction steps; lane 3 stays 0.
    alignas(16) std::int32_t add[3][256][4];
    std::uint8_t encode[EncodeSteps];  // sRGB's light, in steps, to a byte

    // Nothing unless lcms2 converts both profiles with their three curves and matrix.
    static std::unique_ptr<MatrixShaper> Of(void* profile, void* srgb)
    {
        if (!ConvertsThroughMatrix(profile, cmsSigAToB0Tag, cmsSigDToB0Tag) ||
            !ConvertsThroughMatrix(srgb, cmsSigBToA0Tag, cmsSigBToD0Tag))
            return nullptr;
        std::array<double, 9> source{}, target{}, toSrgb{};
        if (!ColorantMatrix(profile, source) || !ColorantMatrix(srgb, target) || !Inverse(target, toSrgb))
            return nullptr;
        auto* srgbCurve = static_cast<cmsToneCurve*>(cmsReadTag(srgb, cmsSigRedTRCTag));
        if (!srgbCurve)
            return nullptr;
        // The profile's light to sRGB's, rows and columns red, green, blue.
        double matrix[3][3];
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += toSrgb[std::size_t(row * 3 + k)] * source[std::size_t(k * 3 + column)];
                matrix[row][column] = sum;
            }
        auto shaper = std::make_unique<MatrixShaper>();
        const cmsTagSignature curves[3] = {cmsSigBlueTRCTag, cmsSigGreenTRCTag, cmsSigRedTRCTag};
        constexpr double Unit = double(EncodeSteps - 1) * (1 << Fraction);
        for (int channel = 0; channel < 3; ++channel) {  // blue, green, red
            auto* curve = static_cast<cmsToneCurve*>(cmsReadTag(profile, curves[channel]));
            if (!curve)
                return nullptr;
            for (int level = 0; level < 256; ++level) {
                const double light = cmsEvalToneCurveFloat(curve, float(level) / 255.0f);
                for (int out = 0; out < 3; ++out)  // blue, green, red
                    shaper->add[channel][level][out] =
                        std::int32_t(std::lround(matrix[2 - out][2 - channel] * light * Unit)) +
                        (channel == 0 ? 1 << (Fraction - 1) : 0);  // the sums are rounded, not cut
                shaper->add[channel][level][3] = 0;
            }
        }
        // A light encodes as level v from the light of level v - 0.5 on: the table is filled between
        // those 255 thresholds.
        int from = 0;
        for (int level = 0; level < 256; ++level) {
            int to = EncodeSteps;
            if (level < 255) {
                const float threshold = cmsEvalToneCurveFloat(srgbCurve, (float(level) + 0.5f) / 255.0f);
                to = std::clamp(int(std::ceil(threshold * float(EncodeSteps - 1))), from, EncodeSteps);
            }
            std::fill(shaper->encode + from, shaper->encode + to, std::uint8_t(level));
            from = to;
        }
        return shaper;
    }

    std::uint8_t Encode(std::int32_t sum) const
    {
        return encode[std::clamp(sum >> Fraction, 0, EncodeSteps - 1)];
    }

    void Convert(const std::uint32_t* from, std::uint32_t* to, std::size_t count) const
    {
        std::size_t i = 0;
#if defined(__SSE2__)
        // Two pixels at a time: their sums side by side, narrowed to 16 bits and held to the table.
        const __m128i top = _mm_set1_epi16(EncodeSteps - 1);
        const __m128i zero = _mm_setzero_si128();
        auto sum = [&](std::uint32_t p) {
            const auto* b = reinterpret_cast<const __m128i*>(add[0][p & 0xFF]);
            const auto* g = reinterpret_cast<const __m128i*>(add[1][(p >> 8) & 0xFF]);
            const auto* r = reinterpret_cast<const __m128i*>(add[2][(p >> 16) & 0xFF]);
            return _mm_srai_epi32(_mm_add_epi32(_mm_add_epi32(_mm_load_si128(b), _mm_load_si128(g)),
                                                _mm_load_si128(r)),
                                  Fraction);
        };
        for (; i + 2 <= count; i += 2) {
            const std::uint32_t p0 = from[i], p1 = from[i + 1];
            const __m128i steps = _mm_min_epi16(_mm_max_epi16(_mm_packs_epi32(sum(p0), sum(p1)), zero), top);
            to[i] = (p0 & 0xFF000000u) | std::uint32_t(encode[_mm_extract_epi16(steps, 2)]) << 16 |
                        std::uint32_t(encode[_mm_extract_epi16(steps, 1)]) << 8 | encode[_mm_extract_epi16(steps, 0)];
            to[i + 1] = (p1 & 0xFF000000u) | std::uint32_t(encode[_mm_extract_epi16(steps, 6)]) << 16 |
                        std::uint32_t(encode[_mm_extract_epi16(steps, 5)]) << 8 | encode[_mm_extract_epi16(steps, 4)];
        }
#endif
        for (; i < count; ++i) {
            const std::uint32_t p = from[i];
            const std::int32_t* b = add[0][p & 0xFF];
            const std::int32_t* g = add[1][(p >> 8) & 0xFF];
            const std::int32_t* r = add[2][(p >> 16) & 0xFF];
            to[i] = (p & 0xFF000000u) | std::uint32_t(Encode(b[2] + g[2] + r[2])) << 16 |
                    std::uint32_t(Encode(b[1] + g[1] + r[1])) << 8 | Encode(b[0] + g[0] + r[0]);
        }
    }
};

SrgbConversion::SrgbConversion(void* transform, std::unique_ptr<MatrixShaper> shaper)
    : transform_(transform), shaper_(std::move(shaper))
{
}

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
        cmsCreateTransform(profile.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL,
                           cmsFLAGS_NOCACHE);
    if (!transform)
        return nullptr;
    if (LeavesColoursAsTheyAre(transform)) {
        cmsDeleteTransform(transform);
        return nullptr;
    }
    return std::unique_ptr<SrgbConversion>(new SrgbConversion(transform, MatrixShaper::Of(profile.get(), srgb.get())));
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

void SrgbConversion::Convert(const std::uint32_t* from, std::uint32_t* to, std::size_t count) const
{
    if (shaper_) {
        shaper_->Convert(from, to, count);
        return;
    }
    // lcms2 takes counts of 32 bits; its transform reads each pixel before writing it.
    constexpr std::size_t Chunk = std::size_t(1) << 30;
    for (std::size_t done = 0; done < count; done += Chunk)
        cmsDoTransform(transform_, from + done, to + done, cmsUInt32Number(std::min(Chunk, count - done)));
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
