#pragma once
// A window that shows one read-only text under an accessible name, so that a screen reader finds it
// and reads it out, with a button that closes it; Escape and Enter close it too, as they close a
// dialog. Closing only hides it. Each time it is shown and takes the keys, its title and its whole text
// are told to a screen reader (SpokenNews), once the focus is on the text.

#include <QSize>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class SpokenNews;

class TextWindow : public QWidget {
public:
    // name: the window's name; textName: the accessible name of its text.
    TextWindow(const char* name, const QString& title, const QString& textName, const QString& text, QSize outer);

    // Shows the window, bringing it to the front when it is already shown.
    void ShowWindow();

    QPlainTextEdit* Text;
    QPushButton* CloseButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SpokenNews* news_;
    bool told_ = false;  // the text has been told since the window was shown
};
