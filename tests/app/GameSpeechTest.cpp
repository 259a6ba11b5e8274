/*
 * Checks the sentences spoken about a puzzle: how a text is filled with a count and words, how one
 * cell is described, and what a running game announces. The game tests drive a session through a
 * board and a clock held in a variable, then compare the news taken after each step. Taking the
 * news empties it, so each expectation covers only what happened since the last taking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "game/GameSession.h"
#include "game/GameSpeech.h"

namespace {

TEST(Speech, FillsInTheCountItsPluralAndTheWords)
{
    // A count of -1 means no count. The last text splits its literal after \xb6 because the
    // following "c" is a hex digit and would otherwise be read as part of the escape.
    const struct {
        const char* text;
        int count;
        std::vector<std::string> words;
        const char* said;
    } cases[] = {
        {"%n block(s) scrambled", 9, {}, "9 blocks scrambled"},
        {"%n block(s) scrambled", 1, {}, "1 block scrambled"},
        {"%n peek(s) so far", 0, {}, "0 peeks so far"},
        {"%1: block of %2", -1, {"C2 R1", "C1 R3"}, "C2 R1: block of C1 R3"},
        {"%1: memorise the picture: %n second(s)", 1, {"Easy"}, "Easy: memorise the picture: 1 second"},
        // Without a count, "(s)" and "%n" are text; a word missing leaves its mark.
        {"(s) %n %2", -1, {"x"}, "(s) %n %2"},
        // A translation that has its plural forms already, with the count put in by the translator.
        {"3 Bl\xc3\xb6""cke von %1", 3, {"C1 R1"}, "3 Bl\xc3\xb6""cke von C1 R1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.text, c.count, c.words), c.said) << c.text;
}

TEST(Speech, ACellSaysWhereItIsWhatLiesThereAndWhatIsPickedUp)
{
    // Cells are given as column, row from 0 but spoken from 1: the swap of (1, 0) with (0, 2)
    // leaves C2 R1 holding the block of C1 R3. Turns count counter-clockwise, so 270 is spoken as
    // a quarter clockwise.
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    board.SwapCells(1, 0, 0, 2);
    board.RotateCell(2, 2, 180);
    board.RotateCell(2, 1, 90);
    board.RotateCell(1, 1, 270);
    // Face down hides the block's home but not what is picked up. An empty pick, or one off the
    // board such as column 5 of 3, adds nothing.
    const struct {
        int column, row;
        bool faceDown;
        PickedCell picked;
        const char* said;
    } cases[] = {
        {0, 0, false, {}, "C1 R1: block of C1 R1, home"},
        {1, 0, false, {}, "C2 R1: block of C1 R3"},
        {0, 2, false, {}, "C1 R3: block of C2 R1"},
        {2, 2, false, {}, "C3 R3: block of C3 R3, turned half way"},
        {2, 1, false, {}, "C3 R2: block of C3 R2, turned a quarter counter-clockwise"},
        {1, 1, false, {}, "C2 R2: block of C2 R2, turned a quarter clockwise"},
        {1, 0, true, {}, "C2 R1: face down"},
        {1, 0, false, {1, 0}, "C2 R1: block of C1 R3, picked up C2 R1"},
        {2, 0, true, {1, 0}, "C3 R1: face down, picked up C2 R1"},
        {2, 0, false, {5, 0}, "C3 R1: block of C3 R1, home"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(English(CellSpeech(board, c.column, c.row, c.faceDown, c.picked)), c.said) << c.said;
}

std::vector<std::string> News(GameSession& game)
{
    std::vector<std::string> said;
    for (const Speech& speech : game.TakeNews())
        said.push_back(English(speech));
    return said;
}

// Every block put home with swaps, one move at a time.
void SolveBySwaps(BoardModel& board)
{
    // Fills the cells in reading order. A filled cell holds its own block and never matches again,
    // so later swaps leave it alone. Turns are not undone, so this wins only when all blocks are
    // upright.
    for (int row = 0; row < board.Rows(); ++row)
        for (int column = 0; column < board.Columns(); ++column)
            for (int r = 0; r < board.Rows(); ++r)
                for (int c = 0; c < board.Columns(); ++c)
                    if ((c != column || r != row) && board.At(r, c).SourceCol == column &&
                        board.At(r, c).SourceRow == row)
                        board.PlaySwap(c, r, column, row);
}

TEST(Speech, TheGameTellsItsNewsOnceAndTheClockNever)
{
    using Said = std::vector<std::string>;
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    RandomGenerator random(5);
    std::int64_t now = 0;
    // The clock reads `now` by reference; time passes only when the test assigns it, and is
    // noticed at the next Update.
    GameSession game(board, random, [&] { return now; });

    game.NewGame(GameLevel::Easy());
    EXPECT_EQ(News(game), Said{"Easy: memorise the picture: 10 seconds"});
    now = 3000;
    game.Update();
    EXPECT_EQ(News(game), Said{}) << "the countdown is the strip's, never news";
    now = 10000;
    game.Update();
    EXPECT_EQ(News(game), Said{"9 blocks scrambled"});
    game.Peek(GamePeek::Solution);
    EXPECT_EQ(News(game), Said{"1 peek so far"});
    // Looking again counts as a peek, hence 2, and its 10 seconds run from 10000 to 20000.
    game.LookAgain();
    EXPECT_EQ(News(game), Said{"Look again: 10 seconds; 2 peeks so far"});
    now = 20000;
    game.Update();
    EXPECT_EQ(News(game), Said{"The look is over: the board is yours again"});

    SolveBySwaps(board);
    // The number of swaps depends on the scramble, so the expected sentence is built from the
    // strip.
    const GameStrip won = game.Strip();
    ASSERT_EQ(won.phase, GamePhase::Won);
    EXPECT_EQ(News(game), Said{"Solved in " + std::to_string(won.moves) + " move" + (won.moves == 1 ? "" : "s") +
                               "; the fewest was " + std::to_string(won.fewest) + "; 2 peeks; a new best for Easy"});
    board.Undo();
    EXPECT_EQ(News(game), Said{"Not solved any more: the game goes on"});
    board.Redo();
    EXPECT_EQ(News(game).size(), 1u) << "the win again";

    // A worse game of the same level is no new best; a plain Randomize starts a game without a look.
    game.NewGame(GameLevel::Easy());
    game.EndLook();
    // Thrown away, so that the next taking holds only later news.
    News(game);
    game.Peek(GamePeek::Solution);
    game.Peek(GamePeek::Solution);
    game.Peek(GamePeek::Solution);
    News(game);
    SolveBySwaps(board);
    const Said second = News(game);
    ASSERT_EQ(second.size(), 1u);
    // Ending at the peeks shows that no new best follows: 3 peeks against 2 before.
    EXPECT_TRUE(second[0].ends_with("; 3 peeks")) << second[0];
    board.Scramble(0, {3, 3, false}, random);
    EXPECT_EQ(News(game), Said{"9 blocks scrambled"});
}

TEST(Speech, ARecallGameSaysItsCellsAreFaceDown)
{
    BoardModel board = StartBoard(400, 400, {4, 4, false});
    RandomGenerator random(7);
    GameSession game(board, random, [] { return std::int64_t(0); });
    game.NewGame(GameLevel::Recall());
    game.EndLook();
    // The news was not taken after NewGame, so the look's sentence comes first and the scramble's
    // second.
    const std::vector<Speech> news = game.TakeNews();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(English(news[1]), "16 blocks scrambled; each cell is face down until its block is home and upright");
}

}  // namespace
