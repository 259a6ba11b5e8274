#pragma once
// How large the board window shows the board: the view's scale ("Fit", which holds while the window is
// resized, "Actual size", the zoom steps), the scale a new picture opens at (1:1 where the window can
// show it whole on the screen, else fitted to the screen's free area), and the window fitted around
// the board, never larger than the screen.

#include <QObject>
#include <QSize>
#include <functional>

#include "BoardServices.h"

class BoardModel;
class BoardView;
class GridPicture;
class QMainWindow;
class QTimer;

class BoardZoom : public QObject {
public:
    // `chromeHeight`: the height of the window's parts around the view, menu bar included.
    BoardZoom(QMainWindow& window, GridPicture& grid, BoardModel& board, BoardView& view,
              std::function<int()> chromeHeight);

    double Scale() const;
    void Fit();
    void ActualSize();
    void Zoom(bool in);
    // Whether the view follows the window's size ("Fit").
    bool Fitting() const { return fitting_; }
    // The choice kept from an earlier run: fitted, or at a scale.
    void Restore(bool fit, double scale);
    // The grid's cells take the size the scale gives the board's cells.
    void ApplyCellSize();
    // The board's picture may have another size now: picks the scale for it.
    void NewPicture();
    // The client area takes the board as the view shows it and the parts around it.
    void FitWindow(BoardFit fit);

private:
    void SetScale(double scale);
    // The client area the screen's free area leaves the window; empty without a screen.
    QSize ScreenSpace() const;

    QMainWindow& window_;
    GridPicture& grid_;
    BoardModel& board_;
    BoardView& view_;
    std::function<int()> chromeHeight_;
    bool fitting_ = false;
    QTimer* refit_;
    QSize pictureSize_;
};
