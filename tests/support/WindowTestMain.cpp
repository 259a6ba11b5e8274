// Window tests run inside one QApplication on the offscreen platform. Every test has config, data, cache and
// state folders of its own, empty at its start and removed at its end: no test reads the user's
// settings, records, kept game or thumbnails, nor another test's.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "desktop/FontSubstitutes.h"
#include "widgets/EnglishPlurals.h"

namespace {

class FreshFolders : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
            const QString path = folder_->filePath(QString::fromLatin1(name).toLower());
            QDir().mkpath(path);
            qputenv(name, path.toLocal8Bit());
        }
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    SubstituteProgramFaces();
    // The program's English, as main() installs it.
    EnglishPlurals plurals;
    QApplication::installTranslator(&plurals);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders);
    return RUN_ALL_TESTS();
}
