/*
 * Plays moves, scrambles, divisions and resets on a board and checks that its step history and
 * game progress follow them exactly. StateOf copies a board's visible state into a BoardState, so
 * that the board can be compared as a whole before a step, after its undo and after its redo.
 * Several tests run tables of lambdas, each row with a label that names it when it fails.
 * SolveByMoves plays a scrambled board to its end, and the result is compared with the fewest
 * moves announced at the scramble. Moves address a cell as column then row, while At and the
 * division settings take row before column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "picture/Primitives.h"

namespace {

// Everything a step may change.
struct BoardState {
    // The counts are needed beside the flat map: 2 by 3 and 3 by 2 cells both give six entries.
    int rows = 0, columns = 0, cellWidth = 0, cellHeight = 0;
    std::vector<BlockRef> map;
    Picture puzzle, original;
    GameProgress progress;
    // Being defaulted, the comparison takes in a newly added field by itself, but StateOf must
    // also fill that field or it compares equal everywhere.
    friend bool operator==(const BoardState&, const BoardState&) = default;
};

BoardState StateOf(const BoardModel& board)
{
    // The values follow the order of the fields. Both pictures have the same type, so exchanging
    // them would still compile. The empty braces stand for the map, which the loops below fill row
    // by row.
    BoardState state{board.Rows(), board.Columns(), board.CellWidth(), board.CellHeight(), {},
                     board.PuzzlePicture, board.OriginalPicture, board.Progress()};
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            state.map.push_back(board.At(r, c));
    return state;
}

using Step = std::function<BoardChange(BoardModel&, RandomGenerator&)>;

// Puts every block home and upright with the fewest swaps and turns, each played as a move; returns
// whether the game was won before the last move.
bool SolveByMoves(BoardModel& board)
{
    std::vector<std::pair<int, int>> swaps, turns;
    // The swaps are worked out on a copy, so planning adds nothing to the real board's history or
    // move count.
    BoardModel plan = board;
    for (int r = 0; r < plan.Rows(); ++r)
        for (int c = 0; c < plan.Columns(); ++c)
            while (plan.At(r, c).SourceCol != c || plan.At(r, c).SourceRow != r) {
                // Each swap sends the held block to its own home, so at least one more block is
                // right every time and the loop must end. A ring of k displaced blocks is closed
                // by k - 1 swaps, because the last swap brings two blocks home at once.
                const BlockRef& held = plan.At(r, c);
                // Cells are noted as row * columns + column and taken apart again when played.
                // With four columns, row 2 and column 1 give 9, and 9 % 4 = 1, 9 / 4 = 2.
                swaps.push_back({r * plan.Columns() + c, held.SourceRow * plan.Columns() + held.SourceCol});
                plan.SwapCells(c, r, held.SourceCol, held.SourceRow);
            }
    bool wonEarly = false;
    for (const auto& [from, to] : swaps) {
        // Asked before each move and never after the last one, so a win on the final move does not
        // count as early.
        wonEarly = wonEarly || board.GameWon();
        board.PlaySwap(from % board.Columns(), from / board.Columns(), to % board.Columns(), to / board.Columns());
    }
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (board.At(r, c).Rotation != 0) {
                wonEarly = wonEarly || board.GameWon();
                // One turn completes the circle whatever the angle: a block standing at 90 is
                // turned by 270. The turns come after the swaps and read the board as it then is,
                // so the plan need not follow rotations.
                board.PlayTurn(c, r, 360 - board.At(r, c).Rotation);
            }
    return wonEarly;
}

}  // namespace

TEST(History, UndoAndRedoWalkThroughEverySortOfStep)
{
    // Square cells of 100, and an original that is not the picture (as after "Verify puzzle").
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    // With two different pictures, a step that restores one of them wrongly or mixes them up shows
    // in the comparison.
    board.OriginalPicture = PositionPicture(50, 40);
    RandomGenerator random(21);
    const struct {
        const char* what;
        Step step;
    } steps[] = {
        {"swap", [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(0, 0, 2, 1); }},
        {"quarter turn", [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(1, 1, 90); }},
        {"half turn", [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(2, 0, 180); }},
        {"row left", [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::RowLeft, 1); }},
        {"column down", [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::ColumnDown, 2); }},
        {"scramble with turns", [](BoardModel& b, RandomGenerator& r) { return b.Scramble(1, {3, 3, false}, r); }},
        {"row right", [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::RowRight, 0); }},
        {"column up", [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::ColumnUp, 1); }},
        {"re-division", [](BoardModel& b, RandomGenerator&) { return b.Redivide(4, 5, false); }},
        {"swap on the new division", [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(4, 3, 0, 0); }},
        {"division by rectangle",
         [](BoardModel& b, RandomGenerator&) {
             // DivideByRectangle answers with a DivideResult, so it is translated into the
             // BoardChange that the other steps return.
             return BoardChange{b.DivideByRectangle(30, 20, {4, 5, true}) == DivideResult::Divided
                                    ? BoardRepaint::Division
                                    : BoardRepaint::Nothing};
         }},
        {"scramble without turns", [](BoardModel& b, RandomGenerator& r) { return b.Scramble(0, b.ActualDivision(true), r); }},
        {"whole picture clockwise", [](BoardModel& b, RandomGenerator&) { return b.TurnWholePicture(-90, b.ActualDivision(false)); }},
        {"half turn on oblong cells", [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(3, 2, 180); }},
        {"reset image", [](BoardModel& b, RandomGenerator&) { return b.ResetImage(b.ActualDivision(false)); }},
        {"whole picture half round", [](BoardModel& b, RandomGenerator&) { return b.TurnWholePicture(180, b.ActualDivision(false)); }},
        {"swap at the end", [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(1, 0, 0, 1); }},
    };
    // Holds one state more than there are steps: states[i] is the board before step i and states[i
    // + 1] the board after it.
    std::vector<BoardState> states{StateOf(board)};
    for (const auto& s : steps) {
        // Each step must really change something. One that did not would leave no history entry,
        // and the undo loop would then run out of step with the table.
        ASSERT_TRUE(s.step(board, random).Changed()) << s.what;
        ASSERT_TRUE(IsPermutation(board)) << s.what;
        states.push_back(StateOf(board));
    }
    // The index is unsigned, so it is tested before it is lowered; this visits the last step down
    // to 0 without wrapping round.
    for (std::size_t i = std::size(steps); i-- > 0;) {
        ASSERT_TRUE(board.Undo().Changed()) << "undo " << steps[i].what;
        ASSERT_TRUE(StateOf(board) == states[i]) << "undo " << steps[i].what;
    }
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.Undo().Changed());
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        // Redo is given no random generator, so a redone scramble has to reproduce the very
        // arrangement reached the first time.
        ASSERT_TRUE(board.Redo().Changed()) << "redo " << steps[i].what;
        ASSERT_TRUE(StateOf(board) == states[i + 1]) << "redo " << steps[i].what;
    }
    EXPECT_FALSE(board.CanRedo());
    EXPECT_FALSE(board.Redo().Changed());
}

TEST(History, ADivisionUndoneBringsBackCountsCellSizeAndMap)
{
    BoardModel board = StartBoard();
    RandomGenerator random(5);
    board.Scramble(1, {4, 3, false}, random);
    board.PlaySwap(0, 0, 2, 3);
    const BoardState before = StateOf(board);
    // The second pass starts from the board that the first one undid, so both ways of dividing are
    // held against the same state.
    for (const bool byRectangle : {false, true}) {
        if (byRectangle)
            ASSERT_EQ(board.DivideByRectangle(20, 20, {4, 3, true}), DivideResult::Divided);
        else
            EXPECT_EQ(board.Redivide(6, 5, false).repaint, BoardRepaint::Division);
        EXPECT_TRUE(board.IsSolved());
        EXPECT_EQ(board.Undo().repaint, BoardRepaint::Division);
        EXPECT_TRUE(StateOf(board) == before);
        // The cell rectangle and scratch picture are not part of BoardState, so their return to
        // the old cell size is checked separately.
        EXPECT_EQ(board.CellBounds, (PictureRect{0, 0, 150, 75}));
        EXPECT_EQ(board.CellScratch.Width(), 150);
        EXPECT_EQ(board.CellScratch.Height(), 75);
    }
}

TEST(History, StepsSayWhatToRepaintAndStepsThatChangeNothingAreNotRecorded)
{
    const struct {
        const char* what;
        DivisionSettings board;
        Step step;
        BoardChange expected;
    } cases[] = {
        {"quarter turn", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(1, 0, 270); },
         {BoardRepaint::Cell, 1, 0}},
        {"quarter turn in an oblong cell", {3, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(1, 0, 90); }, {}},
        {"turn by no quarter", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(0, 0, 45); }, {}},
        {"turn outside", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlayTurn(2, 0, 180); }, {}},
        {"swap", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(0, 0, 1, 1); },
         {BoardRepaint::Grid}},
        {"swap with itself", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(1, 1, 1, 1); }, {}},
        {"swap outside", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.PlaySwap(0, 0, -1, 0); }, {}},
        {"row shift, one column", {2, 1, false},
         [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::RowLeft, 0); }, {}},
        {"column shift, one row", {1, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::ColumnDown, 1); }, {}},
        {"column shift", {2, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.PlayShift(LineShift::ColumnDown, 1); }, {BoardRepaint::Grid}},
        {"reset of a solved board", {2, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.ResetImage({2, 2, false}); }, {}},
        {"re-division to the same", {2, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.Redivide(2, 2, false); }, {}},
        {"re-division", {2, 2, false}, [](BoardModel& b, RandomGenerator&) { return b.Redivide(2, 3, false); },
         {BoardRepaint::Division}},
        {"scramble", {2, 2, false}, [](BoardModel& b, RandomGenerator& r) { return b.Scramble(0, {2, 2, false}, r); },
         {BoardRepaint::Grid}},
        {"scramble of one cell without turns", {1, 1, false},
         [](BoardModel& b, RandomGenerator& r) { return b.Scramble(0, {1, 1, false}, r); }, {}},
        {"whole picture turn", {2, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.TurnWholePicture(90, {2, 2, false}); }, {BoardRepaint::Division}},
        {"whole picture turn by no quarter", {2, 2, false},
         [](BoardModel& b, RandomGenerator&) { return b.TurnWholePicture(45, {2, 2, false}); }, {}},
    };
    for (const auto& c : cases) {
        // The picture is 200 by 200, so 2 by 2 gives square cells of 100 that accept a quarter
        // turn, while three rows by two columns gives oblong cells that refuse it.
        BoardModel board = StartBoard(200, 200, c.board);
        RandomGenerator random(2);
        EXPECT_EQ(c.step(board, random), c.expected) << c.what;
        EXPECT_EQ(board.CanUndo(), c.expected.Changed()) << c.what;
        if (c.expected.Changed()) {
            // Undoing needs the same area repainted as the step did, down to the column and row of
            // a single turned cell.
            EXPECT_EQ(board.Undo(), c.expected) << "undo " << c.what;
        }
    }
}

TEST(History, ANewPictureForgetsItAndANewStepForgetsWhatWasUndone)
{
    BoardModel board = StartBoard();
    board.PlaySwap(0, 0, 1, 0);
    board.PlaySwap(1, 1, 2, 2);
    board.Undo();
    ASSERT_TRUE(board.CanRedo());
    // The undone second swap is dropped here, leaving the first swap and this turn, which the two
    // undos below take back to a solved board.
    board.PlayTurn(0, 3, 180);
    EXPECT_FALSE(board.CanRedo());
    board.Undo();
    board.Undo();
    EXPECT_TRUE(board.IsSolved());
    EXPECT_FALSE(board.CanUndo());

    board.PlaySwap(0, 0, 1, 0);
    board.SetNewPicture({4, 3, false});
    EXPECT_FALSE(board.CanUndo());
    board.PlaySwap(0, 0, 1, 0);
    board.PuzzlePicture = PositionPicture(300, 200);  // a tool's picture
    // The picture was assigned directly to the field; resetting the block map is what must empty
    // the history, since older steps belong to the former picture.
    board.ResetBlockMap({4, 3, false});
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.Undo().Changed());
}

TEST(History, MovesCostAFewBytesAndArrangementsFourBytesABlock)
{
    BoardModel board = StartBoard(1000, 1000, {100, 100, false});
    // The two cells lie in rows 0 and 99 and so are never the same, which makes all 1000 swaps
    // real moves.
    for (int i = 0; i < 1000; ++i)
        board.PlaySwap(i % 100, 0, 99 - i % 100, 99);
    EXPECT_LE(board.History().ByteCount(), 1000u * 24u);
    const std::size_t moves = board.History().ByteCount();
    RandomGenerator random(1);
    board.Scramble(1, {100, 100, false}, random);
    EXPECT_GE(board.History().ByteCount() - moves, 10000u * 4u);
    // For 10,000 blocks this allows 40,000 bytes and a little over, enough for one arrangement but
    // not for one before and one after.
    EXPECT_LE(board.History().ByteCount() - moves, 10000u * 4u + 1024u);
}

TEST(History, BeyondItsBudgetTheOldestStepsAreForgotten)
{
    BoardHistory history(1000);
    for (int i = 0; i < 100; ++i)
        history.Record({BoardStepKind::Swap, i, 0, 0, 1});
    EXPECT_LE(history.ByteCount(), 1000u);
    int kept = 0;
    int newest = -1;
    // Back hands out the newest entry and steps past it, so the loop walks towards the oldest and
    // ends on an empty result. The first entry seen must be swap 99.
    while (const auto entry = history.Back()) {
        if (kept++ == 0)
            newest = entry->step.a;
        EXPECT_EQ(entry->snapshot, nullptr);
    }
    EXPECT_EQ(newest, 99);
    EXPECT_GT(kept, 10);
    EXPECT_LT(kept, 100);

    // A step larger than the whole budget is still kept, alone.
    for (int i = 0; i < 5; ++i)
        history.Record({BoardStepKind::Swap, i, 0, 0, 1});
    BoardSnapshot large;
    large.arrangement.cells.assign(1000, 0);
    history.Record({BoardStepKind::Rearrange}, std::move(large), 1000);
    const auto entry = history.Back();
    ASSERT_TRUE(entry.has_value());
    ASSERT_NE(entry->snapshot, nullptr);
    EXPECT_EQ(entry->snapshot->arrangement.cells.size(), 1000u);
    // Taking the large step back leaves nothing behind it: the five swaps recorded before it were
    // forgotten to make room.
    EXPECT_FALSE(history.CanUndo());
}

TEST(Progress, FewestSwapsAndTurns)
{
    // The fewest moves are one less than its length for each ring of displaced blocks, plus one
    // for each turned block. Three shifted rows are three rings of three, so 3 * 2 = 6; the chain
    // of swaps through all nine cells makes one ring, so 9 - 1 = 8.
    const struct {
        const char* what;
        void (*arrange)(BoardModel&);
        int fewest;
    } cases[] = {
        {"solved", [](BoardModel&) {}, 0},
        {"two blocks exchanged", [](BoardModel& b) { b.SwapCells(0, 0, 2, 2); }, 1},
        {"three blocks in a ring", [](BoardModel& b) { b.ShiftRowleft(1); }, 2},
        {"two separate exchanges", [](BoardModel& b) { b.SwapCells(0, 0, 1, 0); b.SwapCells(2, 2, 1, 2); }, 2},
        {"a turned block at home", [](BoardModel& b) { b.RotateCell(1, 1, 270); }, 1},
        {"an exchange with one block turned", [](BoardModel& b) { b.SwapCells(0, 0, 1, 0); b.RotateCell(0, 0, 180); }, 2},
        {"every row shifted", [](BoardModel& b) { b.ShiftRowleft(0); b.ShiftRowRight(1); b.ShiftRowleft(2); }, 6},
        {"one ring of all nine", [](BoardModel& b) { for (int c = 0; c < 8; ++c) b.SwapCells(c % 3, c / 3, (c + 1) % 3, (c + 1) / 3); }, 8},
    };
    for (const auto& c : cases) {
        BoardModel board = StartBoard(300, 300, {3, 3, false});
        c.arrange(board);
        EXPECT_EQ(FewestMoves(board), c.fewest) << c.what;
    }
}

TEST(Progress, AGameCountsMovesFromTheScrambleUntilSolved)
{
    BoardModel board = StartBoard(400, 300, {3, 4, false});  // square cells of 100
    RandomGenerator random(9);
    ASSERT_TRUE(board.Scramble(1, {3, 4, false}, random).Changed());
    ASSERT_FALSE(board.IsSolved());
    const GameProgress started = board.Progress();
    EXPECT_EQ(started.moves, 0);
    EXPECT_EQ(started.fewest, FewestMoves(board));
    EXPECT_TRUE(started.scrambled);
    EXPECT_FALSE(board.GameWon());

    // Solving in exactly the announced number of moves, without winning sooner, shows that the
    // count is neither too high nor too low.
    EXPECT_FALSE(SolveByMoves(board));
    EXPECT_TRUE(board.GameWon());
    EXPECT_EQ(board.Progress().moves, started.fewest);

    // Undo takes the last move back, redo plays it again.
    board.Undo();
    EXPECT_FALSE(board.GameWon());
    EXPECT_EQ(board.Progress().moves, started.fewest - 1);
    board.Redo();
    EXPECT_TRUE(board.GameWon());
    const GameProgress won = board.Progress();

    // A new scramble starts again from no moves; undoing it brings back the game before.
    board.Scramble(0, {3, 4, false}, random);
    EXPECT_EQ(board.Progress().moves, 0);
    EXPECT_EQ(board.Progress().fewest, FewestMoves(board));
    board.PlayShift(LineShift::RowLeft, 2);
    EXPECT_EQ(board.Progress().moves, 3);  // a row of four cells: the three swaps it is made of
    board.Undo();
    board.Undo();
    // The two undos take back the row shift and then the scramble, so the finished game returns
    // with its move count.
    EXPECT_EQ(board.Progress(), won);

    // A reset ends the game: the board is solved, but nothing was won.
    board.Redo();
    board.ResetImage({3, 4, false});
    EXPECT_TRUE(board.IsSolved());
    EXPECT_FALSE(board.GameWon());
    // Progress falls back to its default value, so a solved board alone does not make a won game.
    EXPECT_EQ(board.Progress(), GameProgress{});
}
