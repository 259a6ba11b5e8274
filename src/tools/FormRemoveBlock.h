#pragma once
// The "remove a block" window: cuts a band of columns or of rows out of a copy of the board's picture
// and closes the gap. Two handles on the top ruler place the two vertical cut lines, two on the left
// ruler the two horizontal ones; the "Remove" menu takes away one of the three bands between them.
// The result leaves the window only through the clipboard; the board's picture is never changed here.

#include <QMainWindow>
#include <functional>

#include "app/BoardServices.h"

class PictureArea;
class QAction;
class QFrame;
class QLabel;
class QScrollArea;

// A handle on a ruler: an ellipse that the user drags along the ruler.
class RulerHandle : public QWidget {
    Q_OBJECT
public:
    RulerHandle(int tag, QWidget* parent);
    int Tag() const { return tag_; }

    std::function<void(RulerHandle& handle, QPoint at)> OnMouseDown;
    std::function<void(RulerHandle& handle, QPoint at, bool leftButtonDown)> OnMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tag_;
    bool pressed_ = false;  // the left button went down on this handle and is still down
};

// A one-pixel dotted guide line over the picture; each pixel it covers keeps only the bits it shares
// with the line's colour.
class GuideLine : public QWidget {
    Q_OBJECT
public:
    explicit GuideLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tfrmremoveblock : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrmremoveblock(BoardServices& services, QWidget* parent = nullptr);

    // What the board's "Remove pic block" entry does: starts again from the board's picture and shows
    // the window without modality.
    void ShowWindow();

    // The working picture: a copy of the board's picture taken at each showing, empty while closed.
    Picture RemovalPicture;

    // Where a handle stands on its ruler (tags 1 and 2: column of a vertical cut line, 3 and 4: row of
    // a horizontal one).
    int HandlePosition(int tag) const;
    RulerHandle* Handle(int tag) const { return handles_[tag - 1]; }

    // The rulers, the picture and the handles, in a scroll area: a picture larger than the screen
    // scrolls with its rulers and handles.
    QScrollArea* ClientScroll;
    QWidget* Client;
    QFrame* Panel1;  // top ruler
    QFrame* Panel2;  // left ruler
    PictureArea* Image1;
    QLabel* Label1;
    GuideLine* verbevel1;
    GuideLine* verbevel2;
    GuideLine* Horbevel1;
    GuideLine* Horbevel2;
    // Panel n shows the position of handle n after it was dragged; panels 0 and 5 stay empty.
    QLabel* StatusPanels[6];

    QAction* Putpictoclipbrd1;
    QAction* Col11;
    QAction* Col21;
    QAction* Col31;
    QAction* Row11;
    QAction* Row21;
    QAction* Row31;
    QAction* Visiblemenu;

    // Handlers.
    void FormShow();
    void Putpictoclipbrd1Click();
    void Col11Click();
    void Col21Click();
    void Col31Click();
    void Row11Click();
    void Row21Click();
    void Row31Click();
    // Runs after the entry's check mark flipped: the guide lines follow it.
    void VisiblemenuClick();
    void Shape2MouseDown(RulerHandle& handle, QPoint at);
    void Shape2MouseMove(RulerHandle& handle, QPoint at, bool leftButtonDown);
    void Shape5MouseMove(RulerHandle& handle, QPoint at, bool leftButtonDown);
    void Image1MouseMove(int x, int y);

    void PlaceHandles();
    void PlaceGuideLines();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRemovalPicture(Picture result);
    // Moves a handle to a position if the drag rule allows it.
    void DragHandleTo(RulerHandle& handle, int position, int size);
    void LayOutRulers();
    // The window's outer width follows the picture, its outer height is the designed one; the
    // picture and its rulers show whole as far as the screen holds them, and scroll beyond.
    void TakeOuterSize();
    // The picture takes its size, and the rulers' area never less than the rulers and the picture.
    void ShowPictureAtItsSize();

    BoardServices& services_;
    RulerHandle* handles_[4];
    QPoint pressedAt_;  // where the last press fell inside its handle
};
