#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "BuiltInPicture.h"
#include "Windows.h"
#include "desktop/FontSubstitutes.h"
#include "desktop/QtDesktop.h"
#include "desktop/QuitOnSignals.h"
#include "picture/QtPicture.h"

namespace {

const char* const HelpText =
    "Usage: jigsaw [PICTURE]\n"
    "Jigsaw puzzle game for memory exercise: a picture is cut into blocks, the blocks are scrambled,\n"
    "and you restore the picture from memory by swapping and turning blocks.\n"
    "\n"
    "  PICTURE        a picture file (.jpg, .jpeg, .bmp, .gif, .png, .webp, .heic, .heif or\n"
    "                 .avif), offered in the picture editor at start; without it the game starts\n"
    "                 on its built-in picture\n"
    "  -h, --help     show this help and end\n"
    "  -v, --version  show the version and end\n"
    "\n"
    "Qt's own options, such as -platform offscreen, are taken before the picture.\n";

// --help and --version are answered on the terminal before any window system is asked for, so that
// they work without a display. Returns true when the argument was one of them.
bool AnsweredOnTheTerminal(const char* argument)
{
    if (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0) {
        std::fputs(HelpText, stdout);
        return true;
    }
    if (std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-v") == 0) {
        std::printf("jigsaw %s\n", JIGSAW_VERSION);
        return true;
    }
    return false;
}

// The program's icon is the one its desktop entry names, from the icon theme; where no theme has it
// (a build that is not installed), the same pictures built into the program.
QIcon ProgramIcon()
{
    QIcon builtIn;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QString(":/icons/%1x%1/jigsaw.png").arg(side), QSize(side, side));
    return QIcon::fromTheme("jigsaw", builtIn);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && AnsweredOnTheTerminal(argv[1]))
        return 0;
    QApplication application(argc, argv);
    QuitOnTerminationSignals();
    QApplication::setApplicationName("jigsaw");
    SubstituteProgramFaces();
    QApplication::setApplicationVersion(JIGSAW_VERSION);
    // Desktops match the running program to its installed desktop entry by this name.
    QGuiApplication::setDesktopFileName("jigsaw");
    QApplication::setWindowIcon(ProgramIcon());
    QtDesktop desktop;
    JigsawWindows windows(desktop);
    if (argc > 1)
        windows.frmMain.SetCommandLineArgument(QString::fromLocal8Bit(argv[1]));
    windows.frmMain.show();
    return application.exec();
}
