// The baseline of the start-up benchmark: the least a Qt Widgets program does to show a window of the
// size given on its command line (width and height of the client area).
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
    window.show();
    return application.exec();
}
