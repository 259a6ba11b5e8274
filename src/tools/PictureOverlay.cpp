#include "PictureOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Where the compiler can build code for AVX2 alongside the baseline, the pixel loops use it on
// processors that have it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define JIGSAW_OVERLAY_AVX2 1
#include <immintrin.h>
#else
#define JIGSAW_OVERLAY_AVX2 0
#endif

namespace {

constexpr long double Pi = 3.141592653589793238462643383279502884L;

struct Turn {
    long double cosine = 1;
    long double sine = 0;
};

Turn TurnOf(int angle)
{
    // The radians are worked out in extended precision and rounded to double before the sine and
    // cosine are taken; only the quarter and half turns are made exact.
    const double radians = static_cast<double>((angle * Pi) / 180.0L);
    Turn turn{std::cos(static_cast<long double>(radians)), std::sin(static_cast<long double>(radians))};
    if (angle == 90 || angle == -90)
        turn.cosine = 0;
    if (angle == 180 || angle == -180)
        turn.sine = 0;
    return turn;
}

// trunc(a × p + b × q), both products and the sum rounded to extended precision, as defined.
std::int64_t TruncatedSum(std::int64_t a, long double p, std::int64_t b, long double q)
{
    const long double first = static_cast<long double>(a) * p;
    const long double second = static_cast<long double>(b) * q;
    return static_cast<std::int64_t>(first + second);  // toward zero
}

// ---------------------------------------------------------------------------------------------
// Mixing

struct Mixing {
    std::uint32_t overlayWeight;  // 100 - blend
    std::uint32_t baseWeight;     // blend
    bool keyOn;
    std::uint32_t key;  // red, green and blue of the key colour
#ifdef __SSE2__
    __m128i vOverlayWeight, vBaseWeight, vKey, vKeyOn;
#endif

    explicit Mixing(const OverlaySettings& s)
        : overlayWeight(std::uint32_t(100 - s.blend)), baseWeight(std::uint32_t(s.blend)), keyOn(s.keyOn),
          key(s.keyColor & 0x00FFFFFFu)
    {
#ifdef __SSE2__
        vOverlayWeight = _mm_set1_epi16(static_cast<std::int16_t>(overlayWeight));
        vBaseWeight = _mm_set1_epi16(static_cast<std::int16_t>(baseWeight));
        vKey = _mm_set1_epi32(static_cast<std::int32_t>(key));
        vKeyOn = keyOn ? _mm_set1_epi32(-1) : _mm_setzero_si128();
#endif
    }

    // The result pixel over `base`: the base where the overlay pixel is missing or has the key
    // colour, else ((100 - blend) × overlay + blend × base) div 100 in blue, green and red.
    std::uint32_t Result(bool missing, std::uint32_t overlay, std::uint32_t base) const
    {
        if (missing || (keyOn && (overlay & 0x00FFFFFFu) == key))
            return base;
        std::uint32_t pixel = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::uint32_t channel =
                (overlayWeight * ((overlay >> shift) & 0xFF) + baseWeight * ((base >> shift) & 0xFF)) / 100;
            pixel |= channel << shift;
        }
        return pixel;
    }

#ifdef __SSE2__
    // Four result pixels; `missing` has all bits set in the lanes without an overlay pixel. The
    // channels are mixed in 16-bit lanes: a sum is at most 25500, and x div 100 equals
    // (x × 5243) >> 19 for every x up to 25500.
    __m128i Result(__m128i overlay, __m128i base, __m128i missing) const
    {
        const __m128i zero = _mm_setzero_si128();
        const auto mix = [&](__m128i o, __m128i b) {
            const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(o, vOverlayWeight), _mm_mullo_epi16(b, vBaseWeight));
            return _mm_srli_epi16(_mm_mulhi_epu16(sum, _mm_set1_epi16(5243)), 3);
        };
        const __m128i low = mix(_mm_unpacklo_epi8(overlay, zero), _mm_unpacklo_epi8(base, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(overlay, zero), _mm_unpackhi_epi8(base, zero));
        const __m128i mixed = _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
        const __m128i colour = _mm_and_si128(overlay, _mm_set1_epi32(0x00FFFFFF));
        const __m128i keep = _mm_or_si128(missing, _mm_and_si128(_mm_cmpeq_epi32(colour, vKey), vKeyOn));
        return _mm_or_si128(_mm_and_si128(keep, base), _mm_andnot_si128(keep, mixed));
    }
#endif
};

#ifdef __SSE2__
__m128i Load(const std::uint32_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void Store(std::uint32_t* p, __m128i v)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
#endif

#if JIGSAW_OVERLAY_AVX2
// On processors with AVX2 the pixel loops take eight pixels at a time; the baseline loops then do
// what is left (fewer than eight pixels), so that both are always in use. Lambdas would not take a
// function's target, hence the small functions.
#define WITH_AVX2 __attribute__((target("avx2")))

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

WITH_AVX2 inline __m256i Load8(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

WITH_AVX2 inline void Store8(std::uint32_t* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}

// The mixing settings spread over 256-bit registers.
struct Mixing8 {
    __m256i overlayWeight, baseWeight, key, keyOn;
};

WITH_AVX2 inline void Spread(Mixing8& v, const Mixing& m)
{
    v.overlayWeight = _mm256_set1_epi16(static_cast<std::int16_t>(m.overlayWeight));
    v.baseWeight = _mm256_set1_epi16(static_cast<std::int16_t>(m.baseWeight));
    v.key = _mm256_set1_epi32(static_cast<std::int32_t>(m.key));
    v.keyOn = m.keyOn ? _mm256_set1_epi32(-1) : _mm256_setzero_si256();
}

WITH_AVX2 inline __m256i MixChannels8(__m256i o, __m256i b, const Mixing8& m)
{
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(o, m.overlayWeight), _mm256_mullo_epi16(b, m.baseWeight));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(sum, _mm256_set1_epi16(5243)), 3);
}

// Eight result pixels, as Mixing::Result gives four.
WITH_AVX2 inline __m256i Result8(const Mixing8& m, __m256i overlay, __m256i base, __m256i missing)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = MixChannels8(_mm256_unpacklo_epi8(overlay, zero), _mm256_unpacklo_epi8(base, zero), m);
    const __m256i high = MixChannels8(_mm256_unpackhi_epi8(overlay, zero), _mm256_unpackhi_epi8(base, zero), m);
    const __m256i mixed = _mm256_or_si256(_mm256_packus_epi16(low, high),
                                          _mm256_set1_epi32(static_cast<std::int32_t>(0xFF000000u)));
    const __m256i colour = _mm256_and_si256(overlay, _mm256_set1_epi32(0x00FFFFFF));
    const __m256i keep = _mm256_or_si256(missing, _mm256_and_si256(_mm256_cmpeq_epi32(colour, m.key), m.keyOn));
    return _mm256_blendv_epi8(mixed, base, keep);
}

// The first part of MixRun, eight pixels at a time; returns where it stopped.
template <int Step>
WITH_AVX2 int MixRun8(std::uint32_t* out, const std::uint32_t* under, int count, const Mixing& m,
                      const std::uint32_t* first)
{
    Mixing8 v;
    Spread(v, m);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i overlay = Step > 0 ? Load8(first + k)
                                         : _mm256_permutevar8x32_epi32(Load8(first - k - 7),
                                                                       _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        Store8(out + k, Result8(v, overlay, Load8(under + k), _mm256_setzero_si256()));
    }
    return k;
}
#endif

// out[k] := the result of overlay pixel first[Step × k] over under[k], for k below count, Step
// being 1 or -1 (a row of the overlay read forward or backward). `under` may be `out`.
template <int Step>
void MixRun(std::uint32_t* out, const std::uint32_t* under, int count, const Mixing& m, const std::uint32_t* first)
{
    int k = 0;
#if JIGSAW_OVERLAY_AVX2
    if (HasAvx2())
        k = MixRun8<Step>(out, under, count, m, first);
#endif
#ifdef __SSE2__
    for (; k + 4 <= count; k += 4) {
        const __m128i overlay = Step > 0 ? Load(first + k) : _mm_shuffle_epi32(Load(first - k - 3), _MM_SHUFFLE(0, 1, 2, 3));
        Store(out + k, m.Result(overlay, Load(under + k), _mm_setzero_si128()));
    }
#endif
    for (; k < count; ++k)
        out[k] = m.Result(false, first[Step * k], under[k]);
}

// ---------------------------------------------------------------------------------------------
// Geometry

// Target columns [from, end) of one target row that a drawing writes.
struct Span {
    int from = 0;
    int end = 0;
};

// What every drawing shares. Window row i and column j give the target pixel (X + j, Y + i)
// counted from the bottom-left; the overlay's row sy, counted from the bottom, is its picture row
// Ho - 1 - sy.
struct Frame {
    int targetWidth, targetHeight, overlayWidth, overlayHeight;
    std::int64_t x, y;
    std::int64_t halfTargetWidth, halfTargetHeight, halfOverlayWidth, halfOverlayHeight;
    std::int64_t firstRow, endRow;        // window rows i with Y + i inside the target
    std::int64_t firstColumn, endColumn;  // window columns j with X + j inside the target

    Frame(const Picture& overlay, int width, int height, const OverlaySettings& s)
        : targetWidth(width), targetHeight(height), overlayWidth(overlay.Width()), overlayHeight(overlay.Height()),
          x(s.x), y(s.y), halfTargetWidth(width / 2), halfTargetHeight(height / 2),
          halfOverlayWidth(overlay.Width() / 2), halfOverlayHeight(overlay.Height() / 2),
          firstRow(std::max<std::int64_t>(0, -y)), endRow(std::min<std::int64_t>(height, height - y)),
          firstColumn(std::max<std::int64_t>(0, -x)), endColumn(std::min<std::int64_t>(width, width - x))
    {
        if (overlay.IsEmpty())
            endRow = firstRow;
    }

    // The target picture row (from the top) of window row i.
    int TargetRow(std::int64_t i) const { return static_cast<int>(targetHeight - 1 - (y + i)); }
    // The overlay's picture row (from the top) of its row sy counted from the bottom.
    int OverlayRow(std::int64_t sy) const { return static_cast<int>(overlayHeight - 1 - sy); }
};

// ---------------------------------------------------------------------------------------------
// Quarter and half turns, and no turn: cosine and sine are 0 or ±1, every sum is a whole number and
// the overlay is read by whole rows (0, ±180) or whole columns (±90). The window rows and columns
// that reach the overlay form a rectangle.

struct QuarterTurn {
    int cosine, sine;
    std::int64_t firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;  // the rectangle, window units
};

// Narrows [from, end) to the n for which base + step × n lies in [0, size), step being 1 or -1.
void Inside(std::int64_t base, int step, std::int64_t size, std::int64_t& from, std::int64_t& end)
{
    if (step > 0) {
        from = std::max(from, -base);
        end = std::min(end, size - base);
    } else {
        from = std::max(from, base - size + 1);
        end = std::min(end, base + 1);
    }
}

QuarterTurn PlanQuarterTurn(const Frame& f, int cosine, int sine)
{
    // sx = Wo div 2 + cosine × dx + sine × dy, sy = Ho div 2 + cosine × dy - sine × dx.
    QuarterTurn q{cosine, sine};
    std::int64_t dyFrom = f.firstRow - f.halfTargetHeight, dyEnd = f.endRow - f.halfTargetHeight;
    std::int64_t dxFrom = f.firstColumn - f.halfTargetWidth, dxEnd = f.endColumn - f.halfTargetWidth;
    if (cosine != 0) {
        Inside(f.halfOverlayHeight, cosine, f.overlayHeight, dyFrom, dyEnd);
        Inside(f.halfOverlayWidth, cosine, f.overlayWidth, dxFrom, dxEnd);
    } else {
        Inside(f.halfOverlayWidth, sine, f.overlayWidth, dyFrom, dyEnd);
        Inside(f.halfOverlayHeight, -sine, f.overlayHeight, dxFrom, dxEnd);
    }
    if (dyFrom < dyEnd && dxFrom < dxEnd) {
        q.firstRow = dyFrom + f.halfTargetHeight;
        q.endRow = dyEnd + f.halfTargetHeight;
        q.firstColumn = dxFrom + f.halfTargetWidth;
        q.endColumn = dxEnd + f.halfTargetWidth;
    }
    return q;
}

// How a quarter turn (±90) reads the overlay: window pixel (i, firstColumn + k) reads overlay
// column Wo div 2 + sine × dy and overlay row Ho div 2 - sine × dx, that is picture row
// py0 + sine × k.
struct ColumnReader {
    const std::uint32_t* pixels;
    std::int64_t overlayWidth;
    std::int64_t py0;
    std::int64_t halfOverlayWidth, halfTargetHeight;
    int sine;
    std::int64_t Column(std::int64_t i) const { return halfOverlayWidth + sine * (i - halfTargetHeight); }
    const std::uint32_t* Row(std::int64_t k) const { return pixels + (py0 + sine * k) * overlayWidth; }
};

// Strips of target rows are done from left to right: the target is read and written along its
// rows, and blocks of the overlay are turned in registers. An overlay cache line serves a few
// strips in a row while it is still in the cache. The processor does not foresee reads spread over
// so many rows, so the overlay rows a little ahead, and the target pixels a little to the right,
// are asked for early; without that a strip waits for memory at every step.
constexpr std::int64_t RowsAhead = 128, TargetAhead = 64;

#if JIGSAW_OVERLAY_AVX2
// Strips of 8 × Blocks rows, from window row i on; returns the first row not done.
template <int Blocks>
WITH_AVX2 std::int64_t QuarterStrips8(const Frame& f, const QuarterTurn& q, const ColumnReader& source,
                                      const Picture& under, Picture& out, const Mixing& m, std::int64_t i)
{
    constexpr int Rows = 8 * Blocks;
    Mixing8 v;
    Spread(v, m);
    const std::int64_t count = q.endColumn - q.firstColumn;
    const std::int64_t column = f.x + q.firstColumn;
    for (; i + Rows <= q.endRow; i += Rows) {
        std::uint32_t* outRow[Rows];
        const std::uint32_t* underRow[Rows];
        for (int r = 0; r < Rows; ++r) {
            const int row = f.TargetRow(i + r);
            outRow[r] = out.Row(row) + column;
            underRow[r] = under.Row(row) + column;
        }
        // The leftmost overlay column of each block of eight rows: that of its first row, or of
        // its last.
        std::int64_t left[Blocks];
        for (int g = 0; g < Blocks; ++g)
            left[g] = source.sine > 0 ? source.Column(i + 8 * g) : source.Column(i + 8 * g + 7);
        const std::int64_t first = std::min(left[0], left[Blocks - 1]);
        std::int64_t k = 0;
        for (; k + 8 <= count; k += 8) {
            for (int c = 0; c < 8; ++c)
                if (k + RowsAhead + c < count)
                    _mm_prefetch(reinterpret_cast<const char*>(source.Row(k + RowsAhead + c) + first), _MM_HINT_T0);
            if ((k & 15) == 0 && k + TargetAhead < count)
                for (int r = 0; r < Rows; ++r) {
                    _mm_prefetch(reinterpret_cast<const char*>(underRow[r] + k + TargetAhead), _MM_HINT_T0);
                    _mm_prefetch(reinterpret_cast<const char*>(outRow[r] + k + TargetAhead), _MM_HINT_T0);
                }
            for (int g = 0; g < Blocks; ++g) {
                __m256i a[8];
                for (int c = 0; c < 8; ++c)
                    a[c] = Load8(source.Row(k + c) + left[g]);
                // An 8 x 8 turn: b[n] becomes the overlay column left + n, over the eight rows.
                __m256i t[8], u[8], b[8];
                for (int c = 0; c < 8; c += 2) {
                    t[c] = _mm256_unpacklo_epi32(a[c], a[c + 1]);
                    t[c + 1] = _mm256_unpackhi_epi32(a[c], a[c + 1]);
                }
                for (int c = 0; c < 8; c += 4) {
                    u[c] = _mm256_unpacklo_epi64(t[c], t[c + 2]);
                    u[c + 1] = _mm256_unpackhi_epi64(t[c], t[c + 2]);
                    u[c + 2] = _mm256_unpacklo_epi64(t[c + 1], t[c + 3]);
                    u[c + 3] = _mm256_unpackhi_epi64(t[c + 1], t[c + 3]);
                }
                for (int n = 0; n < 4; ++n) {
                    b[n] = _mm256_permute2x128_si256(u[n], u[n + 4], 0x20);
                    b[n + 4] = _mm256_permute2x128_si256(u[n], u[n + 4], 0x31);
                }
                for (int r = 0; r < 8; ++r)
                    Store8(outRow[8 * g + r] + k, Result8(v, b[source.sine > 0 ? r : 7 - r],
                                                          Load8(underRow[8 * g + r] + k), _mm256_setzero_si256()));
            }
        }
        for (; k < count; ++k)
            for (int r = 0; r < Rows; ++r)
                outRow[r][k] = m.Result(false, source.Row(k)[source.Column(i + r)], underRow[r][k]);
    }
    return i;
}
#endif

void DrawQuarterTurn(const Frame& f, const QuarterTurn& q, const Picture& overlay, const Picture& under,
                     Picture& out, const Mixing& m)
{
    const std::int64_t count = q.endColumn - q.firstColumn;
    const std::int64_t dx0 = q.firstColumn - f.halfTargetWidth;
    const std::int64_t column = f.x + q.firstColumn;
    if (q.cosine != 0) {
        // Along the overlay's rows, forward or backward.
        for (std::int64_t i = q.firstRow; i < q.endRow; ++i) {
            const std::int64_t dy = i - f.halfTargetHeight;
            const int row = f.TargetRow(i);
            const std::uint32_t* source = overlay.Row(f.OverlayRow(f.halfOverlayHeight + q.cosine * dy)) +
                                          (f.halfOverlayWidth + q.cosine * dx0);
            if (q.cosine > 0)
                MixRun<1>(out.Row(row) + column, under.Row(row) + column, int(count), m, source);
            else
                MixRun<-1>(out.Row(row) + column, under.Row(row) + column, int(count), m, source);
        }
        return;
    }
    // Down or up the overlay's columns.
    const ColumnReader source{overlay.Pixels(), f.overlayWidth, f.OverlayRow(f.halfOverlayHeight - q.sine * dx0),
                              f.halfOverlayWidth, f.halfTargetHeight, q.sine};
    std::int64_t i = q.firstRow;
#if JIGSAW_OVERLAY_AVX2
    if (HasAvx2())
        i = QuarterStrips8<1>(f, q, source, under, out, m, i);
#endif
#ifdef __SSE2__
    // Strips of four rows.
    for (; i + 4 <= q.endRow; i += 4) {
        std::uint32_t* outRow[4];
        const std::uint32_t* underRow[4];
        for (int r = 0; r < 4; ++r) {
            const int row = f.TargetRow(i + r);
            outRow[r] = out.Row(row) + column;
            underRow[r] = under.Row(row) + column;
        }
        const std::int64_t left = q.sine > 0 ? source.Column(i) : source.Column(i + 3);
        std::int64_t k = 0;
        for (; k + 4 <= count; k += 4) {
            __m128i a[4];
            for (int c = 0; c < 4; ++c) {
                a[c] = Load(source.Row(k + c) + left);
                if (k + RowsAhead + c < count)
                    _mm_prefetch(reinterpret_cast<const char*>(source.Row(k + RowsAhead + c) + left), _MM_HINT_T0);
            }
            if ((k & 15) == 0 && k + TargetAhead < count)
                for (int r = 0; r < 4; ++r) {
                    _mm_prefetch(reinterpret_cast<const char*>(underRow[r] + k + TargetAhead), _MM_HINT_T0);
                    _mm_prefetch(reinterpret_cast<const char*>(outRow[r] + k + TargetAhead), _MM_HINT_T0);
                }
            // A 4 x 4 turn: b[n] becomes the overlay column left + n, over the four rows.
            const __m128i t0 = _mm_unpacklo_epi32(a[0], a[1]), t1 = _mm_unpacklo_epi32(a[2], a[3]);
            const __m128i t2 = _mm_unpackhi_epi32(a[0], a[1]), t3 = _mm_unpackhi_epi32(a[2], a[3]);
            const __m128i b[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1), _mm_unpacklo_epi64(t2, t3),
                                  _mm_unpackhi_epi64(t2, t3)};
            for (int r = 0; r < 4; ++r)
                Store(outRow[r] + k,
                      m.Result(b[q.sine > 0 ? r : 3 - r], Load(underRow[r] + k), _mm_setzero_si128()));
        }
        for (; k < count; ++k)
            for (int r = 0; r < 4; ++r)
                outRow[r][k] = m.Result(false, source.Row(k)[source.Column(i + r)], underRow[r][k]);
    }
#endif
    for (; i < q.endRow; ++i) {
        const int row = f.TargetRow(i);
        std::uint32_t* target = out.Row(row) + column;
        const std::uint32_t* base = under.Row(row) + column;
        const std::int64_t sx = source.Column(i);
        for (std::int64_t k = 0; k < count; ++k)
            target[k] = m.Result(false, source.Row(k)[sx], base[k]);
    }
}

// ---------------------------------------------------------------------------------------------
// Any other angle.
//
// The definition's sums are fl(fl(dx × cos) + fl(dy × sin)) and fl(fl(dy × cos) - fl(dx × sin)),
// fl rounding to extended precision. The products with dx are the same in every row and those with
// dy the same in every column, so each is worked out once, as defined, and kept in 32.32 fixed
// point (rounded to the nearest 2^-32). A pixel's sum is then one addition, within 1 unit (2^-32) of
// the sum of the two products; the definition's rounding of that sum adds less than 1/16 unit, as
// the sums stay below 2^28. A fixed-point sum more than Guard units away from every whole number
// therefore truncates to the definition's number; closer ones are evaluated as defined.

constexpr std::uint32_t Guard = 4;

struct Fixed {
    std::int32_t whole;      // floor
    std::uint32_t fraction;  // in units of 2^-32
};

Fixed ToFixed(long double value)
{
    const std::int64_t units = static_cast<std::int64_t>(std::nearbyint(value * 4294967296.0L));
    return {static_cast<std::int32_t>(units >> 32), static_cast<std::uint32_t>(units)};
}

// One row segment of a turned overlay: the column terms from its first column on, the row terms,
// and where its pixels come from and go.
struct SegmentJob {
    const std::int32_t* uWhole;
    const std::uint32_t* uFraction;
    const std::int32_t* vWhole;
    const std::uint32_t* vFraction;
    Fixed rowU, rowV;
    std::int32_t halfOverlayWidth, halfOverlayHeight, overlayWidth, overlayHeight;
    std::int32_t bottomRow;     // (Ho - 1) × Wo: the index of the overlay's bottom row
    std::int32_t prefetchStep;  // how far the overlay pixel of a column moves a few rows on
    const std::uint32_t* pixels;
    std::uint32_t lastPixel;
    const std::uint32_t* base;
    std::uint32_t* target;
    int count;
    const Mixing* mixing;
};

// The vector kernels below do pixels k, k + 1, ... of a segment in groups for as long as no sum of
// a group lies near a whole number, and return where they stopped; the caller does the next pixel
// the long way. Within a group, for each pixel: the two sums (fraction and carry, then the whole
// part, which is the floor), truncation toward zero (one more than the floor below zero), the
// overlay index (Ho - 1 - sy) × Wo + sx, the overlay pixel where that lies inside the overlay,
// and the mixed result. Pixel indices fit in 32 bits, as a picture has at most 2^28 pixels.

#ifdef __SSE2__
int Sse2Pixels(const SegmentJob& job, int k)
{
    const Mixing& m = *job.mixing;
    const __m128i flip = _mm_set1_epi32(INT32_MIN);
    const __m128i uRowFraction = _mm_set1_epi32(std::int32_t(job.rowU.fraction));
    const __m128i uRowFractionFlipped = _mm_xor_si128(uRowFraction, flip);
    const __m128i uRowWhole = _mm_set1_epi32(job.rowU.whole);
    const __m128i vRowFraction = _mm_set1_epi32(std::int32_t(job.rowV.fraction));
    const __m128i vRowFractionFlipped = _mm_xor_si128(vRowFraction, flip);
    const __m128i vRowWhole = _mm_set1_epi32(job.rowV.whole);
    const __m128i guard = _mm_set1_epi32(std::int32_t(Guard));
    const __m128i twoGuardsFlipped = _mm_xor_si128(_mm_set1_epi32(std::int32_t(2 * Guard)), flip);
    const __m128i halfWidth = _mm_set1_epi32(job.halfOverlayWidth);
    const __m128i halfHeight = _mm_set1_epi32(job.halfOverlayHeight);
    const __m128i widthFlipped = _mm_xor_si128(_mm_set1_epi32(job.overlayWidth), flip);
    const __m128i heightFlipped = _mm_xor_si128(_mm_set1_epi32(job.overlayHeight), flip);
    const __m128i width = _mm_set1_epi32(job.overlayWidth);
    const __m128i bottomRow = _mm_set1_epi32(job.bottomRow);
    const __m128i prefetchStep = _mm_set1_epi32(job.prefetchStep);
    const auto load = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
    alignas(16) std::uint32_t index[4], ahead[4];
    for (; k + 4 <= job.count; k += 4) {
        const __m128i uFraction = _mm_add_epi32(load(job.uFraction + k), uRowFraction);
        const __m128i vFraction = _mm_add_epi32(load(job.vFraction + k), vRowFraction);
        const __m128i near = _mm_or_si128(
            _mm_cmpgt_epi32(twoGuardsFlipped, _mm_xor_si128(_mm_add_epi32(uFraction, guard), flip)),
            _mm_cmpgt_epi32(twoGuardsFlipped, _mm_xor_si128(_mm_add_epi32(vFraction, guard), flip)));
        if (_mm_movemask_epi8(near) != 0)
            return k;
        const __m128i uCarry = _mm_cmpgt_epi32(uRowFractionFlipped, _mm_xor_si128(uFraction, flip));
        const __m128i uFloor = _mm_sub_epi32(_mm_add_epi32(load(job.uWhole + k), uRowWhole), uCarry);
        const __m128i vCarry = _mm_cmpgt_epi32(vRowFractionFlipped, _mm_xor_si128(vFraction, flip));
        const __m128i vFloor = _mm_sub_epi32(_mm_add_epi32(load(job.vWhole + k), vRowWhole), vCarry);
        const __m128i sx = _mm_add_epi32(halfWidth, _mm_sub_epi32(uFloor, _mm_srai_epi32(uFloor, 31)));
        const __m128i sy = _mm_add_epi32(halfHeight, _mm_sub_epi32(vFloor, _mm_srai_epi32(vFloor, 31)));
        const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(widthFlipped, _mm_xor_si128(sx, flip)),
                                             _mm_cmpgt_epi32(heightFlipped, _mm_xor_si128(sy, flip)));
        // sy × Wo in 32-bit lanes, from the two 64-bit products that SSE2 offers.
        const __m128i even = _mm_mul_epu32(sy, width);
        const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(sy, 32), width);
        const __m128i rows = _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                                                _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
        const __m128i found = _mm_and_si128(inside, _mm_sub_epi32(_mm_add_epi32(bottomRow, sx), rows));
        Store(index, found);
        // The same columns a few rows on read about these pixels moved by a fixed amount: asking
        // for those lines now hides the wait for memory when that row comes. The pixels of a group
        // lie close together; one request per four pixels is enough.
        Store(ahead, _mm_add_epi32(found, prefetchStep));
        _mm_prefetch(reinterpret_cast<const char*>(job.pixels + std::min(ahead[0], job.lastPixel)), _MM_HINT_T0);
        const __m128i source = _mm_setr_epi32(std::int32_t(job.pixels[index[0]]), std::int32_t(job.pixels[index[1]]),
                                              std::int32_t(job.pixels[index[2]]), std::int32_t(job.pixels[index[3]]));
        Store(job.target + k, m.Result(source, load(job.base + k), _mm_xor_si128(inside, _mm_set1_epi32(-1))));
    }
    return k;
}
#endif

#if JIGSAW_OVERLAY_AVX2
WITH_AVX2 int Avx2Pixels(const SegmentJob& job, int k)
{
    const __m256i flip = _mm256_set1_epi32(INT32_MIN);
    const __m256i uRowFraction = _mm256_set1_epi32(std::int32_t(job.rowU.fraction));
    const __m256i uRowFractionFlipped = _mm256_xor_si256(uRowFraction, flip);
    const __m256i uRowWhole = _mm256_set1_epi32(job.rowU.whole);
    const __m256i vRowFraction = _mm256_set1_epi32(std::int32_t(job.rowV.fraction));
    const __m256i vRowFractionFlipped = _mm256_xor_si256(vRowFraction, flip);
    const __m256i vRowWhole = _mm256_set1_epi32(job.rowV.whole);
    const __m256i guard = _mm256_set1_epi32(std::int32_t(Guard));
    const __m256i twoGuardsFlipped = _mm256_xor_si256(_mm256_set1_epi32(std::int32_t(2 * Guard)), flip);
    const __m256i halfWidth = _mm256_set1_epi32(job.halfOverlayWidth);
    const __m256i halfHeight = _mm256_set1_epi32(job.halfOverlayHeight);
    const __m256i widthFlipped = _mm256_xor_si256(_mm256_set1_epi32(job.overlayWidth), flip);
    const __m256i heightFlipped = _mm256_xor_si256(_mm256_set1_epi32(job.overlayHeight), flip);
    const __m256i width = _mm256_set1_epi32(job.overlayWidth);
    const __m256i bottomRow = _mm256_set1_epi32(job.bottomRow);
    const __m256i prefetchStep = _mm256_set1_epi32(job.prefetchStep);
    const __m256i zero = _mm256_setzero_si256();
    Mixing8 mixing;
    Spread(mixing, *job.mixing);
    alignas(32) std::uint32_t ahead[8];
    for (; k + 8 <= job.count; k += 8) {
        const __m256i uFraction = _mm256_add_epi32(Load8(job.uFraction + k), uRowFraction);
        const __m256i vFraction = _mm256_add_epi32(Load8(job.vFraction + k), vRowFraction);
        const __m256i near = _mm256_or_si256(
            _mm256_cmpgt_epi32(twoGuardsFlipped, _mm256_xor_si256(_mm256_add_epi32(uFraction, guard), flip)),
            _mm256_cmpgt_epi32(twoGuardsFlipped, _mm256_xor_si256(_mm256_add_epi32(vFraction, guard), flip)));
        if (!_mm256_testz_si256(near, near))
            return k;
        const __m256i uCarry = _mm256_cmpgt_epi32(uRowFractionFlipped, _mm256_xor_si256(uFraction, flip));
        const __m256i uFloor = _mm256_sub_epi32(_mm256_add_epi32(Load8(job.uWhole + k), uRowWhole), uCarry);
        const __m256i vCarry = _mm256_cmpgt_epi32(vRowFractionFlipped, _mm256_xor_si256(vFraction, flip));
        const __m256i vFloor = _mm256_sub_epi32(_mm256_add_epi32(Load8(job.vWhole + k), vRowWhole), vCarry);
        const __m256i sx = _mm256_add_epi32(halfWidth, _mm256_sub_epi32(uFloor, _mm256_srai_epi32(uFloor, 31)));
        const __m256i sy = _mm256_add_epi32(halfHeight, _mm256_sub_epi32(vFloor, _mm256_srai_epi32(vFloor, 31)));
        const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(widthFlipped, _mm256_xor_si256(sx, flip)),
                                                _mm256_cmpgt_epi32(heightFlipped, _mm256_xor_si256(sy, flip)));
        const __m256i found = _mm256_and_si256(
            inside, _mm256_sub_epi32(_mm256_add_epi32(bottomRow, sx), _mm256_mullo_epi32(sy, width)));
        _mm256_store_si256(reinterpret_cast<__m256i*>(ahead), _mm256_add_epi32(found, prefetchStep));
        for (int n = 0; n < 8; n += 4)
            _mm_prefetch(reinterpret_cast<const char*>(job.pixels + std::min(ahead[n], job.lastPixel)), _MM_HINT_T0);
        const __m256i source = _mm256_mask_i32gather_epi32(zero, reinterpret_cast<const int*>(job.pixels), found,
                                                           inside, 4);
        Store8(job.target + k, Result8(mixing, source, Load8(job.base + k), _mm256_xor_si256(inside, _mm256_set1_epi32(-1))));
    }
    return k;
}
#endif

class TurnedDrawing {
public:
    TurnedDrawing(const Frame& f, Turn turn) : f_(f), turn_(turn)
    {
        // Only a shortcut: a window row is searched for the overlay in a range of columns that
        // holds every column reaching it, with two columns to spare on each side.
        spans_.resize(std::size_t(std::max<std::int64_t>(0, f.endRow - f.firstRow)));
        std::int64_t tableFrom = f.endColumn, tableEnd = f.firstColumn;
        const double uLow = double(-f.halfOverlayWidth - 1), uHigh = double(f.overlayWidth - f.halfOverlayWidth);
        const double vLow = double(-f.halfOverlayHeight - 1), vHigh = double(f.overlayHeight - f.halfOverlayHeight);
        for (std::int64_t i = f.firstRow; i < f.endRow; ++i) {
            const std::int64_t dy = i - f.halfTargetHeight;
            double from = double(f.firstColumn - f.halfTargetWidth);
            double to = double(f.endColumn - 1 - f.halfTargetWidth);
            // trunc(u) lies in [-(Wo div 2), Wo - 1 - Wo div 2] exactly when u lies in (uLow, uHigh).
            Narrow(turn.cosine, dy * turn.sine, uLow, uHigh, from, to);
            Narrow(-turn.sine, dy * turn.cosine, vLow, vHigh, from, to);
            rowU_.push_back(ToFixed(static_cast<long double>(dy) * turn.sine));
            rowV_.push_back(ToFixed(static_cast<long double>(dy) * turn.cosine));
            ColumnSpan& span = spans_[std::size_t(i - f.firstRow)];
            if (from > to)
                continue;
            span.from = std::max(f.firstColumn, std::int64_t(std::ceil(from)) + f.halfTargetWidth);
            span.end = std::min(f.endColumn, std::int64_t(std::floor(to)) + 1 + f.halfTargetWidth);
            if (span.from >= span.end) {
                span = {};
                continue;
            }
            tableFrom = std::min(tableFrom, span.from);
            tableEnd = std::max(tableEnd, span.end);
        }
        tableFrom_ = tableFrom;
        // One row on, the overlay pixel of a column moves by sin columns and cos rows up.
        constexpr int PrefetchRows = 3;
        prefetchStep_ = std::int32_t(std::lround(double(PrefetchRows * turn.sine)) -
                                     std::lround(double(PrefetchRows * turn.cosine)) * f.overlayWidth);
        // The column terms.
        const std::size_t columns = std::size_t(std::max<std::int64_t>(0, tableEnd - tableFrom));
        uWhole_.resize(columns), uFraction_.resize(columns), vWhole_.resize(columns), vFraction_.resize(columns);
        for (std::size_t t = 0; t < columns; ++t) {
            const std::int64_t dx = tableFrom + std::int64_t(t) - f.halfTargetWidth;
            const Fixed u = ToFixed(static_cast<long double>(dx) * turn.cosine);
            const Fixed v = ToFixed(static_cast<long double>(-dx) * turn.sine);
            uWhole_[t] = u.whole, uFraction_[t] = u.fraction, vWhole_[t] = v.whole, vFraction_[t] = v.fraction;
        }
    }

    // Target columns written in window row i.
    Span RowSpan(std::int64_t i) const
    {
        const ColumnSpan& s = spans_[std::size_t(i - f_.firstRow)];
        if (s.from >= s.end)
            return {};
        return {int(f_.x + s.from), int(f_.x + s.end)};
    }

    void Draw(const Picture& overlay, const Picture& under, Picture& out, const Mixing& m) const
    {
        // Tiles a few hundred columns wide keep the overlay pixels of one row segment in the cache
        // for the next row, whatever the angle.
        constexpr std::int64_t TileRows = 64, TileColumns = 256;
        for (std::int64_t i0 = f_.firstRow; i0 < f_.endRow; i0 += TileRows) {
            const std::int64_t iEnd = std::min(f_.endRow, i0 + TileRows);
            std::int64_t from = f_.endColumn, end = f_.firstColumn;
            for (std::int64_t i = i0; i < iEnd; ++i) {
                const ColumnSpan& s = spans_[std::size_t(i - f_.firstRow)];
                if (s.from < s.end)
                    from = std::min(from, s.from), end = std::max(end, s.end);
            }
            for (std::int64_t j0 = from; j0 < end; j0 += TileColumns)
                for (std::int64_t i = i0; i < iEnd; ++i) {
                    const ColumnSpan& s = spans_[std::size_t(i - f_.firstRow)];
                    const std::int64_t a = std::max(s.from, j0), b = std::min(s.end, j0 + TileColumns);
#ifdef __SSE2__
                    // The target's next row lies far away: its pixels are asked for early.
                    if (i + 1 < iEnd) {
                        const int next = f_.TargetRow(i + 1);
                        for (std::int64_t j = a; j < b; j += 16) {
                            _mm_prefetch(reinterpret_cast<const char*>(under.Row(next) + (f_.x + j)), _MM_HINT_T0);
                            _mm_prefetch(reinterpret_cast<const char*>(out.Row(next) + (f_.x + j)), _MM_HINT_T0);
                        }
                    }
#endif
                    if (a < b)
                        DrawSegment(overlay, under, out, m, i, a, int(b - a));
                }
        }
    }

private:
    struct ColumnSpan {
        std::int64_t from = 0, end = 0;  // window columns
    };

    static void Narrow(long double a, long double b, double low, double high, double& from, double& to)
    {
        // The dx for which a × dx + b can lie in (low, high); a slope too flat to solve for leaves
        // the range as it is.
        const double slope = static_cast<double>(a);
        if (std::abs(slope) < 1e-6)
            return;
        double first = (low - static_cast<double>(b)) / slope;
        double last = (high - static_cast<double>(b)) / slope;
        if (first > last)
            std::swap(first, last);
        from = std::max(from, first - 2);
        to = std::min(to, last + 2);
    }

    // The overlay pixel index (from the picture's top-left) read by window pixel (j, i), given the
    // fixed-point sums of that pixel; -1 when it lies outside the overlay.
    std::int64_t SourceIndex(std::int64_t j, std::int64_t i, std::int64_t u, std::int64_t v) const
    {
        std::int64_t su, sv;
        if (NearWhole(u) || NearWhole(v)) [[unlikely]] {
            const std::int64_t dx = j - f_.halfTargetWidth, dy = i - f_.halfTargetHeight;
            su = TruncatedSum(dx, turn_.cosine, dy, turn_.sine);
            sv = TruncatedSum(dy, turn_.cosine, -dx, turn_.sine);
        } else {
            su = (u >> 32) + static_cast<std::int64_t>(static_cast<std::uint64_t>(u) >> 63);
            sv = (v >> 32) + static_cast<std::int64_t>(static_cast<std::uint64_t>(v) >> 63);
        }
        const std::int64_t sx = f_.halfOverlayWidth + su, sy = f_.halfOverlayHeight + sv;
        if (static_cast<std::uint64_t>(sx) >= std::uint64_t(f_.overlayWidth) ||
            static_cast<std::uint64_t>(sy) >= std::uint64_t(f_.overlayHeight))
            return -1;
        return std::int64_t(f_.OverlayRow(sy)) * f_.overlayWidth + sx;
    }

    static bool NearWhole(std::int64_t fixed)
    {
        return static_cast<std::uint32_t>(static_cast<std::uint32_t>(fixed) + Guard) < 2 * Guard;
    }

    static std::int64_t Join(Fixed value) { return value.whole * std::int64_t(4294967296) + value.fraction; }

    void DrawSegment(const Picture& overlay, const Picture& under, Picture& out, const Mixing& m, std::int64_t i,
                     std::int64_t j0, int count) const
    {
        const int row = f_.TargetRow(i);
        const std::size_t t0 = std::size_t(j0 - tableFrom_);
        SegmentJob job;
        job.uWhole = &uWhole_[t0], job.uFraction = &uFraction_[t0];
        job.vWhole = &vWhole_[t0], job.vFraction = &vFraction_[t0];
        job.rowU = rowU_[std::size_t(i - f_.firstRow)], job.rowV = rowV_[std::size_t(i - f_.firstRow)];
        job.halfOverlayWidth = std::int32_t(f_.halfOverlayWidth), job.halfOverlayHeight = std::int32_t(f_.halfOverlayHeight);
        job.overlayWidth = f_.overlayWidth, job.overlayHeight = f_.overlayHeight;
        job.bottomRow = (f_.overlayHeight - 1) * f_.overlayWidth;
        job.prefetchStep = prefetchStep_;
        job.pixels = overlay.Pixels(), job.lastPixel = std::uint32_t(overlay.PixelCount() - 1);
        job.base = under.Row(row) + (f_.x + j0), job.target = out.Row(row) + (f_.x + j0);
        job.count = count;
        job.mixing = &m;

        int k = 0;
        while (true) {
#if JIGSAW_OVERLAY_AVX2
            if (HasAvx2())
                k = Avx2Pixels(job, k);
#endif
#ifdef __SSE2__
            k = Sse2Pixels(job, k);
#endif
            if (k >= count)
                break;
            // One pixel the long way: a sum near a whole number, or one of the last few pixels.
            const std::int64_t s = SourceIndex(j0 + k, i, Join(job.rowU) + Join(Table(t0 + std::size_t(k), true)),
                                               Join(job.rowV) + Join(Table(t0 + std::size_t(k), false)));
            job.target[k] = m.Result(s < 0, s < 0 ? 0 : job.pixels[s], job.base[k]);
            ++k;
        }
    }

    Fixed Table(std::size_t t, bool u) const
    {
        return u ? Fixed{uWhole_[t], uFraction_[t]} : Fixed{vWhole_[t], vFraction_[t]};
    }

    const Frame& f_;
    Turn turn_;
    std::vector<ColumnSpan> spans_;  // per window row from f_.firstRow
    std::vector<Fixed> rowU_, rowV_;  // the row terms dy × sin and dy × cos, per window row
    std::int64_t tableFrom_ = 0;     // the window column of table entry 0
    std::int32_t prefetchStep_ = 0;  // how far the overlay pixel of a column moves a few rows on
    std::vector<std::int32_t> uWhole_, vWhole_;
    std::vector<std::uint32_t> uFraction_, vFraction_;
};

// ---------------------------------------------------------------------------------------------

int ExactUnit(long double value)
{
    return value == 1 ? 1 : value == -1 ? -1 : value == 0 ? 0 : 2;
}

void CheckSettings(const OverlaySettings& settings)
{
    if (settings.angle < -180 || settings.angle > 180)
        throw std::invalid_argument("An overlay is turned by -180 to 180 degrees, not " +
                                    std::to_string(settings.angle) + ".");
    if (settings.blend < 0 || settings.blend > 100)
        throw std::invalid_argument("An overlay is blended with a percentage from 0 to 100, not " +
                                    std::to_string(settings.blend) + ".");
}

// Draws the overlay over `under` into `out` (both of the target's size; they may be one picture).
// When `copyRest` is set, every other pixel of `out` is copied from `under`, so that `out` is
// written exactly once.
void Draw(const Picture& overlay, const Picture& under, Picture& out, const OverlaySettings& settings, bool copyRest)
{
    const int width = under.Width(), height = under.Height();
    const Frame frame(overlay, width, height, settings);
    const Mixing mixing(settings);
    const bool nothingDrawn = settings.blend == 100 || frame.firstRow >= frame.endRow ||
                              frame.firstColumn >= frame.endColumn;  // with blend 100 the base stays

    // Target columns written in each target row, for the copy of the rest.
    std::vector<Span> written(copyRest ? std::size_t(height) : 0);
    const auto copyTheRest = [&] {
        for (int y = 0; y < height; ++y) {
            const Span s = written[std::size_t(y)];
            std::memcpy(out.Row(y), under.Row(y), std::size_t(s.from) * 4);
            std::memcpy(out.Row(y) + s.end, under.Row(y) + s.end, std::size_t(width - s.end) * 4);
        }
    };

    if (nothingDrawn) {
        if (copyRest)
            copyTheRest();
        return;
    }
    const Turn turn = TurnOf(settings.angle);
    const int cosine = ExactUnit(turn.cosine), sine = ExactUnit(turn.sine);
    if (cosine != 2 && sine != 2 && (cosine == 0) != (sine == 0)) {
        const QuarterTurn quarter = PlanQuarterTurn(frame, cosine, sine);
        if (copyRest) {
            for (std::int64_t i = quarter.firstRow; i < quarter.endRow; ++i)
                written[std::size_t(frame.TargetRow(i))] = {int(frame.x + quarter.firstColumn),
                                                            int(frame.x + quarter.endColumn)};
            copyTheRest();
        }
        DrawQuarterTurn(frame, quarter, overlay, under, out, mixing);
        return;
    }
    const TurnedDrawing turned(frame, turn);
    if (copyRest) {
        for (std::int64_t i = frame.firstRow; i < frame.endRow; ++i)
            written[std::size_t(frame.TargetRow(i))] = turned.RowSpan(i);
        copyTheRest();
    }
    turned.Draw(overlay, under, out, mixing);
}

}  // namespace

void BlendRotatedOverlay(const Picture& overlay, Picture& target, const OverlaySettings& settings)
{
    CheckSettings(settings);
    if (&overlay == &target) {
        const Picture overlayCopy = overlay;  // the target's pixels change while the overlay is read
        Draw(overlayCopy, target, target, settings, false);
        return;
    }
    Draw(overlay, target, target, settings, false);
}

void RedrawOverlay(const Picture& base, const Picture& overlay, const OverlaySettings& settings, Picture& result)
{
    CheckSettings(settings);
    if (&result == &base) {
        BlendRotatedOverlay(overlay, result, settings);
        return;
    }
    if (&result == &overlay) {
        const Picture overlayCopy = overlay;
        RedrawOverlay(base, overlayCopy, settings, result);
        return;
    }
    result.SetSizeUninitialized(base.Width(), base.Height());
    Draw(overlay, base, result, settings, true);
}

std::int64_t RotationCanvasSide(int width, int height)
{
    const double diagonal = std::sqrt(double(width) * double(width) + double(height) * double(height));
    return static_cast<std::int64_t>(diagonal) + 1;
}

Picture PictureRotationCanvas(int width, int height, std::uint32_t colour)
{
    const std::int64_t side = RotationCanvasSide(width, height);
    Picture::CheckSize(side, side);
    const int d = static_cast<int>(side);
    Picture canvas = Picture::Uninitialized(d, d);
    for (int y = 0; y < d - 1; ++y) {
        std::uint32_t* row = canvas.Row(y);
        std::fill_n(row, d - 1, colour);
        row[d - 1] = WhitePixel;
    }
    std::fill_n(canvas.Row(d - 1), d, WhitePixel);
    return canvas;
}

#if JIGSAW_OVERLAY_AVX2
#undef WITH_AVX2
#endif
