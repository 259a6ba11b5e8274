#pragma once
// The "Move arbitrary random block" window: on a copy of the board's picture, a rectangle dragged in
// "draw" mode is cut out, and in "move" mode it follows the pointer, trading places with the area
// under it, until a click drops it. The board's picture is never changed here unless the user hands
// the result over with "Copy to main image".

#include <QWidget>
#include <functional>
#include <vector>

#include "RandomBlockMover.h"
#include "app/BoardServices.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QRadioButton;

// The mover's picture at 1:1 from the top-left corner. It paints straight from the mover's working
// picture, only the parts asked for, and draws the dotted outline of a rectangle being dragged by
// inverting every other pixel of it on screen, so that the picture itself never holds the outline.
class MoverImage : public QWidget {
    Q_OBJECT
public:
    MoverImage(const RandomBlockMover& mover, QWidget* parent);

    // The working picture was replaced: the area takes its size and shows all of it.
    void PictureReplaced();
    // Parts of the working picture (or of the outline) changed.
    void Changed(const std::vector<PictureRect>& areas);

    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const RandomBlockMover& mover_;
};

class TfrmmovRandomBlock : public QWidget {
    Q_OBJECT
public:
    explicit TfrmmovRandomBlock(BoardServices& services, QWidget* parent = nullptr);

    // What the board's "Random Block" entry does: starts again from a copy of the board's picture and
    // shows the window without modality.
    void ShowWindow();

    const RandomBlockMover& Mover() const { return mover_; }

    // Controls.
    QFrame* Panel1;
    QRadioButton* rb1;  // "Neural"
    QRadioButton* rb2;  // "draw"
    QRadioButton* rb3;  // "move"
    QPushButton* Button1;
    QWidget* scbox;
    MoverImage* Image1;
    QMenu* PopupMenu1;
    QAction* mnusave2clip;
    QAction* mnucopy2main;
    QAction* mnusaveimage;
    QAction* getimgfromclipbrd1;

    // Where the menu opens; window tests replace it so that no menu runs modally.
    std::function<void(QMenu*, const QPoint&)> PopupAt;

    // Handlers.
    void FormShow();
    void rb1Click();
    void Image1MouseDown(Qt::MouseButton button, int x, int y);
    void Image1MouseMove(int x, int y);
    void Image1MouseUp(Qt::MouseButton button, int x, int y);
    void Button1MouseDown(Qt::MouseButton button, const QPoint& screenPoint);
    void mnusave2clipClick();
    void mnucopy2mainClick();
    void mnusaveimageClick();
    void getimgfromclipbrd1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MoverMode Mode() const;

    BoardServices& services_;
    RandomBlockMover mover_;
};
