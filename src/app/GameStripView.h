#pragma once
// The game's read-outs in a strip above the board: the level, the moves, the fewest, the time and the
// peeks, each in a label of its own that is as wide as its text; "Solved" leads once the game is won,
// and the look shows its countdown. The whole strip as one sentence is its accessible name (its
// description is "Game"), which a screen reader reads as the window's status; the window's own status
// bar, which Orca's status-bar command reads, has the same sentence as its name while a game is shown.
// The name is read as it stands when asked; the accessibility bus is told of a change only when
// something other than the clock's seconds changed, so that a running clock says nothing by itself.

#include <QFrame>
#include <QList>
#include <functional>

#include "game/GameSession.h"

class QLabel;

class GameStripView : public QFrame {
    Q_OBJECT
public:
    explicit GameStripView(QWidget* parent = nullptr);

    // Shows the session's read-outs; the strip is empty when there is no game.
    void Show(const GameStrip& strip);
    // The strip as one sentence, e.g. "Easy: 3 moves (fewest 5)  0:42  1 peek".
    QString Text() const { return text_; }
    // The labels that show something, from left to right.
    QList<QLabel*> Readouts() const;
    // Called after each change told to the accessibility bus (which a platform without one drops).
    std::function<void()> Announced;

private:
    QLabel* AddLabel(const char* name);

    QLabel* solved_;
    QLabel* level_;
    QLabel* moves_;
    QLabel* fewest_;
    QLabel* time_;
    QLabel* peeks_;
    QString text_;
    QString announced_;  // the sentence without the clock, as last told to the accessibility bus
};

// "1 move", "3 moves"; "1 peek", "0 peeks".
QString MovesText(int moves);
QString PeeksText(int peeks);
// A level's name as the game gives it ("Easy", "Custom 4 x 5, turns, 10 s look") in the player's
// language: the level's kind and the words of its details translated, its numbers as they are.
QString LevelShown(const std::string& name);
