// The print preview's arithmetic: zoom, printed size, margins and where the picture lands on the page.

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <stdexcept>

#include "exchange/PrintLayout.h"

TEST(PrintLayout, ZoomLabelAndClientSizeFollowThePosition)
{
    struct Case {
        int position;
        const char* label;
        PreviewClientSize client;  // for a 450 × 300 board picture
    };
    const Case cases[] = {
        {25, "Zoom 100%", {450, 300}},
        {5, "Zoom 20%", {90, 60}},
        {100, "Zoom 400%", {1800, 1200}},
        {26, "Zoom 104%", {468, 312}},
        {7, "Zoom 28%", {126, 84}},  // 3150 div 25 and 2100 div 25: both truncated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(PrintZoomLabel(c.position), c.label);
        EXPECT_EQ(PrintZoomClientSize(450, 300, c.position), c.client);
    }
    // Each side is divided on its own: 33 × 7 div 25 = 9, 17 × 7 div 25 = 4.
    EXPECT_EQ(PrintZoomClientSize(33, 17, 7), (PreviewClientSize{9, 4}));
    // The longest side a picture may have still zooms to four times.
    EXPECT_EQ(PrintZoomClientSize(1 << 28, 1, 100), (PreviewClientSize{1 << 30, 4}));
    EXPECT_THROW(PrintZoomClientSize(450, 300, 4), std::invalid_argument);
    EXPECT_THROW(PrintZoomClientSize(450, 300, 101), std::invalid_argument);
}

TEST(PrintLayout, ScaleIsTheWholeNumberRatioOfPrinterToScreen)
{
    struct Case {
        PrinterResolution printer;
        int screenDpi;
        PrintScale scale;
    };
    const Case cases[] = {
        {{600, 600}, 96, {6, 6}},   // 6.25 truncated
        {{300, 300}, 120, {2, 2}},  // 2.5 truncated
        {{1200, 600}, 96, {12, 6}}, // each axis on its own
        // A printer coarser than the screen prints a printer pixel for each screen pixel, not none.
        {{72, 72}, 96, {1, 1}},
        {{90, 90}, 96, {1, 1}},
        {{90, 600}, 96, {1, 6}},
        {{96, 96}, 96, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printer.xdpi << "x" << c.printer.ydpi << " on " << c.screenDpi);
        EXPECT_EQ(PrinterToScreenScale(c.printer, c.screenDpi), c.scale);
    }
    EXPECT_THROW(PrinterToScreenScale({600, 600}, 0), std::invalid_argument);
    EXPECT_THROW(PrinterToScreenScale({600, 0}, 96), std::invalid_argument);
    EXPECT_EQ(PrinterResolutionText({600, 300}), "xdpi=600  ydpi=300");
}

TEST(PrintLayout, PrintedSizeReadsInInches)
{
    struct Case {
        int width, height;
        PrinterResolution printer;
        int screenDpi;
        const char* text;
    };
    const Case cases[] = {
        {478, 304, {600, 600}, 96, "print size=4.78  3.04  inches"},
        // Twice 478 pixels at 300 dpi: smaller on paper than the 3.98 inches it takes on the screen.
        {478, 304, {300, 300}, 120, "print size=3.18666666666667  2.02666666666667  inches"},
        {600, 300, {1200, 600}, 96, "print size=6  3  inches"},
        // 90 dpi on a 96-dpi screen: one printer pixel per screen pixel, larger than on the screen.
        {478, 304, {90, 90}, 96, "print size=5.31111111111111  3.37777777777778  inches"},
        {1, 1, {4800, 4800}, 96, "print size=0.0104166666666667  0.0104166666666667  inches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrintedSizeText(c.width, c.height, c.printer, c.screenDpi), c.text);
    }
    const PrintedInches inches = PrintedSizeInInches(478, 304, {600, 600}, 96);
    EXPECT_DOUBLE_EQ(inches.width, 2868.0 / 600);
    EXPECT_DOUBLE_EQ(inches.height, 1824.0 / 600);
}

TEST(PrintLayout, APrinterCoarserThanTheScreenIsSaidToPrintLarger)
{
    struct Case {
        PrinterResolution printer;
        int screenDpi;
        const char* text;
    };
    const Case cases[] = {
        {{600, 600}, 96, ""},
        {{96, 96}, 96, ""},
        {{300, 300}, 120, ""},  // smaller on paper, as the whole-number ratio has it, but never empty
        {{90, 90}, 96, "The print is larger than the preview: the printer's 90 dpi are fewer than the screen's 96."},
        {{600, 72}, 96,
         "The print is larger than the preview: the printer's 600 x 72 dpi are fewer than the screen's 96."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrintLargerThanPreviewText(c.printer, c.screenDpi), c.text);
    }
    EXPECT_THROW(PrintLargerThanPreviewText({90, 90}, 0), std::invalid_argument);
}

TEST(PrintLayout, MarginsThatPutThePictureOffThePageAreSaid)
{
    // A4 at 600 dpi (4960 x 7016 printer pixels), printable from a quarter inch in and half an inch
    // down; a 478 x 304 picture area on a 96-dpi screen.
    const PrinterResolution printer{600, 600};
    const PictureRect printable{150, 300, 4660, 6416};
    struct Case {
        const char* left;
        const char* top;
        const char* text;
    };
    const Case cases[] = {
        {"0.0", "0.0", ""},
        {"7.9", "0", ""},     // the picture's first column is still on the paper
        {"8.1", "0", "The margins put the picture off the page: it would start 8.35 inches from the left edge of a "
                     "page 8.27 inches wide. Nothing was printed."},
        {"0", "11.2", "The margins put the picture off the page: it would start 11.7 inches from the top of a page "
                      "11.69 inches high. Nothing was printed."},
        {"-5.2", "0", "The margins put the picture off the page: it would end 0.17 inches to the left of the page. "
                      "Nothing was printed."},
        {"-4", "0", ""},      // partly off the paper at the left: the rest is printed
        {"0", "-4", "The margins put the picture off the page: it would end 0.46 inches above the page. Nothing "
                    "was printed."},
        {"9e9", "0", "The margins put the picture off the page: it would start 894785.1 inches from the left "
                     "edge of a page 8.27 inches wide. Nothing was printed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.top);
        const PictureRect target =
            PrintTargetRectangle(478, 304, MarginInches(c.left), MarginInches(c.top), printer, 96);
        EXPECT_EQ(PictureOffPageText(target, printable, 4960, 7016, printer), c.text);
    }
}

TEST(PrintLayout, HowMuchOfThePictureFitsOnThePageIsSaidBeforePrinting)
{
    // The page above: A4 at 600 dpi, printable from a quarter inch in and half an inch down, 96-dpi screen.
    const PrinterResolution printer{600, 600};
    const PictureRect printable{150, 300, 4660, 6416};
    struct Case {
        int areaWidth, areaHeight;
        const char* left;
        const char* top;
        int percent;
    };
    const Case cases[] = {
        {478, 304, "0.0", "0.0", 100},
        {478, 304, "7.9", "0", 2},     // a sliver of 70 printer pixels at the paper's right edge
        {478, 304, "5", "10", 25},     // cut at the right edge and at the bottom
        {1800, 1146, "0", "0", 44},    // zoomed to 400 %: 18 x 11.46 inches on A4
        {478, 304, "-4", "0", 22},     // cut at the left edge
        {478, 304, "8.1", "0", 0},     // wholly off: refused by PictureOffPageText
        {478, 304, "0", "8.156", 99},  // one printer row beyond the paper is not "all of it"
        {478, 304, "8.007", "0", 1},   // 6 printer pixels of 2868 are not "none of it"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaWidth << " x " << c.areaHeight << ", " << c.left << " / " << c.top);
        const PictureRect target = PrintTargetRectangle(c.areaWidth, c.areaHeight, MarginInches(c.left),
                                                        MarginInches(c.top), printer, 96);
        EXPECT_EQ(PicturePercentOnPage(target, printable, 4960, 7016), c.percent);
    }
    EXPECT_EQ(PicturePartlyOffPageQuestion(3),
              "Only 3 % of the picture fits on the page; the rest would not be printed. Print it all the same?");
    EXPECT_EQ(PicturePartlyOffPageQuestion(100), "");
}

TEST(PrintLayout, GeneralNumbersAreShortestWithFifteenDigits)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {4.78, "4.78"}, {2.0, "2"}, {0.5, "0.5"}, {0.0, "0"}, {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"}, {123456789012.5, "123456789012.5"}, {-1.25, "-1.25"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralNumberText(c.value), c.text);
}

TEST(PrintLayout, MarginsAreDecimalNumbersOrNothing)
{
    struct Case {
        const char* text;
        float inches;
    };
    const Case cases[] = {
        {"0.0", 0}, {"0.5", 0.5f}, {"1.5", 1.5f}, {"2", 2}, {".5", 0.5f}, {"1.", 1}, {" 1.5 ", 1.5f},
        {"+1", 1}, {"-1", -1}, {"1e1", 10},
        // Not numbers: nothing, letters, a comma for a point, infinity, a number with a tail.
        {"", 0}, {"a.b", 0}, {"1,5", 0}, {"inf", 0}, {"nan", 0}, {"1.5x", 0}, {"+", 0}, {"+-1", 0},
        {".", 0}, {"1e99", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MarginInches(c.text), c.inches);
    }
}

TEST(PrintLayout, MarginsIgnoreTheLocalesDecimalComma)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    bool commaLocale = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_ALL, name) && std::string(std::localeconv()->decimal_point) == ",") {
            commaLocale = true;
            break;
        }
    if (!commaLocale) {
        std::setlocale(LC_ALL, before.c_str());
        GTEST_SKIP() << "No locale with a decimal comma is installed.";
    }
    const float point = MarginInches("1.5");
    const float comma = MarginInches("1,5");
    const std::string inches = GeneralNumberText(4.78);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(point, 1.5f);
    EXPECT_EQ(comma, 0);
    EXPECT_EQ(inches, "4.78");
}

TEST(PrintLayout, TargetRectangleStartsAtTheMarginsAndCoversTheScaledArea)
{
    struct Case {
        const char* left;
        const char* top;
        PrinterResolution printer;
        int screenDpi;
        PictureRect target;  // for a 478 × 304 picture area
    };
    const Case cases[] = {
        {"0.0", "0.0", {600, 600}, 96, {0, 0, 2868, 1824}},
        {"0.5", "0.0", {600, 600}, 96, {300, 0, 2868, 1824}},
        {"1.5", "2", {600, 600}, 96, {900, 1200, 2868, 1824}},
        {"0.5", "0.5", {300, 300}, 120, {150, 150, 956, 608}},
        {"1", "1", {1200, 600}, 96, {1200, 600, 5736, 1824}},
        {"a.b", "", {600, 600}, 96, {0, 0, 2868, 1824}},
        // Products in single precision: 600 × 0.7f is 420 as a float (a double would give 419.99...),
        // 360 × 0.7f is 252 (251.99... in double), 720 × 2.1f is 1511.99... (1512 in double).
        {"0.7", "0.7", {600, 360}, 96, {420, 252, 2868, 912}},
        {"2.1", "0", {720, 720}, 96, {1511, 0, 3346, 2128}},
        // Truncated toward zero, also below it.
        {"0.001", "-0.5", {600, 600}, 96, {0, -300, 2868, 1824}},
        {"-.001", "0", {600, 600}, 96, {0, 0, 2868, 1824}},
        // A margin far beyond any page is held at the limit instead of overflowing.
        {"9e9", "-9e9", {600, 600}, 96, {PrintPixelLimit, -PrintPixelLimit, 2868, 1824}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.top << " at " << c.printer.xdpi << "x"
                                        << c.printer.ydpi);
        EXPECT_EQ(PrintTargetRectangle(478, 304, MarginInches(c.left), MarginInches(c.top), c.printer, c.screenDpi),
                  c.target);
    }
    // An area too large for whole printer pixels is held at the limit too.
    EXPECT_EQ(PrintTargetRectangle(1 << 30, 1, 0, 0, {9600, 9600}, 96).width, PrintPixelLimit);
}
