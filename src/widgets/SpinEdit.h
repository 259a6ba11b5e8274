#pragma once
// A spin edit. Its value is kept within its bounds. Which keys may type into it is chosen per edit;
// the buttons and the Up and Down keys always step it, by one; the wheel only while it has the focus.
// TypedValue reads the text as it stands.

#include <QSpinBox>

class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    // Which characters typing may enter.
    enum class Typing { Any, None, Digits, SignedDigits };

    explicit SpinEdit(QWidget* parent = nullptr) : QSpinBox(parent) { setFocusPolicy(Qt::StrongFocus); }
    SpinEdit(QWidget* parent, int minimum, int maximum, int value, Typing typing = Typing::Any);

    // The text as a whole number (outside the bounds too), or the minimum when it is not one.
    int TypedValue() const;
    void SetTyping(Typing typing) { typing_ = typing; }
    // Kept for the board's division edits: false means no key may type.
    void SetTypingAllowed(bool allowed) { typing_ = allowed ? Typing::Any : Typing::None; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Typing typing_ = Typing::Any;
};
