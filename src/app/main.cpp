#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>

#include "Windows.h"
#include "desktop/QtDesktop.h"
#include "exchange/JpegCodec.h"
#include "picture/QtPicture.h"

namespace {

// The program's icon is its built-in picture.
QIcon ProgramIcon()
{
    QFile resource(":/JPEG/DOGSURF");
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = resource.readAll();
    try {
        const Picture picture = DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                           std::size_t(bytes.size()), "DOGSURF");
        const QImage image = ImageCopyOf(picture);
        const int side = std::min(image.width(), image.height());
        return QIcon(QPixmap::fromImage(image.copy((image.width() - side) / 2, 0, side, side)
                                            .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    } catch (const std::exception&) {
        return {};
    }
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
