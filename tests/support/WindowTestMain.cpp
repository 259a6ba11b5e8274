// Window tests run inside one QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "desktop/FontSubstitutes.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    SubstituteProgramFaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
