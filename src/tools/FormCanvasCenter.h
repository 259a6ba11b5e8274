#pragma once
// The "center image in canvas" window: the board's picture in the middle of a larger white canvas of
// the size chosen in the two spin edits; "Ok" gives the canvas to the board as its new picture.

#include <QWidget>

#include "app/BoardServices.h"

class PictureArea;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

class Tfrmcanvascenter : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmcanvascenter(BoardServices& services, QWidget* parent = nullptr);

    // Shows the window without modality. The canvas is not rebuilt: the one of the last change stays.
    void ShowWindow();

    // The canvas shown in Image1; empty until the spin edits first give a size that holds the picture.
    Picture Canvas;

    // Controls.
    QFrame* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* spewidth;
    QSpinBox* speHeight;
    QPushButton* Button1;
    PictureArea* Image1;

    // Handlers.
    void spewidthChange();
    void FormResize();
    void Button1Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True when the canvas size in the spin edits holds the board's picture.
    bool CanvasHoldsPicture() const;

    BoardServices& services_;
    bool shownBefore_ = false;
};
