#pragma once
// The print preview: the board as arranged when the preview was opened, zoomed with the scroll bar,
// which also chooses the printed size. "Print" prints the board as it is arranged at that moment, at
// the picture area's size enlarged by the whole-number ratio of the printer's resolution to the
// screen's, offset by the margins typed in inches; "Save" writes it as a sequential JPEG.

#include <QElapsedTimer>
#include <QMainWindow>

#include "app/BoardServices.h"
#include "desktop/Printer.h"

class PictureArea;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QScrollBar;
class QTimer;

class TfrmprintPreview : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmprintPreview(BoardServices& services, QWidget* parent = nullptr);

    // What the board's "Print Jigsaw Image" entries do ("W  Lines" with lines, "No Lines" without):
    // composes the board as arranged, gives the window the composed picture's outer size, shows the
    // picture and shows the window without modality.
    void ShowBoard(bool withLines);

    // Whether printing and saving compose the board with grid lines; fixed by the entry that opened
    // the preview.
    bool PrintWithLines = false;
    // The screen's resolution in pixels per inch; 0 takes the window's logical resolution (the
    // usual case; a test sets another).
    int ScreenResolution = 0;
    int ScreenPixelsPerInch() const;

    // Controls.
    QFrame* Panel1;
    QLabel* Label1;
    QScrollBar* ScrollBar;
    QLabel* Label2;
    QLineEdit* edttopmargin;
    QLabel* Label3;
    QLineEdit* edtleftmargin;
    QScrollArea* PictureScroll;
    PictureArea* PrintImage;
    QLabel* StatusPanels[3];

    QAction* Print1;
    QAction* Setup1;
    QMenu* Stretch1;
    QAction* Picturestretch;
    QAction* mnuSaveimg;
    // Asks the print service what became of the last job, until its fate is known.
    QTimer* JobTimer;
    // How often, and for how long, a job is asked after: 60 seconds unless a test sets less.
    static constexpr int JobPollMs = 250;
    int JobFollowSeconds = 60;

    // Handlers.
    void FormShow();
    void FormResize();
    void ScrollBarChange();
    void Print1Click();
    void Setup1Click();
    // Runs after the entry's check mark flipped: the picture area follows it.
    void PicturestretchClick();
    void mnuSaveimgClick();
    void JobTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window cannot be resized by the user: its size is fixed at each change made here. The
    // client area is everything below the menu bar: the top panel, the picture area and the status
    // bar. The picture area always takes the size asked for; the window takes it too as far as it
    // leaves room for every control and fits on the screen, and the picture area scrolls otherwise.
    void FixClientSize(int width, int height);
    void FixOuterSize(QSize outer);
    // The client area that shows the panel's controls and the menu bar whole.
    QSize LeastClientSize() const;
    QRect AvailableScreen() const;
    QSize FrameSize() const;
    int MenuHeight(int width) const;
    // Moves the window, frame and all, back onto the screen's free area.
    void KeepOnScreen();

    // The job's state in the last status panel, its sentence as the panel's tip; the fate also in a
    // message box.
    void ShowJobState(const PrintJobReport& report);
    void SayJobFate(const PrintJobReport& report);

    BoardServices& services_;
    // The job followed, and since when.
    PrintJobReport followedJob_;
    QElapsedTimer followTime_;
    // The outer size asked for while the window manager had not framed the window yet.
    QSize pendingOuterSize_;
    // The client size asked for last, and the frame it was fitted to the screen with.
    QSize requestedClient_;
    QSize fittedFrame_;
};
