// The shared open and save dialogs as the scripted desktop sees them, and the save that reports its
// success.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include "exchange/PictureDialogs.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "support/ScriptedDesktop.h"

namespace {

// Runs the open and save dialogs and SavePictureToFile against a ScriptedDesktop, which hands out
// prepared answers and records the settings and messages it was given. A test queues its answers
// before calling Execute and reads the records afterwards. Filter lists go through FiltersOf,
// which turns them into pairs of text and patterns, so that one comparison covers a whole list and
// its order. The translation tests keep a BracketTranslator installed for their own length, and
// the save tests write real files into a temporary folder.
std::vector<std::pair<QString, QString>> FiltersOf(const FileDialogSettings& settings)
{
    std::vector<std::pair<QString, QString>> filters;
    for (const FileFilter& f : settings.filters)
        filters.emplace_back(f.text, f.patterns);
    return filters;
}

// A translation that puts every text of the dialogs in brackets, as written in the source but with
// any star made a hash: what it leaves without brackets was not translated, and a pattern given to
// the translation would come back changed.
class BracketTranslator : public QTranslator {
public:
    // Installing here and removing in the destructor ties the translation to the life of a local
    // variable; left installed, it would put brackets into the texts of later tests.
    BracketTranslator() { QCoreApplication::installTranslator(this); }
    ~BracketTranslator() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded, so the base class would call this translator empty.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* text, const char*, int) const override
    {
        const QString scope = QString::fromLatin1(context);
        // For any other context the null string tells Qt that there is no translation here, and
        // the source text is used in the end.
        if (scope != "OpenPictureDialog" && scope != "SavePictureDialog")
            return {};
        // The expected lists keep their stars inside the brackets, so a filter's words must arrive
        // here without them: a source text holding (*.jpg) would come back as (#.jpg).
        return "[" + QString::fromUtf8(text).replace('*', '#') + "]";
    }
};

TEST(OpenPictureDialog, ShowsItsFixedSettingsAndKeepsTheChosenFile)
{
    ScriptedDesktop desktop;
    OpenPictureDialog dialog(desktop);
    // The answers are used in order, one for each Execute: first a chosen file, then no file at
    // all.
    desktop.openFiles = {QString("/pictures/a.jpg"), std::nullopt};

    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName(), "/pictures/a.jpg");
    EXPECT_FALSE(dialog.Execute(nullptr));  // cancelled: the last choice stays
    EXPECT_EQ(dialog.FileName(), "/pictures/a.jpg");

    // The cancelled call is on record too, hence two. ASSERT ends the test if the list is shorter,
    // before first() is called on it.
    ASSERT_EQ(desktop.fileDialogsShown.size(), 2);
    const FileDialogSettings& shown = desktop.fileDialogsShown.first();
    EXPECT_EQ(shown.title, "Select a picture for puzzle");
    EXPECT_EQ(shown.defaultSuffix, "JPG");
    EXPECT_TRUE(shown.mustExist);
    EXPECT_FALSE(shown.confirmOverwrite);
    // First every kind that is read, then the program's first filters, then the newer kinds.
    const std::vector<std::pair<QString, QString>> expected = {
        {"All pictures", "*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.webp;*.heic;*.heif;*.avif"},
        {"JPEG Image File (*.jpg)", "*.jpg"},
        {"JPEG Image File (*.jpeg)", "*.jpeg"},
        {"Bitmaps (*.bmp)", "*.bmp"},
        {"GIF Images (*.GIF)", "*.gif"},
        {"All", "*.jpg;*.jpeg;*.bmp;*.gif"},
        {"PNG Images (*.png)", "*.png"},
        {"WebP Images (*.webp)", "*.webp"},
        {"HEIC Images (*.heic *.heif)", "*.heic;*.heif"},
        {"AVIF Images (*.avif)", "*.avif"},
    };
    EXPECT_EQ(FiltersOf(shown), expected);
    EXPECT_EQ(dialog.State().filterIndex, 0);
}

TEST(OpenPictureDialog, ItsFirstFilterShowsEveryNameThatIsReadAndNoOther)
{
    ScriptedDesktop desktop;
    const OpenPictureDialog dialog(desktop);
    // Cutting at the semicolons gives single patterns, and a name counts as shown as soon as one
    // of them matches.
    const QStringList patterns = dialog.Settings().filters.first().patterns.split(';');
    for (const char* name : {"a.jpg", "b.JPEG", "c.bmp", "d.Gif", "e.png", "f.WEBP", "IMG_1.HEIC", "h.heif", "i.AVIF",
                             "notes.txt", "photo.jpe", "a.tif", "JIG1.TMP"}) {
        bool shown = false;
        for (const QString& pattern : patterns)
            shown = shown || QDir::match(pattern, name);  // as the file dialog matches: in either case
        // The filter's patterns and the kind rules are compared with each other, so a kind added
        // to only one of them fails for its name in the list above. With false, temporary files do
        // not count as readable, and JIG1.TMP must stay hidden.
        EXPECT_EQ(shown, IsReadablePictureKind(PictureFileKind(name), false)) << name;
    }
}

TEST(OpenPictureDialog, StartsOnTheFirstFilterInThePicturesFolderOrElseHome)
{
    QTemporaryDir home;
    // The environment belongs to the whole process, so the old values are kept and put back at the
    // end; later tests would otherwise be sent to a folder that is deleted with this test.
    const QByteArray oldHome = qgetenv("HOME");
    // An unset variable gives a null array, which isNull() below tells apart from one that is set
    // but empty.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    // A user's own user-dirs.dirs may name another pictures folder; a configuration folder inside
    // the new, empty home keeps it out of the test.
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    ScriptedDesktop desktop;

    // Pictures does not exist yet, so the home folder is the answer. The second dialog is made
    // only after mkdir, so nothing is asked of a dialog that was there before the folder.
    EXPECT_EQ(OpenPictureDialog(desktop).State().folder, home.path());
    QDir(home.path()).mkdir("Pictures");
    const OpenPictureDialog withPictures(desktop);
    EXPECT_EQ(withPictures.State().folder, home.path() + "/Pictures");
    EXPECT_EQ(withPictures.State().filterIndex, 0);
    EXPECT_TRUE(withPictures.FileName().isEmpty());

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

TEST(SavePictureDialog, ShowsItsFixedSettingsAndKeepsTheChosenFile)
{
    ScriptedDesktop desktop;
    SavePictureDialog dialog(desktop);
    EXPECT_EQ(dialog.State().filterIndex, 0);
    // The name ends in .GIF while the default suffix is JPG: it must come back as chosen, with
    // nothing appended and its capitals kept.
    desktop.saveFiles = {QString("/pictures/out.GIF")};

    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.FileName(), "/pictures/out.GIF");
    const FileDialogSettings& shown = desktop.fileDialogsShown.first();
    EXPECT_TRUE(shown.title.isEmpty());
    EXPECT_EQ(shown.defaultSuffix, "JPG");
    // The reverse of the open dialog: a name to save under may be new, and taking an existing one
    // has to be confirmed.
    EXPECT_TRUE(shown.confirmOverwrite);
    EXPECT_FALSE(shown.mustExist);
    const std::vector<std::pair<QString, QString>> expected = {
        {"JPEG File(*.JPG)", "*.JPG"},
        {"GIF File(*.GIF)", "*.GIF"},
        {"Bitmap File(*.BMP)", "*.BMP"},
        {"PNG File(*.PNG)", "*.PNG"},
    };
    EXPECT_EQ(FiltersOf(shown), expected);
}

// Translated, a filter's words change and its patterns, shown and matched, stay as they are.
TEST(PictureDialogs, TranslateTheTitleAndTheFiltersWordsButNeverTheirPatterns)
{
    // Declared first, so the translation is in place before either dialog is built and goes only
    // after both are destroyed.
    const BracketTranslator brackets;
    ScriptedDesktop desktop;
    const OpenPictureDialog open(desktop);
    const SavePictureDialog save(desktop);
    EXPECT_EQ(open.Settings().title, "[Select a picture for puzzle]");
    const std::vector<std::pair<QString, QString>> expected = {
        {"[All pictures]", "*.jpg;*.jpeg;*.bmp;*.gif;*.png;*.webp;*.heic;*.heif;*.avif"},
        {"[JPEG Image File (*.jpg)]", "*.jpg"},
        {"[JPEG Image File (*.jpeg)]", "*.jpeg"},
        {"[Bitmaps (*.bmp)]", "*.bmp"},
        {"[GIF Images (*.GIF)]", "*.gif"},
        {"[All]", "*.jpg;*.jpeg;*.bmp;*.gif"},
        {"[PNG Images (*.png)]", "*.png"},
        {"[WebP Images (*.webp)]", "*.webp"},
        {"[HEIC Images (*.heic *.heif)]", "*.heic;*.heif"},
        {"[AVIF Images (*.avif)]", "*.avif"},
    };
    EXPECT_EQ(FiltersOf(open.Settings()), expected);
    const std::vector<std::pair<QString, QString>> expectedSave = {
        {"[JPEG File(*.JPG)]", "*.JPG"},
        {"[GIF File(*.GIF)]", "*.GIF"},
        {"[Bitmap File(*.BMP)]", "*.BMP"},
        {"[PNG File(*.PNG)]", "*.PNG"},
    };
    EXPECT_EQ(FiltersOf(save.Settings()), expectedSave);
}

// googletest builds a new fixture for each test, so every one starts with an empty folder and no
// messages.
class SavePictureToFileTest : public testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedDesktop desktop;
    Picture picture{30, 20};
};

TEST_F(SavePictureToFileTest, AWrittenFileIsReportedByItsNameOnTheFirstLine)
{
    const QString name = folder.path() + "/board.bmp";
    SavePictureToFile(desktop, nullptr, picture, name);
    // Comparing with a whole list of one entry also rules out a second message.
    EXPECT_EQ(desktop.messages, QStringList{name + "\r\nWas saved successfully"});
    const std::vector<unsigned char> bytes = ReadWholeFile(QFile::encodeName(name).toStdString());
    // A BMP file keeps its bits per pixel at offsets 28 and 29, low byte first, so 24 shows in
    // byte 28 alone. ASSERT keeps that read inside the vector.
    ASSERT_GT(bytes.size(), 30u);
    EXPECT_EQ(bytes[28], 24);  // a whole picture is written at 24 bits per pixel
}

// The name goes into the sentence whole, whatever it holds, and the sentence is the translation's.
TEST_F(SavePictureToFileTest, TheReportIsTranslatedAndKeepsANameWithPercentSigns)
{
    const BracketTranslator brackets;
    // If the name were filled in and a further arg() call followed, the %1 inside it could be
    // taken for a place marker and replaced.
    const QString name = folder.path() + "/100%1 %2.png";
    SavePictureToFile(desktop, nullptr, picture, name);
    // The brackets stand around the name as well: it is part of one translated sentence, not set
    // in front of a translated remainder.
    EXPECT_EQ(desktop.messages, QStringList{"[" + name + "\r\nWas saved successfully]"});
}

TEST_F(SavePictureToFileTest, ANameOfNoPictureKindWritesAndSaysNothing)
{
    // WebP is read but never written.
    for (const char* name : {"/board.tif", "/board.webp"})
        SavePictureToFile(desktop, nullptr, picture, folder.path() + name);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(SavePictureToFileTest, AFailedWriteRaisesTheErrorAndSaysNothing)
{
    // A folder bearing the target's name stops the write whoever runs the test; withdrawn
    // permissions would not stop the superuser.
    QDir(folder.path()).mkdir("in-the-way.jpg");
    EXPECT_THROW(SavePictureToFile(desktop, nullptr, picture, folder.path() + "/in-the-way.jpg"), PictureFileError);
    // A success message shown before the write had finished would be on record here.
    EXPECT_TRUE(desktop.messages.isEmpty());
}

}  // namespace
