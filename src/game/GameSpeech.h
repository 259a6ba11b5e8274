#pragma once
// What a screen reader says of the board and the game: the current cell and the block it shows, and
// the game's news (the look, the scramble, a peek, the win). Each sentence is English text with its
// numbers and words apart, so that a window can translate the text (the count chooses its plural
// form) before they are filled in; English() fills them into the English text as it stands.

#include <string>
#include <utility>
#include <vector>

class BoardModel;

// One sentence, or a piece of one: `text` is the English text, in which %n stands for `count` (a word
// written "block(s)" is singular when the count is 1, plural otherwise) and %1, %2 … for `words`.
struct Sentence {
    Sentence(const char* text, int count = -1, std::vector<std::string> words = {})
        : text(text), count(count), words(std::move(words))
    {
    }
    const char* text;
    int count;  // -1: the text has no count
    std::vector<std::string> words;
    friend bool operator==(const Sentence&, const Sentence&) = default;
};

// What is said at once: its sentences one after the other, each with its own punctuation.
using Speech = std::vector<Sentence>;

// A text (the English one or a translation) with the count and the words filled in: %n becomes the
// count, "(s)" goes away for a count of 1 and becomes "s" otherwise, %1 … %9 become the words.
std::string FillIn(const std::string& text, int count, const std::vector<std::string>& words);
std::string English(const Sentence& sentence);
std::string English(const Speech& speech);

// A cell as the game names it: "C2 R3" for the second column, third row.
std::string CellName(int column, int row);

// A cell picked up from the keyboard, or none.
struct PickedCell {
    int column = -1;
    int row = -1;
};

// The cell (column, row) as it is said: where it is and which block lies there, how that is turned or
// that it is home ("C2 R3: block of C1 R1, turned half way", "C1 R1: block of C1 R1, home"), or only
// "C2 R3: face down" for a cell that shows its face, then the cell picked up, if any
// (", picked up C2 R3").
Speech CellSpeech(const BoardModel& board, int column, int row, bool faceDown, PickedCell picked = {});

// The game's news.
// A new game's look: "Easy: memorise the picture: 10 seconds".
Speech LookStartSpeech(const std::string& level, int seconds);
// "Look again": "Look again: 10 seconds; 1 peek so far".
Speech LookAgainSpeech(int seconds, int peeks);
// The end of "Look again": play goes on.
Speech LookOverSpeech();
// The scramble: "9 blocks scrambled", and where cells are face down, that they are.
Speech ScrambledSpeech(int blocks, bool faceDown);
// A peek other than "Look again": "2 peeks so far".
Speech PeekSpeech(int peeks);
// The win: "Solved in 11 moves; the fewest was 9; 0 peeks", and "a new best for Easy" when it is the
// best of the run for its level.
Speech WinSpeech(int moves, int fewest, int peeks, bool newBest, const std::string& level);
// "Pause": "Paused"; and the game going on after it.
Speech PausedSpeech();
Speech GoOnSpeech();
// The win taken back (an undo): play goes on.
Speech UnsolvedSpeech();
