#pragma once
// A window shown modally through its own event loop, over the window whose command opened it (its
// owner, the window active when the showing starts; failing that, a window on screen that stays on
// top of the others, else a main window on screen). For the window manager it is the owner's dialog
// for as long as it is shown, so that it stays above the owner, also above an owner that stays on top
// of the others. A modal window minimised all the same takes its owner with it, which it blocks
// anyway, and comes back with the owner.

#include <QObject>
#include <QPointer>
#include <QWidget>

class ModalShowing : public QObject {
public:
    // The window must be hidden: its kind and its modality change only then.
    explicit ModalShowing(QWidget& window);
    // The window must be hidden again: it gets back its kind and loses its modality.
    ~ModalShowing() override;

    // The window it stays above; null when the program shows no other window.
    QWidget* Owner() const { return owner_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QPointer<QWidget> owner_;
    Qt::WindowFlags flags_;
};
