#include "ColourProfile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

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

struct SrgbConversion::MatrixShaper {
    static constexpr int EncodeSteps = 65536;
    std::array<float, 256> linear[3];  // blue, green, red: the tone curves, byte to light
    float matrix[9];                     // the profile's light to sRGB's, rows red, green, blue
    std::vector<std::uint8_t> encode;    // sRGB's light, in EncodeSteps steps, to a byte

    // Nothing unless lcms2 converts both profiles with their three curves and matrix.
    static std::unique_ptr<MatrixShaper> Of(void* profile, void* srgb)
    {
        if (!ConvertsThroughMatrix(profile, cmsSigAToB0Tag, cmsSigDToB0Tag) ||
            !ConvertsThroughMatrix(srgb, cmsSigBToA0Tag, cmsSigBToD0Tag))
            return nullptr;
        std::array<double, 9> source{}, target{}, toSrgb{};
        if (!ColorantMatrix(profile, source) || !ColorantMatrix(srgb, target) || !Inverse(target, toSrgb))
            return nullptr;
        const cmsTagSignature curves[3] = {cmsSigBlueTRCTag, cmsSigGreenTRCTag, cmsSigRedTRCTag};
        auto* srgbCurve = static_cast<cmsToneCurve*>(cmsReadTag(srgb, cmsSigRedTRCTag));
        if (!srgbCurve)
            return nullptr;
        auto shaper = std::make_unique<MatrixShaper>();
        for (int channel = 0; channel < 3; ++channel) {
            auto* curve = static_cast<cmsToneCurve*>(cmsReadTag(profile, curves[channel]));
            if (!curve)
                return nullptr;
            for (int i = 0; i < 256; ++i)
                shaper->linear[channel][std::size_t(i)] = cmsEvalToneCurveFloat(curve, float(i) / 255.0f);
        }
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += toSrgb[std::size_t(row * 3 + k)] * source[std::size_t(k * 3 + column)];
                shaper->matrix[row * 3 + column] = float(sum);
            }
        // A light encodes as level v from the light of level v - 0.5 on: the table is filled between
        // those 255 thresholds.
        shaper->encode.resize(EncodeSteps);
        std::size_t from = 0;
        for (int level = 0; level < 256; ++level) {
            std::size_t to = EncodeSteps;
            if (level < 255) {
                const float threshold = cmsEvalToneCurveFloat(srgbCurve, (float(level) + 0.5f) / 255.0f);
                to = std::clamp<std::size_t>(std::size_t(std::ceil(threshold * float(EncodeSteps - 1))), from,
                                             EncodeSteps);
            }
            std::fill(shaper->encode.begin() + std::ptrdiff_t(from), shaper->encode.begin() + std::ptrdiff_t(to),
                      std::uint8_t(level));
            from = to;
        }
        return shaper;
    }

    std::uint8_t Encode(float light) const
    {
        const float step = std::clamp(light, 0.0f, 1.0f) * float(EncodeSteps - 1) + 0.5f;
        return encode[std::size_t(step)];
    }

    void Convert(std::uint32_t* pixels, std::size_t count) const
    {
        std::size_t i = 0;
#if defined(__SSE2__)
        // Four pixels at a time: the tables are read one value at a time, the arithmetic is done on
        // all four at once.
        const __m128 m0 = _mm_set1_ps(matrix[0]), m1 = _mm_set1_ps(matrix[1]), m2 = _mm_set1_ps(matrix[2]);
        const __m128 m3 = _mm_set1_ps(matrix[3]), m4 = _mm_set1_ps(matrix[4]), m5 = _mm_set1_ps(matrix[5]);
        const __m128 m6 = _mm_set1_ps(matrix[6]), m7 = _mm_set1_ps(matrix[7]), m8 = _mm_set1_ps(matrix[8]);
        const __m128 zero = _mm_setzero_ps();
        const __m128 top = _mm_set1_ps(float(EncodeSteps - 1));
        const __m128 half = _mm_set1_ps(0.5f);
        const std::uint8_t* out = encode.data();
        auto steps = [&](__m128 light) {
            return _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(_mm_mul_ps(light, top), zero), top), half));
        };
        for (; i + 4 <= count; i += 4) {
            const std::uint32_t p0 = pixels[i], p1 = pixels[i + 1], p2 = pixels[i + 2], p3 = pixels[i + 3];
            const __m128 b = _mm_setr_ps(linear[0][p0 & 0xFF], linear[0][p1 & 0xFF], linear[0][p2 & 0xFF],
                                         linear[0][p3 & 0xFF]);
            const __m128 g = _mm_setr_ps(linear[1][(p0 >> 8) & 0xFF], linear[1][(p1 >> 8) & 0xFF],
                                         linear[1][(p2 >> 8) & 0xFF], linear[1][(p3 >> 8) & 0xFF]);
            const __m128 r = _mm_setr_ps(linear[2][(p0 >> 16) & 0xFF], linear[2][(p1 >> 16) & 0xFF],
                                         linear[2][(p2 >> 16) & 0xFF], linear[2][(p3 >> 16) & 0xFF]);
            alignas(16) std::int32_t red[4], green[4], blue[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(red),
                            steps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m0, r), _mm_mul_ps(m1, g)), _mm_mul_ps(m2, b))));
            _mm_store_si128(reinterpret_cast<__m128i*>(green),
                            steps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m3, r), _mm_mul_ps(m4, g)), _mm_mul_ps(m5, b))));
            _mm_store_si128(reinterpret_cast<__m128i*>(blue),
                            steps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m6, r), _mm_mul_ps(m7, g)), _mm_mul_ps(m8, b))));
            const std::uint32_t alpha[4] = {p0, p1, p2, p3};
            for (int k = 0; k < 4; ++k)
                pixels[i + std::size_t(k)] = (alpha[k] & 0xFF000000u) | std::uint32_t(out[red[k]]) << 16 |
                                             std::uint32_t(out[green[k]]) << 8 | out[blue[k]];
        }
#endif
        const float* m = matrix;
        for (; i < count; ++i) {
            const std::uint32_t p = pixels[i];
            const float b = linear[0][p & 0xFF], g = linear[1][(p >> 8) & 0xFF], r = linear[2][(p >> 16) & 0xFF];
            const std::uint32_t red = Encode(m[0] * r + m[1] * g + m[2] * b);
            const std::uint32_t green = Encode(m[3] * r + m[4] * g + m[5] * b);
            const std::uint32_t blue = Encode(m[6] * r + m[7] * g + m[8] * b);
            pixels[i] = (p & 0xFF000000u) | red << 16 | green << 8 | blue;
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

void SrgbConversion::Convert(std::uint32_t* pixels, std::size_t count) const
{
    if (shaper_) {
        shaper_->Convert(pixels, count);
        return;
    }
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
