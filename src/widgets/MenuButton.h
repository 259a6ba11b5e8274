#pragma once
// A static text that opens a menu just below itself when clicked, as the tool windows' " Menu " buttons.

#include <QLabel>
#include <functional>

class QMenu;

class MenuButton : public QLabel {
    Q_OBJECT
public:
    MenuButton(const QString& caption, QMenu* menu, QWidget* parent);
    // Opens the menu at the button's bottom-left corner.
    void OpenMenu();

    // Where the menu opens; window tests replace it so that no menu runs modally.
    std::function<void(QMenu*, const QPoint&)> PopupAt;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenu* menu_;
};
