#pragma once
// "New game…": a small dialog that chooses the level, Easy, Medium, Hard, Recall or Custom (rows,
// columns, turns, look time, face-down cells). Easy is chosen at its first opening; afterwards it shows
// the last choice, for the rest of the run. Enter accepts.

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

private:
    void ShowCustomControls();
    void ShowLevel(GameLevelKind kind, const GameLevel& custom);

    QButtonGroup* kinds_;
    QWidget* custom_;
    GameLevelKind acceptedKind_ = GameLevelKind::Easy;
    GameLevel acceptedCustom_ = GameLevel::Easy();
};
