#pragma once
// The pixel arithmetic of the picture editor's text tool. The text itself needs fonts and is drawn by
// the window; these functions make the picture it is drawn on and mix the result with the picture
// beneath, so that the window's painting of the text box is:
//
//     Picture text = TextBoxBackground(displayed, box, colour, TextBackColor == -1);
//     ... draw the text into `text` at (0, 0), letters only ...
//     Picture shown = BlendTextBox(text, displayed, box.left, box.top, blendPercentage);
//
// and a stamp copies `shown` into the picture at (box.left, box.top).
//
// Errors: a percentage outside 0 to 100 raises std::invalid_argument (the blend field keeps its value
// in range, so only a programming error can cause it); a box of negative size raises PictureSizeError.

#include <cstdint>

#include "picture/Picture.h"

// Output := the first picture, in which the second picture, placed with its top-left corner at
// (xOffset, yOffset) of the first, is mixed in with the given percentage (the second picture's
// weight, 0 to 100). Where the two overlap, each of blue, green and red is
// ((100 - percentage) × first + percentage × second) div 100; elsewhere the first picture's pixel is
// kept as it is, all four bytes. Mixed pixels get 0xFF in the fourth byte. The output has the first
// picture's size; it may be either picture itself.
void BlendPictures(const Picture& first, const Picture& second, Picture& output, int xOffset, int yOffset,
                   int percentage);

// A picture of the box's size holding the pixels of `picture` under `box` (picture coordinates); the
// parts of the box outside the picture hold `outside`. An empty box gives an empty picture.
Picture PatchUnderBox(const Picture& picture, PictureRect box, std::uint32_t outside);

// What the text of the text box is drawn on, `colour` being the text colour setting (the shared
// colour dialog's colour). With a transparent background it is the picture under the box, and
// `colour` where the box reaches beyond the picture; with an opaque background it is `colour`
// everywhere, the text's background filling the whole box.
Picture TextBoxBackground(const Picture& picture, PictureRect box, std::uint32_t colour, bool transparentBackground);

// What the text box shows: the text picture (the box's size, text drawn on TextBoxBackground) mixed
// with the bare picture under the box, whose top-left corner is at (boxLeft, boxTop) of `picture`.
// `percentage` is the picture's weight: 0 shows the text picture, 100 the bare picture. Where the
// box reaches beyond the picture, the bare picture counts as white.
Picture BlendTextBox(const Picture& textPicture, const Picture& picture, int boxLeft, int boxTop, int percentage);
