#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "BuiltInPicture.h"
#include "Windows.h"
#include "desktop/QtDesktop.h"
#include "picture/QtPicture.h"

namespace {

// The program's icon is its built-in picture.
QIcon ProgramIcon()
{
    const Picture picture = LoadBuiltInPicture();
    if (picture.IsEmpty())
        return {};
    const QImage image = ImageCopyOf(picture);
    const int side = std::min(image.width(), image.height());
    return QIcon(QPixmap::fromImage(image.copy((image.width() - side) / 2, 0, side, side)
                                        .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("jigsaw");
    QApplication::setWindowIcon(ProgramIcon());
    QtDesktop desktop;
    JigsawWindows windows(desktop);
    if (argc > 1)
        windows.frmMain.SetCommandLineArgument(QString::fromLocal8Bit(argv[1]));
    windows.frmMain.show();
    return application.exec();
}
