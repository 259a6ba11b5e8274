#pragma once
// Training: sessions of a few games whose difficulty follows the player up and down a ladder of steps.
// The ladder grows the board from 3 x 3, then shortens the look, then turns blocks, then shows cells
// face down; every step is harder than the one below it. After each game the player goes one step up
// after a clean win, one step down after a game left or won with three peeks or more, and otherwise
// stays. A session starts where the last training game left the player (the record of games).

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLevel.h"
#include "GameSession.h"
#include "GameSpeech.h"

// The ladder's steps, counted from 1.
constexpr int TrainingSteps = 24;
// The step's level (a Custom level); a step beyond the ladder is taken as its end.
GameLevel TrainingLevel(int step);

// A training game as the record of games keeps it.
struct TrainingGame {
    int step = 1;
    bool won = false;
    int moves = 0;
    int fewest = 0;
    std::int64_t milliseconds = 0;
    int peeks = 0;
    friend bool operator==(const TrainingGame&, const TrainingGame&) = default;
};

enum class TrainingMove { Down, Same, Up };

// A clean win: no peek, moves within the fewest plus a fifth, and a time below the median of the
// player's earlier wins at the same step (with none yet, any time is below it).
bool CleanWin(const TrainingGame& game, const std::vector<std::int64_t>& earlierWinTimes);
// Where a game moves the player: up after a clean win, down after a game left or won with three peeks
// or more, else the same step.
TrainingMove MoveAfter(const TrainingGame& game, const std::vector<std::int64_t>& earlierWinTimes);
// The step after a move, kept on the ladder.
int StepAfter(int step, TrainingMove move);
// The step the next game is played at, after the training games recorded so far, oldest first: the
// last one's step and how it ended (its time against the earlier wins at its step); step 1 without any.
int StepAfterHistory(const std::vector<TrainingGame>& history);

// One training game ended, as the session tells it.
struct TrainingTurn {
    int step = 1;       // the step it was played at
    TrainingMove move = TrainingMove::Same;
    int nextStep = 1;   // where the player stands now
    int game = 1;       // which game of the session it was
    bool sessionOver = false;  // the last game of the session, or a game left
};

// A session of Games games. It starts at the step the history leads to, and hears of each of its games
// as it ends; a game left ends the session.
class TrainingSession {
public:
    static constexpr int Games = 5;

    // The training games recorded so far, oldest first.
    explicit TrainingSession(std::vector<TrainingGame> history);

    // The step of the game being played, or of the next one.
    int Step() const { return step_; }
    GameLevel Level() const { return TrainingLevel(step_); }
    // Which game of the session is played now or next, from 1.
    int GameOfSession() const { return played_ + (over_ ? 0 : 1); }
    bool Over() const { return over_; }
    // The last game told, once one was.
    const std::optional<TrainingTurn>& LastTurn() const { return last_; }

    // A game of this session ended (its step is the session's step).
    TrainingTurn GameEnded(const EndedGame& game);

private:
    std::vector<TrainingGame> history_;
    int step_ = 1;
    int played_ = 0;
    bool over_ = false;
    std::optional<TrainingTurn> last_;
};

// The sentences of training, for the strip, the banner and a screen reader.
// "Step 7: 4 x 4, look 6 s", with ", turns" and ", face down" where the step has them.
Speech StepSpeech(int step);
// The strip's level while a session's game is played: "Step 7: 4 x 4, look 6 s; game 2 of 5".
Speech TrainingStripSpeech(int step, int game);
// The banner's line for a game: "Step 7: 4 x 4, look 6 s — one step up" ("— one step down",
// "— same step").
Speech TrainingTurnSpeech(const TrainingTurn& turn);
// Where the player stands at the end of a session: "Training over: you now stand at step 8: 4 x 5,
// look 6 s".
Speech TrainingOverSpeech(int step);
