// Window tests run inside one QApplication on the offscreen platform. Each test has a state folder of
// its own (XDG_STATE_HOME), so that no test meets a game another one kept, and none touches the home's.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "desktop/FontSubstitutes.h"

namespace {

class StateFolderPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        folder_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", folder_->path().toLocal8Bit());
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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateFolderPerTest);
    return RUN_ALL_TESTS();
}
