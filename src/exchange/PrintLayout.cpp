/*
 * Works out the figures and sentences of a print from plain numbers, keeping no state between
 * calls. PrinterToScreenScale is the base: the printed size, the target rectangle and the
 * coarse-printer notice all go through it and so share its check of the resolutions. The rectangle
 * from PrintTargetRectangle is meant for PictureOffPageText and PicturePercentOnPage, and the
 * percentage then goes to PicturePartlyOffPageQuestion. Products and sums of pixels are taken in
 * 64 bits or floating point and narrowed to int at the end.
 */
#include "PrintLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace {

// `what` is set between "The" and "resolution", so callers pass a possessive such as "screen's".
// Callers run this before they divide by the value.
void CheckResolution(int dpi, const char* what)
{
    if (dpi <= 0)
        throw std::invalid_argument(std::string("The ") + what + " resolution must be a positive number of dots per inch.");
}

// Printer pixels as inches for a sentence, to a hundredth.
std::string InchesText(std::int64_t pixels, int dpi)
{
    // Rounding comes before formatting, so no long tail of digits shows: 4960 pixels at 600 dpi
    // are 8.2666... inches and read 8.27.
    return GeneralNumberText(std::round(double(pixels) * 100 / dpi) / 100);
}

int HeldWithinLimit(std::int64_t pixels)
{
    return int(std::clamp<std::int64_t>(pixels, -PrintPixelLimit, PrintPixelLimit));
}

// dpi × inches in single precision, truncated toward zero. A float beyond the limit is held there
// before it becomes a whole number, which it could not be otherwise.
int MarginOffset(int dpi, float inches)
{
    // The product may become infinite for a huge margin. The negated test below catches that, and
    // NaN too, which fails every comparison and ends at the positive limit.
    const float product = float(dpi) * inches;
    if (!(std::fabs(product) < float(PrintPixelLimit)))
        return product < 0 ? -PrintPixelLimit : PrintPixelLimit;
    // 300 dpi × 0.3125 inches is 93.75 and gives 93; the same margin below zero gives -93.
    return int(product);
}

}  // namespace

std::string PrintZoomLabel(int position)
{
    return "Zoom " + std::to_string(position * 4) + "%";
}

// Multiplies before dividing, since position / 25 alone would be 0 for every position under 25.
// Fractions are dropped: a side of 333 at position 5 is 1665 / 25, so 66.
PreviewClientSize PrintZoomClientSize(int pictureWidth, int pictureHeight, int position)
{
    if (position < PrintZoomMinimum || position > PrintZoomMaximum)
        throw std::invalid_argument("The zoom position must lie between 5 and 100.");
    // In 64 bits: the longest side a picture may have, times 100, does not fit in an int.
    return {int(std::int64_t(pictureWidth) * position / PrintZoomStart),
            int(std::int64_t(pictureHeight) * position / PrintZoomStart)};
}

PrintScale PrinterToScreenScale(PrinterResolution printer, int screenDpi)
{
    CheckResolution(printer.xdpi, "printer's horizontal");
    CheckResolution(printer.ydpi, "printer's vertical");
    CheckResolution(screenDpi, "screen's");
    return {std::max(1, printer.xdpi / screenDpi), std::max(1, printer.ydpi / screenDpi)};
}

std::string PrintLargerThanPreviewText(PrinterResolution printer, int screenDpi)
{
    // The scale itself cannot answer the question, as 90 and 100 dpi on a 96-dpi screen both give
    // 1; the raw resolutions are compared instead.
    PrinterToScreenScale(printer, screenDpi);  // checks the resolutions
    if (printer.xdpi >= screenDpi && printer.ydpi >= screenDpi)
        return {};
    const std::string dpi = printer.xdpi == printer.ydpi
                                ? std::to_string(printer.xdpi)
                                : std::to_string(printer.xdpi) + " x " + std::to_string(printer.ydpi);
    return "The print is larger than the preview: the printer's " + dpi + " dpi are fewer than the screen's " +
           std::to_string(screenDpi) + ".";
}

std::string PrinterResolutionText(PrinterResolution printer)
{
    return "xdpi=" + std::to_string(printer.xdpi) + "  ydpi=" + std::to_string(printer.ydpi);
}

std::string GeneralNumberText(double value)
{
    // Fifteen digits with sign, point and exponent stay well under 40 characters, so the
    // conversion cannot run out of room. It writes no terminating zero, hence the string is built
    // up to result.ptr.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return std::string(text, result.ptr);
}

PrintedInches PrintedSizeInInches(int areaWidth, int areaHeight, PrinterResolution printer, int screenDpi)
{
    // For 478 pixels at 600 dpi on a 96-dpi screen: 478 × 6 = 2868, and 2868 / 600 = 4.78. The
    // product stays whole, so only the division rounds.
    const PrintScale scale = PrinterToScreenScale(printer, screenDpi);
    return {double(std::int64_t(areaWidth) * scale.sx) / printer.xdpi,
            double(std::int64_t(areaHeight) * scale.sy) / printer.ydpi};
}

std::string PrintedSizeText(int areaWidth, int areaHeight, PrinterResolution printer, int screenDpi)
{
    const PrintedInches inches = PrintedSizeInInches(areaWidth, areaHeight, printer, screenDpi);
    return "print size=" + GeneralNumberText(inches.width) + "  " + GeneralNumberText(inches.height) + "  inches";
}

float MarginInches(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus sign but not a plus sign.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    float inches = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), inches, std::chars_format::general);
    // The number must use up the whole text: "1,5" stops at the comma and gives 0. "1e99" is out
    // of range for a float, and "inf" and "nan" parse but are not finite, so these give 0 as well.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(inches))
        return 0;
    return inches;
}

PictureRect PrintTargetRectangle(int areaWidth, int areaHeight, float leftInches, float topInches,
                                 PrinterResolution printer, int screenDpi)
{
    const PrintScale scale = PrinterToScreenScale(printer, screenDpi);
    // With half-inch margins, a 478 × 304 area at 600 dpi on a 96-dpi screen gives left 300, top
    // 300, width 2868, height 1824. A negative margin starts the picture before the printable
    // area.
    return {MarginOffset(printer.xdpi, leftInches), MarginOffset(printer.ydpi, topInches),
            HeldWithinLimit(std::int64_t(areaWidth) * scale.sx), HeldWithinLimit(std::int64_t(areaHeight) * scale.sy)};
}

std::string PictureOffPageText(const PictureRect& target, const PictureRect& printable, int paperWidth,
                               int paperHeight, PrinterResolution printer)
{
    CheckResolution(printer.xdpi, "printer's horizontal");
    CheckResolution(printer.ydpi, "printer's vertical");
    // On the paper, from its top-left corner.
    const std::int64_t left = std::int64_t(printable.left) + target.left;
    const std::int64_t top = std::int64_t(printable.top) + target.top;
    const std::int64_t right = left + target.width;
    const std::int64_t bottom = top + target.height;
    // Right and bottom lie one past the last pixel, so a right of 0 is already off the page. The
    // first case that holds is the only one told. At 600 dpi, a left of 5100 on paper 4960 wide
    // reads "start 8.5 inches from the left edge of a page 8.27 inches wide".
    std::string where;
    if (left >= paperWidth)
        where = "start " + InchesText(left, printer.xdpi) + " inches from the left edge of a page " +
                InchesText(paperWidth, printer.xdpi) + " inches wide";
    else if (top >= paperHeight)
        where = "start " + InchesText(top, printer.ydpi) + " inches from the top of a page " +
                InchesText(paperHeight, printer.ydpi) + " inches high";
    else if (right <= 0)
        where = "end " + InchesText(-right, printer.xdpi) + " inches to the left of the page";
    else if (bottom <= 0)
        where = "end " + InchesText(-bottom, printer.ydpi) + " inches above the page";
    else
        return {};
    return "The margins put the picture off the page: it would " + where + ". Nothing was printed.";
}

int PicturePercentOnPage(const PictureRect& target, const PictureRect& printable, int paperWidth, int paperHeight)
{
    // On the paper, from its top-left corner; the part within the paper on each axis.
    const auto within = [](std::int64_t start, std::int64_t length, std::int64_t side) {
        // A start of -100 with length 1000 on a side of 800 covers 0 to 800, so 800. Stretches
        // that do not meet give a negative difference, held at 0.
        return std::max<std::int64_t>(0, std::min(start + length, side) - std::max<std::int64_t>(start, 0));
    };
    const std::int64_t width = std::max(target.width, 0), height = std::max(target.height, 0);
    const std::int64_t across = within(std::int64_t(printable.left) + target.left, width, paperWidth);
    const std::int64_t down = within(std::int64_t(printable.top) + target.top, height, paperHeight);
    // An empty target also leaves here, which keeps the divisions below from dividing by zero.
    if (across == 0 || down == 0)
        return 0;
    if (across == width && down == height)
        return 100;
    // In long double: each side may be as long as PrintPixelLimit, their product not in 64 bits times 100.
    const long double share = (static_cast<long double>(across) / width) * (static_cast<long double>(down) / height);
    // A complete fit has already returned, so the clamp touches only cut pictures: 99.9 rounds to
    // 100 and becomes 99, 0.3 rounds to 0 and becomes 1.
    return int(std::clamp<long double>(std::round(share * 100), 1, 99));
}

std::string PicturePartlyOffPageQuestion(int percent)
{
    if (percent >= 100)
        return {};
    return "Only " + std::to_string(percent) + " % of the picture fits on the page; the rest would not be " +
           "printed. Print it all the same?";
}

