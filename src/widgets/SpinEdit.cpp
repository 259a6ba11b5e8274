#include "SpinEdit.h"

#include <algorithm>
#include <climits>
#include <optional>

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

QString SpinEdit::Bare(const QString& text) const
{
    QString bare = text;
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    return bare.trimmed();
}

std::optional<long long> SpinEdit::WholeNumber(const QString& text) const
{
    bool ok = false;
    const long long number = Bare(text).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

int SpinEdit::TypedValue() const
{
    const std::optional<long long> typed = WholeNumber(lineEdit()->text());
    return typed && *typed >= INT_MIN && *typed <= INT_MAX ? int(*typed) : minimum();
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    if (typing_ == Typing::None)
        return QSpinBox::validate(input, pos);
    const QString text = Bare(input);
    if (text.isEmpty() || text == "-")
        return QValidator::Intermediate;
    const std::optional<long long> number = WholeNumber(text);
    if (!number)
        return QValidator::Invalid;
    // A number beyond a bound may stand while it is typed, but is not yet a value: the value changes
    // only when the text is within the bounds, or when the typing ends (fixup).
    return *number >= minimum() && *number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& input) const
{
    const std::optional<long long> number = WholeNumber(input);
    if (!number)
        return;  // the edit goes back to its value
    const int kept = beyond_ == BeyondBounds::Clamp ? int(std::clamp<long long>(*number, minimum(), maximum())) : value();
    input = prefix() + textFromValue(kept) + suffix();
}

int SpinEdit::valueFromText(const QString& text) const
{
    const std::optional<long long> number = WholeNumber(text);
    return number ? int(std::clamp<long long>(*number, minimum(), maximum())) : minimum();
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
