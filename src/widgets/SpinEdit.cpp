#include "SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

SpinEdit::SpinEdit(QWidget* parent, int minimum, int maximum, int value, Typing typing)
    : QSpinBox(parent), typing_(typing)
{
    setFocusPolicy(Qt::StrongFocus);
    setRange(minimum, maximum);
    setValue(value);
}

int SpinEdit::TypedValue() const
{
    bool ok = false;
    const int typed = lineEdit()->text().trimmed().toInt(&ok);
    return ok ? typed : minimum();
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    if (typing_ == Typing::None)
        return QSpinBox::validate(input, pos);
    const QString text = input.trimmed();
    if (text.isEmpty() || text == "-")
        return QValidator::Intermediate;
    bool ok = false;
    text.toInt(&ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // A wheel turned over an edit on its way elsewhere changes nothing.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QSpinBox::wheelEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Steps are of one: no jumps by ten.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    const QString text = event->text();
    const bool entersText = !text.isEmpty() && text.at(0).isPrint();
    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    bool dropped = false;
    switch (typing_) {
    case Typing::Any:
        break;
    case Typing::None:
        dropped = entersText || erases;
        break;
    case Typing::Digits:
        dropped = entersText && !text.at(0).isDigit();
        break;
    case Typing::SignedDigits:
        dropped = entersText && !text.at(0).isDigit() && text.at(0) != '-';
        break;
    }
    if (dropped) {
        event->accept();  // the key filter: the character never reaches the edit
        return;
    }
    QSpinBox::keyPressEvent(event);
}
