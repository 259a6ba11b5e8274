#pragma once
// The print preview's arithmetic: the zoom of the preview window, the printed size it reports, the
// margins typed in inches and the rectangle the picture is stretched into on the page.
//
// The picture is printed at its size in the preview, enlarged by the whole-number ratio of the
// printer's resolution to the screen's on each axis: 600 dpi on a 96-dpi screen enlarges six times
// (not 6.25), 300 dpi on a 120-dpi screen twice. A printer coarser than the screen (90 dpi on a
// 96-dpi screen) prints one of its pixels for each pixel of the preview, never none, so the print is
// larger than the preview. Resolutions must be positive; a non-positive one, which neither the
// screen nor a printer reports, raises std::invalid_argument.

#include <string>
#include <string_view>

#include "picture/Picture.h"

// A printer's resolution in pixels per inch, across and down the page.
struct PrinterResolution {
    int xdpi = 0;
    int ydpi = 0;
    friend bool operator==(const PrinterResolution&, const PrinterResolution&) = default;
};

// The zoom scroll bar: positions 5 to 100 in steps of 1, 25 at every showing (100%).
constexpr int PrintZoomMinimum = 5;
constexpr int PrintZoomMaximum = 100;
constexpr int PrintZoomStart = 25;

// A size of the preview window's client area, in screen pixels.
struct PreviewClientSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PreviewClientSize&, const PreviewClientSize&) = default;
};

// "Zoom " + position × 4 + "%": position 25 reads "Zoom 100%", 5 "Zoom 20%", 100 "Zoom 400%".
std::string PrintZoomLabel(int position);

// The client area for a zoom position: the board picture's size × position div 25 on each side, so
// 25 keeps the picture's size, 5 gives a fifth and 100 four times. Positions outside 5 to 100 raise
// std::invalid_argument. The client area holds the top panel and the status bar too, so the picture
// area is that much smaller than the zoomed picture.
PreviewClientSize PrintZoomClientSize(int pictureWidth, int pictureHeight, int position);

// The whole-number enlargement from screen pixels to printer pixels on each axis, at least 1.
struct PrintScale {
    int sx = 0;
    int sy = 0;
    friend bool operator==(const PrintScale&, const PrintScale&) = default;
};
PrintScale PrinterToScreenScale(PrinterResolution printer, int screenDpi);

// What the status bar says when the printer is coarser than the screen on either axis, so that the
// print comes out larger than the preview; empty otherwise.
std::string PrintLargerThanPreviewText(PrinterResolution printer, int screenDpi);

// "xdpi=" + xdpi + "  ydpi=" + ydpi, the status read-out when a print begins.
std::string PrinterResolutionText(PrinterResolution printer);

// A real number in its shortest general decimal form with up to 15 significant digits, with "." as
// the decimal point: 4.78, 3.04, 0.5, 2, 0.333333333333333.
std::string GeneralNumberText(double value);

// The size on paper of a picture area of the preview, in inches: (side × scale) / dpi.
struct PrintedInches {
    double width = 0;
    double height = 0;
};
PrintedInches PrintedSizeInInches(int areaWidth, int areaHeight, PrinterResolution printer, int screenDpi);

// "print size=" + width + "  " + height + "  inches"; a 478 × 304 area on a 600-dpi printer and a
// 96-dpi screen reads "print size=4.78  3.04  inches".
std::string PrintedSizeText(int areaWidth, int areaHeight, PrinterResolution printer, int screenDpi);

// A margin typed in inches, read with "." as the decimal point whatever the locale and held in single
// precision. Blanks around the number are allowed; a text that is not such a number ("", "a.b",
// "1,5", "inf") counts as 0.
float MarginInches(std::string_view text);

// Where the picture goes on the page, in printer pixels from the top-left corner of the printable
// area: it starts at the margins (dpi × inches, the product in single precision, truncated toward
// zero) and covers the picture area enlarged by the printer-to-screen scale. Every figure is held
// within ±PrintPixelLimit, so that a margin like "9e9" still gives whole numbers that add up.
constexpr int PrintPixelLimit = 1 << 29;
PictureRect PrintTargetRectangle(int areaWidth, int areaHeight, float leftInches, float topInches,
                                 PrinterResolution printer, int screenDpi);

// What is said instead of printing when the margins put the picture wholly off the paper, so that
// not one of its pixels would land on the page; empty when some of it lands there. The target is
// PrintTargetRectangle's (from the printable area's corner); printable and the paper's sides are in
// printer pixels, the printable area from the paper's corner.
std::string PictureOffPageText(const PictureRect& target, const PictureRect& printable, int paperWidth,
                               int paperHeight, PrinterResolution printer);

// How much of the picture lands on the paper, in whole percent of its area: 100 when all of it does,
// 0 when none of it does, and otherwise rounded to the nearest percent but never to 0 or 100, so that
// a sliver still counts and a picture cut by a single row is not said to fit. Arguments as for
// PictureOffPageText.
int PicturePercentOnPage(const PictureRect& target, const PictureRect& printable, int paperWidth, int paperHeight);

// The question asked before printing a picture that the page cuts (percent below 100): "Only 3 % of
// the picture fits on the page" and what the rest does; empty when the whole picture fits.
std::string PicturePartlyOffPageQuestion(int percent);

