#pragma once
// A spin edit, the number box of every window. Its value is kept within its bounds. Which keys may type into it is chosen per edit;
// the buttons and the Up and Down keys always step it, by one; the wheel only while it has the focus.
// A typed number beyond a bound stays in the text while it is typed (TypedValue reads it as it
// stands) and is never taken as the value: when the typing ends (Enter, or the edit is left) it
// becomes the bound it crossed, or, for an edit whose handler refuses such numbers itself, gives way
// to the value the edit holds.

#include <optional>

#include <QSpinBox>

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    // Which characters typing may enter.
    enum class Typing { Any, None, Digits, SignedDigits };
    // What a typed number beyond a bound becomes when the typing ends.
    enum class BeyondBounds { Clamp, KeepValue };

    explicit SpinEdit(QWidget* parent = nullptr) : QSpinBox(parent) { setFocusPolicy(Qt::StrongFocus); }
    SpinEdit(QWidget* parent, int minimum, int maximum, int value, Typing typing = Typing::Any);

    // The text as a whole number (outside the bounds too), or the minimum when it is not one.
    int TypedValue() const;
    void SetTyping(Typing typing) { typing_ = typing; }
    // Kept for the board's division edits: false means no key may type.
    void SetTypingAllowed(bool allowed) { typing_ = allowed ? Typing::Any : Typing::None; }
    void SetBeyondBounds(BeyondBounds beyond) { beyond_ = beyond; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The text without the prefix, the suffix and the blanks around the number.
    QString Bare(const QString& text) const;
    // The text, without the prefix and the suffix, as a whole number; nothing when it is not one.
    std::optional<long long> WholeNumber(const QString& text) const;

    Typing typing_ = Typing::Any;
    BeyondBounds beyond_ = BeyondBounds::Clamp;
};
