// The bitmap reader against the BMP Suite in tests/data/bmpsuite: every good file matches its PNG
// reference pixel for pixel, every bad file is refused with a sentence naming it or read harmlessly,
// and every questionable file loads sensibly or is refused clearly. The PNG references are read with
// QImage, which is why this is a window test.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <map>
#include <set>

#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"

namespace {

// JIGSAW_TEST_DATA must expand to a string literal, because it is joined to the folder name at
// compile time.
const QString Suite = QStringLiteral(JIGSAW_TEST_DATA "/bmpsuite");

// The outcome decides how far the test goes: Refused ends once the exception is checked, Loads
// ends after the size, and Matches goes on to the pixels.
enum class Outcome {
    Matches,  // loads and equals the reference where the reference is opaque
    Loads,    // loads at the reference's size; the colours are a matter of taste (see the note)
    Refused,  // refused with a PictureFileError naming the file
};

// Rows of the table fill these fields by position, so a row with a note must also write out the
// reference and the tolerance, even when they are null and 0.
struct Expectation {
    Outcome outcome;
    // May stay null only for Refused rows, which return before the reference path is built.
    const char* reference = nullptr;  // in html/
    // The largest difference that still passes: with 1, a channel of 200 matches 201 but not 202.
    int tolerance = 0;                // per channel
    // Printed when pixels differ; on Refused and Loads rows it only records the reason.
    const char* note = "";
};

// Which reference each file is drawn against comes from the suite's description of its files.
const std::map<QString, Expectation>& Expectations()
{
    // Built on the first call and kept, so iterators into it stay valid. Keys have the form that
    // SuiteFiles builds, folder, slash and file name. A map holds one row per key, so a repeated
    // key would be dropped without a message.
    static const std::map<QString, Expectation> table = {
        {"g/pal1.bmp", {Outcome::Matches, "pal1.png"}},
        {"g/pal1wb.bmp", {Outcome::Matches, "pal1.png"}},
        {"g/pal1bg.bmp", {Outcome::Matches, "pal1bg.png"}},
        {"g/pal4.bmp", {Outcome::Matches, "pal4.png"}},
        {"g/pal4gs.bmp", {Outcome::Matches, "pal4gs.png"}},
        {"g/pal4rle.bmp", {Outcome::Matches, "pal4.png"}},
        {"g/pal8.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/pal8-0.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/pal8gs.bmp", {Outcome::Matches, "pal8gs.png"}},
        {"g/pal8rle.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/pal8w126.bmp", {Outcome::Matches, "pal8w126.png"}},
        {"g/pal8w125.bmp", {Outcome::Matches, "pal8w125.png"}},
        {"g/pal8w124.bmp", {Outcome::Matches, "pal8w124.png"}},
        {"g/pal8topdown.bmp", {Outcome::Matches, "pal8.png"}},
        // Pixels are taken as stored, not stretched to the stated proportions.
        {"g/pal8nonsquare.bmp", {Outcome::Matches, "pal8nonsquare-e.png"}},
        {"g/pal8os2.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/pal8v4.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/pal8v5.bmp", {Outcome::Matches, "pal8.png"}},
        {"g/rgb16.bmp", {Outcome::Matches, "rgb16.png"}},
        {"g/rgb16bfdef.bmp", {Outcome::Matches, "rgb16.png"}},
        {"g/rgb16-565.bmp", {Outcome::Matches, "rgb16-565.png"}},
        {"g/rgb16-565pal.bmp", {Outcome::Matches, "rgb16-565.png"}},
        {"g/rgb24.bmp", {Outcome::Matches, "rgb24.png"}},
        {"g/rgb24pal.bmp", {Outcome::Matches, "rgb24.png"}},
        {"g/rgb32.bmp", {Outcome::Matches, "rgb24.png"}},
        {"g/rgb32bfdef.bmp", {Outcome::Matches, "rgb24.png"}},
        {"g/rgb32bf.bmp", {Outcome::Matches, "rgb24.png"}},

        {"b/badbitcount.bmp", {Outcome::Refused}},
        {"b/badheadersize.bmp", {Outcome::Refused}},
        {"b/badpalettesize.bmp", {Outcome::Refused}},
        {"b/badplanes.bmp", {Outcome::Refused}},
        {"b/badrle.bmp", {Outcome::Refused}},
        {"b/badrle4.bmp", {Outcome::Refused}},
        {"b/badrle4bis.bmp", {Outcome::Refused}},
        {"b/badrle4ter.bmp", {Outcome::Refused}},
        {"b/badrlebis.bmp", {Outcome::Refused}},
        {"b/badrleter.bmp", {Outcome::Refused}},
        {"b/badwidth.bmp", {Outcome::Refused}},
        {"b/reallybig.bmp", {Outcome::Refused}},
        {"b/rletopdown.bmp", {Outcome::Refused}},
        {"b/shortfile.bmp", {Outcome::Refused}},
        // Wrong fields that no reader needs: the stated image and file sizes and the pixel density.
        {"b/badbitssize.bmp", {Outcome::Matches, "pal1.png", 0, "the image size field is ignored"}},
        {"b/badfilesize.bmp", {Outcome::Matches, "pal1.png", 0, "the file size field is ignored"}},
        {"b/baddens1.bmp", {Outcome::Matches, "pal1.png", 0, "the density is ignored"}},
        {"b/baddens2.bmp", {Outcome::Matches, "pal1.png", 0, "the density is ignored"}},
        {"b/pal8badindex.bmp", {Outcome::Loads, "pal8.png", 0, "indices beyond the palette are black"}},
        {"b/rgb16-880.bmp", {Outcome::Matches, "rgb16-880.png", 0, "an absent channel is 0"}},

        {"q/pal1p1.bmp", {Outcome::Matches, "pal1p1.png"}},
        {"q/pal2.bmp", {Outcome::Matches, "pal2.png"}},
        {"q/pal2color.bmp", {Outcome::Matches, "pal2color.png"}},
        // Pixels skipped by run-length moves are black.
        {"q/pal4rletrns.bmp", {Outcome::Matches, "pal4rletrns-b.png"}},
        {"q/pal4rlecut.bmp", {Outcome::Matches, "pal4rlecut-b.png"}},
        {"q/pal8rletrns.bmp", {Outcome::Matches, "pal8rletrns-b.png"}},
        {"q/pal8rlecut.bmp", {Outcome::Matches, "pal8rlecut-b.png"}},
        {"q/pal8offs.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8oversizepal.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2-sz.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2-hs.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2sp.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2v2.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2v2-16.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2v2-sz.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/pal8os2v2-40sz.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/rgb24rle24.bmp", {Outcome::Matches, "pal8.png"}},
        {"q/rgb16faketrns.bmp", {Outcome::Matches, "rgb16.png"}},
        {"q/rgb16-231.bmp", {Outcome::Matches, "rgb16-231.png"}},
        {"q/rgb16-3103.bmp", {Outcome::Matches, "rgb16-3103.png"}},
        {"q/rgb24largepal.bmp", {Outcome::Matches, "rgb24.png"}},
        {"q/rgb24prof.bmp", {Outcome::Matches, "rgb24.png", 0, "the colour profile is not applied"}},
        {"q/rgb24lprof.bmp", {Outcome::Matches, "rgb24.png", 0, "the linked profile is not followed"}},
        {"q/rgb24prof2.bmp", {Outcome::Loads, "rgb24.png", 0, "the profile that swaps red and green back is not applied"}},
        {"q/rgb32h52.bmp", {Outcome::Matches, "rgb24.png"}},
        {"q/rgb32-xbgr.bmp", {Outcome::Matches, "rgb24.png"}},
        {"q/rgb32fakealpha.bmp", {Outcome::Matches, "rgb24.png"}},
        {"q/rgb32-111110.bmp", {Outcome::Matches, "rgb24.png", 1, "11-bit channels are rounded, the reference truncates"}},
        {"q/rgb32-7187.bmp", {Outcome::Matches, "rgb32-7187.png"}},
        // Alpha is ignored; the colours match wherever the reference is opaque.
        {"q/rgba16-4444.bmp", {Outcome::Matches, "rgba16-4444.png"}},
        {"q/rgba16-5551.bmp", {Outcome::Matches, "rgba16-5551.png"}},
        {"q/rgba16-1924.bmp", {Outcome::Matches, "rgba16-1924.png"}},
        {"q/rgba32-1.bmp", {Outcome::Matches, "rgba32.png"}},
        {"q/rgba32-2.bmp", {Outcome::Matches, "rgba32.png"}},
        {"q/rgba32-1010102.bmp", {Outcome::Matches, "rgba32-1010102.png"}},
        {"q/rgba32-81284.bmp", {Outcome::Matches, "rgba32-81284.png"}},
        {"q/rgba32-61754.bmp", {Outcome::Matches, "rgba32-61754.png"}},
        {"q/rgba32abf.bmp", {Outcome::Matches, "rgba32.png"}},
        {"q/rgba32h56.bmp", {Outcome::Matches, "rgba32.png"}},
        {"q/pal1huffmsb.bmp", {Outcome::Refused, nullptr, 0, "fax coding is not read"}},
        {"q/rgb24jpeg.bmp", {Outcome::Refused, nullptr, 0, "embedded JPEG is not read"}},
        {"q/rgb24png.bmp", {Outcome::Refused, nullptr, 0, "embedded PNG is not read"}},
        {"q/rgba64.bmp", {Outcome::Refused, nullptr, 0, "64 bits per pixel is not read"}},
    };
    return table;
}

// Compares where the reference is opaque; returns the number of pixels that differ by more than the
// tolerance, and describes the first.
int Differences(const Picture& picture, const QImage& reference, int tolerance, std::string& first)
{
    // The loops follow the reference's size, so the caller must have checked that the picture has
    // the same size.
    int count = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb want = reference.pixel(x, y);
            // The reader ignores alpha, so its colours need not agree where the reference is
            // partly or wholly transparent. A reference without a single opaque pixel would
            // therefore give 0 differences.
            if (qAlpha(want) != 255)
                continue;
            const Rgb got = RgbOf(picture.Pixel(x, y));
            // Channels are judged one by one, so with a tolerance of 1 a pixel that is off by 1 in
            // all three still passes. The tolerance does not extend to the top byte, which must be
            // 0xFF.
            if (std::abs(got.red - qRed(want)) > tolerance || std::abs(got.green - qGreen(want)) > tolerance ||
                std::abs(got.blue - qBlue(want)) > tolerance || (picture.Pixel(x, y) >> 24) != 0xFF) {
                // The test sees the count before it is raised, so the text is written once, for
                // the first mismatch from the top left, row by row. Both values are in
                // hexadecimal, alpha first, then red, green and blue.
                if (count++ == 0)
                    first = "at " + std::to_string(x) + "," + std::to_string(y) + " got " +
                            QString::number(picture.Pixel(x, y), 16).toStdString() + " want " +
                            QString::number(want, 16).toStdString();
            }
        }
    return count;
}

class BmpSuiteTest : public testing::TestWithParam<QString> {};

TEST_P(BmpSuiteTest, FileIsReadAsTheSuiteExpects)
{
    const QString file = GetParam();
    const auto found = Expectations().find(file);
    // A file added to the suite without a row in the table fails here. The test has to stop,
    // because found is dereferenced next.
    ASSERT_NE(found, Expectations().end()) << file.toStdString() << " has no expectation";
    const Expectation& expect = found->second;
    const std::string path = (Suite + "/" + file).toStdString();

    if (expect.outcome == Outcome::Refused) {
        // Only PictureFileError counts as a refusal. Any other exception leaves the test body and
        // GoogleTest reports it as a failure.
        try {
            const LoadedPicture loaded = LoadPictureFromFile(path, false);
            ADD_FAILURE() << "read as " << loaded.picture.Width() << " x " << loaded.picture.Height();
        } catch (const PictureFileError& e) {
            // The message must contain the path exactly as it was passed in, folders included.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        return;
    }

    // No try block here: for a file that should load, a refusal is a failure of the test.
    const LoadedPicture loaded = LoadPictureFromFile(path, false);
    // Brings palette, grey and colour references to one 8-bit layout before their pixels are read.
    // A PNG that cannot be read gives a null image, which stays null through the conversion and is
    // caught by the next check.
    const QImage reference = QImage(Suite + "/html/" + expect.reference).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(reference.isNull());
    // Both sizes are asserted, not just expected, since Differences would otherwise read the
    // picture outside its bounds or leave part of it unchecked.
    ASSERT_EQ(loaded.picture.Width(), reference.width());
    ASSERT_EQ(loaded.picture.Height(), reference.height());
    if (expect.outcome == Outcome::Matches) {
        std::string first;
        // The message is put together only after the comparison has failed, so first is already
        // filled in when it is printed.
        EXPECT_EQ(Differences(loaded.picture, reference, expect.tolerance, first), 0) << first << " " << expect.note;
    }
}

// Lists the files on disk and not the keys of the table, so that a file without an expectation
// still becomes a test. A missing folder gives an empty list and no error here; the last test then
// fails for the rows of that folder.
std::vector<QString> SuiteFiles()
{
    std::vector<QString> files;
    // Sorting by name within each folder keeps the order of the tests the same from run to run.
    for (const char* folder : {"g", "b", "q"})
        for (const QString& name : QDir(Suite + "/" + folder).entryList({"*.bmp"}, QDir::Files, QDir::Name))
            files.push_back(QString(folder) + "/" + name);
    return files;
}

// The list is read while GoogleTest registers the tests, before the first one runs, so the suite's
// files must be in place by then.
INSTANTIATE_TEST_SUITE_P(Suite, BmpSuiteTest, testing::ValuesIn(SuiteFiles()),
                         [](const testing::TestParamInfo<QString>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so g/pal8-0.bmp becomes g_pal8_0_bmp. The results must also
                             // be unique: two files that differ only in a dash and an underscore
                             // would clash.
                             QString name = info.param;
                             name.replace('/', '_').replace('-', '_').replace('.', '_');
                             return name.toStdString();
                         });

// The reverse of the lookup in the test above: a row whose file is absent or misspelt would
// otherwise never be used, and nobody would notice.
TEST(BmpSuite, EveryExpectationNamesAFileOfTheSuite)
{
    const std::vector<QString> files = SuiteFiles();
    const std::set<QString> present(files.begin(), files.end());
    // Expects without stopping, so one run names all rows that lack a file.
    for (const auto& [file, expectation] : Expectations())
        EXPECT_TRUE(present.count(file)) << file.toStdString();
}

}  // namespace
