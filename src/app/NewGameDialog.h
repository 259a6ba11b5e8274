#pragma once
// "New game…": a small dialog that chooses the level, Easy, Medium, Hard, Recall or Custom (rows,
// columns, turns, look time, face-down cells). Easy is chosen at its first opening, unless an earlier
// run's choice was given back (Restore); afterwards it shows the last choice. Enter accepts.

#include <QDialog>

#include "game/GameLevel.h"

class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QWidget;

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    explicit NewGameDialog(QWidget* parent = nullptr);

    // The level the dialog shows now.
    GameLevel Level() const;
    void ChooseKind(GameLevelKind kind);

    QSpinBox* Rows;
    QSpinBox* Columns;
    QCheckBox* Turns;
    QSpinBox* LookSeconds;
    QCheckBox* FaceDown;

    // Accepting remembers the choice; cancelling brings the last accepted one back.
    void done(int result) override;
    GameLevelKind AcceptedKind() const { return acceptedKind_; }
    const GameLevel& AcceptedCustom() const { return acceptedCustom_; }
    // Shows a choice accepted in an earlier run, as if it had just been accepted.
    void Restore(GameLevelKind kind, const GameLevel& custom);

private:
    void ShowCustomControls();
    void ShowLevel(GameLevelKind kind, const GameLevel& custom);

    QButtonGroup* kinds_;
    QWidget* custom_;
    GameLevelKind acceptedKind_ = GameLevelKind::Easy;
    GameLevel acceptedCustom_ = GameLevel::Easy();
};
