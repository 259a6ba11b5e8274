// Window tests run inside one QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "desktop/FontSubstitutes.h"
#include "widgets/EnglishPlurals.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    SubstituteProgramFaces();
    // The program's English, as main() installs it.
    EnglishPlurals plurals;
    QApplication::installTranslator(&plurals);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
