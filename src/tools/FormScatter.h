#pragma once
// The "Picture scattering " window: the blocks of the board's picture in reading order, laid out
// again on the number of rows chosen, with or without one-pixel lines between them. The picture can
// go to the clipboard or become the board's new picture.

#include <QLabel>
#include <QWidget>
#include <functional>

#include "app/BoardServices.h"

class PictureArea;
class QCheckBox;
class QFrame;
class QScrollArea;
class SpinEdit;

// A label that works as a button: a click, or Space or Enter while it has the focus.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& caption, QWidget* parent);
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class Tfrmscatter : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmscatter(BoardServices& services, QWidget* parent = nullptr);

    // What the board's "Serialize(Scatter)" entry does: lays the board's blocks out anew and shows
    // the window without modality.
    void ShowWindow();

    // The layout the picture shown was made for.
    int LayoutRows() const { return rows_; }
    int LayoutColumns() const { return columns_; }

    // Controls.
    QFrame* Panel1;
    QLabel* Label2;  // "R"
    SpinEdit* seRowscatter;
    QLabel* Label3;  // "C=" and the column count, or "NA"
    QCheckBox* cbshowlines;
    ClickLabel* Label1;  // "To Clipboard "
    ClickLabel* Label4;  // "To main image "
    QLabel* Labelcol;
    QLabel* Labelrow;
    QScrollArea* scbox;
    PictureArea* Image1;

    // Handlers.
    void FormShow();
    void seRowscatterChange();
    void cbshowlinesClick();
    void Label1Click();
    void Label4Click();
    void Image1MouseMove(int x, int y);

private:
    BoardServices& services_;
    int rows_ = 0;
    int columns_ = 0;
};
