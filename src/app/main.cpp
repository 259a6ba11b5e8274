#include <QApplication>

#include "FormMain.h"
#include "desktop/QtDesktop.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("jigsaw");
    QApplication::setApplicationDisplayName("Jigsaw puzzle game for memory exercise");
    QtDesktop desktop;
    TfrmMain frmMain(desktop);
    frmMain.show();
    return application.exec();
}
