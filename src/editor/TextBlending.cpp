/*
 * Mixes two pictures pixel by pixel with integer weights, and builds the pictures a text box is
 * drawn on and shown as. BlendPictures works out which rows and columns the two pictures share,
 * keeps the first picture's pixels elsewhere and hands each shared stretch of a row to MixRow.
 * BlendTextBox cuts out the patch beneath the box with PatchUnderBox and blends it over the text
 * picture at offset 0, where both have the same size.
 */
#include "TextBlending.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "picture/Primitives.h"

namespace {

// Mixes `count` pixels: out := ((100 - p) × first + p × second) div 100 per channel.
void MixRow(const std::uint32_t* first, const std::uint32_t* second, std::uint32_t* out, int count, int percentage)
{
    // Shared by both loops: the SSE2 loop leaves i at the first pixel not yet mixed, and the
    // scalar loop does the remaining 0 to 3, or the whole row without SSE2.
    int i = 0;
#ifdef __SSE2__
    // Four pixels at a time in 16-bit lanes: a mixed channel is at most 25500, and x div 100 equals
    // (x × 5243) >> 19 for every x up to 25500.
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeight = _mm_set1_epi16(std::int16_t(100 - percentage));
    const __m128i secondWeight = _mm_set1_epi16(std::int16_t(percentage));
    const __m128i reciprocal = _mm_set1_epi16(5243);
    const __m128i fourthByte = _mm_set1_epi32(std::int32_t(0xFF000000u));
    const auto mix = [&](__m128i f, __m128i s) {
        const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(f, firstWeight), _mm_mullo_epi16(s, secondWeight));
        // The multiplication keeps the upper 16 bits of the product, and the shift by 3 completes
        // the 19. Channels 200 and 100 at 30 percent give the sum 17000, an upper half of 1360,
        // and 1360 >> 3 = 170.
        return _mm_srli_epi16(_mm_mulhi_epu16(sum, reciprocal), 3);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + i));
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + i));
        const __m128i low = mix(_mm_unpacklo_epi8(f, zero), _mm_unpacklo_epi8(s, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(f, zero), _mm_unpackhi_epi8(s, zero));
        // The fourth bytes were mixed like the others; the OR overwrites them. Both inputs are
        // loaded before this store, so out may be the same row as first.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_packus_epi16(low, high), fourthByte));
    }
#endif
    const std::uint32_t firstWeight32 = std::uint32_t(100 - percentage);
    const std::uint32_t secondWeight32 = std::uint32_t(percentage);
    for (; i < count; ++i) {
        const std::uint32_t f = first[i];
        const std::uint32_t s = second[i];
        std::uint32_t pixel = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::uint32_t channel = (firstWeight32 * ((f >> shift) & 0xFF) + secondWeight32 * ((s >> shift) & 0xFF)) / 100;
            pixel |= channel << shift;
        }
        out[i] = pixel;
    }
}

}  // namespace

void BlendPictures(const Picture& first, const Picture& second, Picture& output, int xOffset, int yOffset,
                   int percentage)
{
    if (percentage < 0 || percentage > 100)
        throw std::invalid_argument("Pictures are blended with a percentage from 0 to 100, not " +
                                    std::to_string(percentage) + ".");
    if (&output == &second && (&first != &second || xOffset != 0 || yOffset != 0)) {
        // Writing the output would change pixels of the second picture that are still to be read.
        const Picture secondCopy = second;
        // The copy is a separate object, so the condition above is false in the nested call and
        // the recursion goes one level deep.
        BlendPictures(first, secondCopy, output, xOffset, yOffset, percentage);
        return;
    }
    const int width = first.Width();
    const int height = first.Height();
    if (&output != &first)
        output.SetSizeUninitialized(width, height);
    if (output.IsEmpty())
        return;

    // The part of the first picture that the second covers, [left, right) × [top, bottom).
    const auto covered = [](int offset, int length, int limit, int& from, int& to) {
        // The end is summed in 64 bits because offset + length can exceed an int. With limit 10
        // and length 20, offset -5 gives [0, 10), offset 8 gives [8, 10) and offset 15 the empty
        // [10, 10).
        from = int(std::clamp<std::int64_t>(offset, 0, limit));
        to = int(std::clamp<std::int64_t>(std::int64_t(offset) + length, 0, limit));
    };
    int left, right, top, bottom;
    covered(xOffset, second.Width(), width, left, right);
    covered(yOffset, second.Height(), height, top, bottom);

    const bool inPlace = &output == &first;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = first.Row(y);
        std::uint32_t* out = output.Row(y);
        if (y < top || y >= bottom || left >= right) {
            if (!inPlace)
                std::memcpy(out, in, std::size_t(width) * 4);
            continue;
        }
        if (!inPlace) {
            std::memcpy(out, in, std::size_t(left) * 4);
            std::memcpy(out + right, in + right, std::size_t(width - right) * 4);
        }
        // left - xOffset turns a column of the first picture into one of the second: with xOffset
        // -5, left is 0 and reading starts at column 5.
        MixRow(in + left, second.Row(y - yOffset) + (left - xOffset), out + left, right - left, percentage);
    }
}

Picture PatchUnderBox(const Picture& picture, PictureRect box, std::uint32_t outside)
{
    Picture patch = Picture::Uninitialized(box.width, box.height);
    if (patch.IsEmpty())
        return patch;
    // The fill has to come first: the new memory is uninitialized, and filling after the copy
    // would erase the pixels taken from the picture.
    FillRect(patch, {0, 0, box.width, box.height}, outside);
    CopyRect(picture, box, patch, 0, 0);
    return patch;
}

Picture TextBoxBackground(const Picture& picture, PictureRect box, std::uint32_t colour, bool transparentBackground)
{
    if (transparentBackground)
        return PatchUnderBox(picture, box, colour);
    Picture background = Picture::Uninitialized(box.width, box.height);
    FillRect(background, {0, 0, box.width, box.height}, colour);
    return background;
}

Picture BlendTextBox(const Picture& textPicture, const Picture& picture, int boxLeft, int boxTop, int percentage)
{
    const Picture patch = PatchUnderBox(picture, {boxLeft, boxTop, textPicture.Width(), textPicture.Height()}, WhitePixel);
    Picture shown;
    BlendPictures(textPicture, patch, shown, 0, 0, percentage);
    return shown;
}
