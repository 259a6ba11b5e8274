/*
 * Picks a scale, hands it to the view and gives the grid the cell size that follows from it. The
 * zoom commands, a restored choice and a new picture all end in SetScale, so view and grid change
 * together. fitting_ remembers that the scale follows the window: a resize of the grid then starts
 * a short timer, and Fit runs when it ends. NewPicture may also size the window, through
 * FitWindow, within the space ScreenSpace reports.
 */
#include "BoardZoom.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "BoardView.h"
#include "GridPicture.h"

BoardZoom::BoardZoom(QMainWindow& window, GridPicture& grid, BoardModel& board, BoardView& view,
                     std::function<int()> chromeHeight)
    : QObject(&window), window_(window), grid_(grid), board_(board), view_(view), chromeHeight_(std::move(chromeHeight))
{
    // A fitted board follows the view's size once the resizing pauses: each new scale makes a new
    // scaled copy of the picture.
    refit_ = new QTimer(this);
    refit_->setSingleShot(true);
    refit_->setInterval(150);
    // fitting_ is asked again when the time is up, for another zoom command may have ended the fit
    // during the 150 ms.
    connect(refit_, &QTimer::timeout, this, [this] {
        if (fitting_)
            Fit();
    });
    grid_.OnResize = [this] {
        if (fitting_)
            refit_->start();
    };
}

double BoardZoom::Scale() const
{
    return view_.Scale();
}

void BoardZoom::Fit()
{
    fitting_ = true;
    SetScale(BoardView::FitScale(board_, grid_.GridLineWidth(), grid_.viewport()->size()));
}

void BoardZoom::ActualSize()
{
    fitting_ = false;
    SetScale(1.0);
}

void BoardZoom::Zoom(bool in)
{
    fitting_ = false;
    SetScale(BoardView::ZoomStep(board_, view_.Scale(), in));
}

void BoardZoom::Restore(bool fit, double scale)
{
    if (fit) {
        Fit();
        return;
    }
    fitting_ = false;
    SetScale(scale);
}

void BoardZoom::SetScale(double scale)
{
    view_.SetScale(scale);
    ApplyCellSize();
    grid_.ScrollToCurrent();
}

void BoardZoom::ApplyCellSize()
{
    const QSize cell = view_.CellSize(board_);
    grid_.SetDefaultColWidth(cell.width());
    grid_.SetDefaultRowHeight(cell.height());
}

void BoardZoom::NewPicture()
{
    const QSize picture(board_.PuzzlePicture.Width(), board_.PuzzlePicture.Height());
    // A picture of the same size keeps the scale in use; only another size picks a new one.
    if (picture == pictureSize_)
        return;
    pictureSize_ = picture;
    fitting_ = false;
    const int line = grid_.GridLineWidth();
    const QSize screen = ScreenSpace();
    // The 3 pixels are the allowance FitWindow adds to the width and to the height.
    const QSize space = screen - QSize(3, chromeHeight_() + 3);
    const QSize whole(board_.Columns() * (board_.CellWidth() + line), board_.Rows() * (board_.CellHeight() + line));
    if (screen.isEmpty() || (whole.width() <= space.width() && whole.height() <= space.height())) {
        SetScale(1.0);
        return;
    }
    SetScale(BoardView::FitScale(board_, line, space));
    // Set after the scale, so that later resizes fit the board again; the resize in FitWindow
    // below can be the first of them.
    fitting_ = true;
    FitWindow(BoardFit::PictureSize);
}

void BoardZoom::FitWindow(BoardFit fit)
{
    const int line = grid_.GridLineWidth();
    // The picture as the view shows it: whole at 1:1, its cells only at another scale.
    const QSize cell = view_.CellSize(board_);
    const bool actual = view_.Scale() == 1.0;
    const int shownWidth = actual ? board_.PuzzlePicture.Width() : cell.width() * board_.Columns();
    const int shownHeight = actual ? board_.PuzzlePicture.Height() : cell.height() * board_.Rows();
    const int menu = window_.menuBar()->height();
    int clientWidth = shownWidth + board_.Columns() * line + 3;
    // The minimums leave the menu bar out.
    int clientHeight = shownHeight + board_.Rows() * line + chromeHeight_() - menu + 3;
    // With a menu bar of 22 pixels and a board that needs less, the least height gives a client
    // area of 450 + 22 = 472.
    if (fit == BoardFit::AtLeastMinimum) {
        clientWidth = std::max(clientWidth, 200);
        clientHeight = std::max(clientHeight, 450);
    }
    clientHeight += menu;
    // The screen's limit comes last and so wins over the minimums.
    if (const QSize free = ScreenSpace(); !free.isEmpty()) {
        clientWidth = std::min(clientWidth, free.width());
        clientHeight = std::min(clientHeight, free.height());
    }
    window_.resize(clientWidth, clientHeight);
}

QSize BoardZoom::ScreenSpace() const
{
    const QScreen* shown = window_.screen();
    if (!shown)
        return {};
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    return shown->availableGeometry().size() - frame;
}
