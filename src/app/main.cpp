#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "BuiltInPicture.h"
#include "GameSettings.h"
#include "Windows.h"
#include "desktop/FontSubstitutes.h"
#include "desktop/QtDesktop.h"
#include "desktop/QuitOnSignals.h"
#include "picture/QtPicture.h"
#include "widgets/EnglishPlurals.h"
#include "widgets/ProgramTranslations.h"

namespace {

const char* const HelpText = QT_TRANSLATE_NOOP(
    "CommandLine",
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
    "Qt's own options, such as -platform offscreen, may come before or after the picture.\n");

// Qt's own options that take a value in the next argument (written -name or --name; -name=value
// holds its value itself); the other Qt options stand alone.
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "display", "geometry", "style", "stylesheet", "title", "name",
                                          "icon", "visual", "im", "inputstyle"};
const char* const QtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "dialogs",
                                      "fontengine", "qmljsdebugger"};

// What the command line asks for.
struct CommandLine {
    enum Answer { Play, Help, Version, WrongArgument, MissingPicture } answer = Play;
    std::string picture;  // Play: the picture offered at start; empty for none
    QString fault;        // what is wrong, in a sentence or two
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QString Local(const std::string& text)
{
    return QString::fromLocal8Bit(text.c_str());
}

enum class QtOption { None, Alone, WithValue };

// Whether `argument` is one of Qt's own options, and whether its value is the next argument.
QtOption QtOptionOf(const std::string& argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return QtOption::None;
    const std::string name = argument.substr(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = name.find('=');
    const std::string bare = name.substr(0, equals);
    for (const char* known : QtOptionsWithValue)
        if (bare == known)
            return equals == std::string::npos ? QtOption::WithValue : QtOption::Alone;
    for (const char* known : QtOptionsAlone)
        if (bare == known)
            return QtOption::Alone;
    return QtOption::None;
}

// Reads the arguments before any window system is asked for, so that --help, --version and a wrong
// argument are answered without a display. --help and --version win wherever they stand.
CommandLine ReadCommandLine(int argc, char** argv)
{
    CommandLine line;
    QString wrong;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && (argument == "--help" || argument == "-h"))
            return {CommandLine::Help, {}, {}};
        if (!optionsEnded && (argument == "--version" || argument == "-v"))
            return {CommandLine::Version, {}, {}};
        if (!wrong.isEmpty())
            continue;
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            const QtOption option = QtOptionOf(argument);
            if (option == QtOption::None)
                wrong = Tr("unknown option '%1'.").arg(Local(argument));
            else if (option == QtOption::WithValue && ++i >= argc)
                wrong = Tr("the option '%1' needs a value.").arg(Local(argument));
        } else if (line.picture.empty()) {
            line.picture = argument;
        } else {
            wrong = Tr("one picture at a time: '%1' is one too many.").arg(Local(argument));
        }
    }
    if (!wrong.isEmpty())
        return {CommandLine::WrongArgument, {}, wrong + "\n" + Tr("Try 'jigsaw --help' for the options.")};
    struct stat status {};
    if (!line.picture.empty() && ::stat(line.picture.c_str(), &status) != 0)
        return {CommandLine::MissingPicture, {},
                Tr("%1: there is no such picture file, so the game does not start.").arg(Local(line.picture))};
    if (!line.picture.empty() && S_ISDIR(status.st_mode))
        return {CommandLine::MissingPicture, {},
                Tr("%1: this is a folder, not a picture file, so the game does not start.").arg(Local(line.picture))};
    return line;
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

// The icon the board window starts with: one size of the built-in pictures, so that the start reads
// one small picture and hands the display one, instead of looking through the icon theme and handing
// over every size.
QIcon StartIcon()
{
    // Read as what it is, so that no picture plugin is loaded to tell its kind.
    QImageReader reader(":/icons/48x48/jigsaw.png", "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

// Runs `work` once from the event loop, after `window` was first exposed on the screen and painted.
class AfterFirstShowing : public QObject {
public:
    AfterFirstShowing(QWindow& window, std::function<void()> work) : work_(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued: the exposure is painted first.
            QTimer::singleShot(0, this, std::move(work_));
        }
        return false;
    }

private:
    std::function<void()> work_;
};

// The record of games in the program's XDG data folder ($XDG_DATA_HOME/jigsaw/games.sqlite, made
// when missing); empty for a home without a data folder, which records nothing. The store is opened on
// the recorder's thread: a folder that cannot be written says so once, and the game goes on either way.
std::string GameStorePath()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QFile::encodeName(data + "/jigsaw/games.sqlite").toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine line = ReadCommandLine(argc, argv);
    switch (line.answer) {
    case CommandLine::Help: std::fputs(Tr(HelpText).toLocal8Bit().constData(), stdout); return 0;
    case CommandLine::Version: std::printf("jigsaw %s\n", JIGSAW_VERSION); return 0;
    // As command-line programs do: 2 for a wrong argument, 1 for a picture that is not there.
    case CommandLine::WrongArgument:
    case CommandLine::MissingPicture:
        std::fprintf(stderr, "jigsaw: %s\n", line.fault.toLocal8Bit().constData());
        return line.answer == CommandLine::WrongArgument ? 2 : 1;
    case CommandLine::Play: break;
    }
    QApplication application(argc, argv);
    QuitOnTerminationSignals();
    // The settings file is $XDG_CONFIG_HOME/jigsaw/jigsaw.conf.
    QApplication::setOrganizationName(SettingsName);
    QApplication::setApplicationName(SettingsName);
    SubstituteProgramFaces();
    QApplication::setApplicationVersion(JIGSAW_VERSION);
    // Desktops match the running program to its installed desktop entry by this name.
    QGuiApplication::setDesktopFileName("jigsaw");
    QApplication::setWindowIcon(StartIcon());
    // The program's English plurals first, so that a translation installed after them is asked first.
    EnglishPlurals plurals;
    QApplication::installTranslator(&plurals);
    ProgramTranslations translations;
    if (const QStringList languages = DesktopLanguages(); !languages.isEmpty())
        translations.Install(languages, ProgramTranslationFolder());
    QtDesktop desktop;
    JigsawWindows windows(desktop);
    if (const std::string store = GameStorePath(); !store.empty())
        windows.frmMain.OpenGameStore(store);
    if (!line.picture.empty())
        windows.frmMain.SetCommandLineArgument(QString::fromLocal8Bit(line.picture.c_str()));
    windows.frmMain.show();
    // The whole icon, every size from the icon theme or built in, once the board is on the screen.
    const AfterFirstShowing wholeIcon(*windows.frmMain.windowHandle(), [] { QApplication::setWindowIcon(ProgramIcon()); });
    return application.exec();
}
