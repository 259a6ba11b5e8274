/*
 * Checks the rules of a picture puzzle game: when a board counts as showing its picture, how few
 * moves could solve it, how scrambles start games, and how a session times, scores and reports
 * them. The session tests put a GameSession over a board and a random generator with a fixed seed,
 * then act on either the session or the board and read the outcome. The session follows moves made
 * directly on the board, so a step can win or end a game without calling it. Time is a local
 * variable read through a lambda, so a test has to set it before the step it belongs to. The Take
 * calls hand out their news once, which makes their number and place part of what is tested.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/GameSession.h"
#include "picture/Primitives.h"

namespace {

// ---- The win by the picture ----

TEST(ShowsPicture, BlocksThatLookAlikeCountAsHome)
{
    using enum Tile;
    // Row by row on a 3 x 3 board: the two Marked blocks are at columns 0 and 1 of the top row,
    // Mirrored and Plain begin the middle row. The calls below name the column first, so (0, 1) is
    // the Mirrored block and (1, 1) the Plain one.
    const std::vector<Tile> tiles = {Marked, Marked, Unique, Mirrored, Plain, Unique, Unique, Unique, Unique};
    const struct {
        // Shown when a check fails, since the loop alone would not tell which case it was.
        const char* what;
        // Runs on a fresh board that shows its picture, so the steps in one case never carry over
        // into the next.
        std::function<void(BoardModel&)> arrange;
        bool showsPicture;
    } cases[] = {
        {"two alike blocks exchanged", [](BoardModel& b) { b.SwapCells(0, 0, 1, 0); }, true},
        {"a plain block turned half way", [](BoardModel& b) { b.RotateCell(1, 1, 180); }, true},
        {"a plain block turned a quarter", [](BoardModel& b) { b.RotateCell(1, 1, 90); }, true},
        {"a mirrored block turned half way", [](BoardModel& b) { b.RotateCell(0, 1, 180); }, true},
        {"a mirrored block turned a quarter", [](BoardModel& b) { b.RotateCell(0, 1, 270); }, false},
        {"a marked block turned half way", [](BoardModel& b) { b.RotateCell(0, 0, 180); }, false},
        {"two different blocks exchanged", [](BoardModel& b) { b.SwapCells(2, 0, 0, 2); }, false},
        {"alike blocks exchanged, one turned back and forth",
         [](BoardModel& b) { b.SwapCells(0, 0, 1, 0); b.RotateCell(1, 0, 90); b.RotateCell(1, 0, 270); }, true},
    };
    // A new board for each case keeps one arrangement from leaking into another.
    for (const auto& c : cases) {
        BoardModel board = TileBoard(tiles, 3, 3);
        c.arrange(board);
        // IsSolved goes by the blocks' own places and turns, so it stays false in every case, even
        // where the pixels are right. Without this check a case could pass by not having changed
        // the board at all.
        EXPECT_FALSE(board.IsSolved()) << c.what;
        EXPECT_EQ(board.ShowsPicture(), c.showsPicture) << c.what;
    }
}

// The blocks are hashed at their first use, not when the picture comes: the first move on a new picture
// of the same size and division is judged by the new picture's pixels, whether the last picture's
// blocks were hashed or not.
TEST(ShowsPicture, TheFirstMoveOnANewPictureIsJudgedByItsPixels)
{
    using enum Tile;
    // Nine different blocks, so exchanging two of them cannot show the last picture. The new
    // picture has alike blocks at columns 0 and 1, which makes answers kept from the last picture
    // come out wrong.
    const std::vector<Tile> unique(9, Unique);
    const std::vector<Tile> twoAlike = {Marked, Marked, Unique, Unique, Unique, Unique, Unique, Unique, Unique};
    const struct {
        const char* what;
        bool lastPictureHashed;
        // Column 1 holds the other Marked block, so the exchange still shows the picture; column 2
        // holds a Unique one, so it does not.
        int toColumn;  // cell (0, 0) swapped with (toColumn, 0)
        bool showsPicture;
    } cases[] = {
        {"alike blocks exchanged, the last picture hashed", true, 1, true},
        {"alike blocks exchanged, the last picture never hashed", false, 1, true},
        {"different blocks exchanged, the last picture hashed", true, 2, false},
        {"different blocks exchanged, the last picture never hashed", false, 2, false},
    };
    for (const auto& c : cases) {
        BoardModel board = TileBoard(unique, 3, 3);
        if (c.lastPictureHashed) {
            // Asking ShowsPicture with two blocks exchanged is what makes the board compare pixels
            // here. The undo then puts the blocks back, so both kinds of case meet the new picture
            // from the same arrangement.
            board.PlaySwap(0, 0, 1, 0);
            ASSERT_FALSE(board.ShowsPicture()) << c.what;
            board.Undo();
        }
        // The picture is replaced first and announced second. The size and the 3 x 3 division stay
        // the same, so nothing but SetNewPicture tells the board that what it knew of the old
        // blocks no longer holds.
        board.PuzzlePicture = TilePicture(twoAlike, 3, 3);
        board.SetNewPicture({3, 3, false});
        EXPECT_TRUE(board.PlaySwap(0, 0, c.toColumn, 0).Changed()) << c.what;
        // The single cell and the whole board are asked separately, as both answers have to come
        // from the new pixels.
        EXPECT_EQ(board.CellShowsHome(0, 0), c.showsPicture) << c.what;
        EXPECT_EQ(board.ShowsPicture(), c.showsPicture) << c.what;
    }
}

TEST(ShowsPicture, BlocksBeyondThePictureAreWhiteAndAlike)
{
    // Cells of 100 on a picture 200 high: the third row lies beyond it.
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    // The board was made for a picture 300 high; the shorter one leaves cells (0, 2), (1, 2) and
    // (2, 2) without pixels of their own.
    board.PuzzlePicture = PositionPicture(300, 200);
    board.ResetBlockMap({3, 3, true});
    // Both cells lie in the third row, so two white blocks change places and nothing is seen to
    // move.
    board.SwapCells(0, 2, 2, 2);
    EXPECT_TRUE(board.ShowsPicture());
    // Now a white block goes up into the second row and a block with pixels comes down, so two
    // cells look wrong.
    board.SwapCells(0, 2, 0, 1);
    EXPECT_FALSE(board.ShowsPicture());
}

// Every step, taken and undone, keeps what the board says about its cells true to their pixels.
TEST(ShowsPicture, EachCellFollowsItsPixelsThroughEverySortOfStep)
{
    using enum Tile;
    // On 3 rows of 4 the three Marked, three Plain and two Mirrored blocks are spread out, so
    // random steps often put a block on a cell where it looks at home without belonging there.
    const std::vector<Tile> tiles = {Marked, Unique, Marked, Plain, Mirrored, Plain, Unique, Mirrored, Marked,
                                     Unique, Plain, Unique};
    BoardModel board = TileBoard(tiles, 3, 4);
    // The fixed seed makes the 400 steps the same on each run, so the step number in a failure
    // message can be reached again.
    RandomGenerator random(4);
    for (int i = 0; i < 400; ++i) {
        // Kind 7 is never drawn: it comes at steps 39, 79 and so on up to 399, ten times in all.
        // Kind 6, and kind 5 at steps where the remainder by 50 is not 5, fall through to the last
        // branch, which swaps a cell with the one opposite through the centre. With 4 columns, c
        // and 3 - c are never equal, so that swap always takes two different cells.
        const int c = random.Random(4), r = random.Random(3), kind = i % 40 == 39 ? 7 : random.Random(7);
        if (kind == 0)
            board.PlaySwap(c, r, random.Random(4), random.Random(3));
        else if (kind == 1)
            board.PlayTurn(c, r, 90 * (random.Random(3) + 1));
        else if (kind == 2)
            board.PlayShift(LineShift(random.Random(4)), random.Random(3));
        else if (kind == 3)
            board.Undo();
        else if (kind == 4)
            board.Redo();
        else if (kind == 5 && i % 50 == 5)
            board.Scramble(1, {3, 4, false}, random);
        else if (kind == 7)
            while (board.Undo().Changed()) {
            }  // back to the start, which shows the picture
        else
            board.PlaySwap(c, r, 3 - c, 2 - r);
        // The expected answer for the whole board is built up from the pixels of the cells, not
        // from the board's own cell answers, so the two cannot be wrong together unnoticed.
        bool all = true;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // CellLooksHome serves as the measure here, and CellShowsHome is what is being
                // tested against it after each step.
                const bool looksHome = CellLooksHome(board, x, y);
                ASSERT_EQ(board.CellShowsHome(x, y), looksHome) << "step " << i << " cell " << x << "," << y;
                all = all && looksHome;
            }
        ASSERT_EQ(board.ShowsPicture(), all) << "step " << i;
        // After undoing everything the board has to show its picture. This also proves that the
        // comparison above has met the true case and not just boards in disorder.
        if (kind == 7) {
            ASSERT_TRUE(all) << "step " << i;
        }
    }
}

// The hash of a turned block has to equal the hash of the pixels that its cell shows, or a turned
// block could be taken for home wrongly.
TEST(ShowsPicture, ABlockHashedAsItsCellShowsItInEveryTurn)
{
    // Square blocks and blocks twice as wide as high, since a half turn keeps the shape of both
    // but a quarter turn keeps that of the square alone.
    for (const auto& [width, height] : {std::pair{90, 90}, std::pair{120, 60}}) {
        BoardModel board = StartBoard(width * 2, height * 2, {2, 2, false});
        for (int turn : {0, 90, 180, 270}) {
            // SetBlock takes the row first, while the BlockRef in braces starts with the source
            // column. The two blocks trade places, so each block is still on the board exactly
            // once.
            board.SetBlock(0, 0, {1, 1, turn});
            board.SetBlock(1, 1, {0, 0, 0});
            // A quarter turn makes a 120 x 60 block 60 x 120, which does not match its cell, so
            // there is nothing to compare for such turns.
            if (!board.TurnFitsCell(board.At(0, 0)))
                continue;
            EXPECT_EQ(HashOfPicture(BlockPicture(board, 0, 0)), board.Hashes().Of(1, 1, turn)) << width << " " << turn;
        }
    }
}

// ---- The fewest moves ----

std::string KeyOf(const std::vector<BlockRef>& map, int columns)
{
    // One character per cell holds the block's index times 4 plus its quarter turns. With 2
    // columns, the block of row 1, column 0 turned by 270 gives (1 * 2 + 0) * 4 + 3 = 11. The
    // largest value on a 2 x 3 board is 23, well within a char. Turns have to lie in 0 to 270, or
    // two different arrangements could share a key.
    std::string key;
    for (const BlockRef& b : map)
        key += char((b.SourceRow * columns + b.SourceCol) * 4 + b.Rotation / 90);
    return key;
}

// The fewest swaps and turns to show the picture, for every arrangement of a small board, by a
// breadth-first search back from the arrangements that show it.
std::vector<std::pair<std::vector<BlockRef>, int>> ExactFewest(const BoardModel& board, bool turns)
{
    // The number of arrangements grows with the factorial of the cells, and with turns by 4 to the
    // power of the cells as well: 24 * 256 = 6144 for 2 x 2 with turns, 720 for 2 x 3 without.
    // Larger boards soon become too slow for this search.
    const int rows = board.Rows(), columns = board.Columns(), cells = rows * columns;
    // Writes an arrangement, kept row by row, into a board. SetBlock takes the row and then the
    // column.
    auto arrange = [&](BoardModel& b, const std::vector<BlockRef>& map) {
        for (int i = 0; i < cells; ++i)
            b.SetBlock(i / columns, i % columns, map[std::size_t(i)]);
    };
    std::vector<BlockRef> blocks;
    for (int i = 0; i < cells; ++i)
        blocks.push_back({i % columns, i / columns, 0});
    // Every arrangement: permutations of blocks, each turned every way allowed.
    std::vector<std::vector<BlockRef>> all;
    std::vector<int> order(static_cast<std::size_t>(cells));
    // next_permutation reaches every order only when it starts from the ascending one, which iota
    // provides.
    std::iota(order.begin(), order.end(), 0);
    const int ways = turns ? 4 : 1;
    do {
        int combinations = 1;
        for (int i = 0; i < cells; ++i)
            combinations *= ways;
        // k is read as a number in base ways, one digit for each cell, lowest digit first. With 4
        // ways, k = 6 gives the digits 2, 1, 0, 0, so the first cell is turned by 180 and the
        // second by 90. With 1 way there is a single round and every digit is 0.
        for (int k = 0; k < combinations; ++k) {
            std::vector<BlockRef> map;
            for (int i = 0, t = k; i < cells; ++i, t /= ways)
                map.push_back({blocks[std::size_t(order[std::size_t(i)])].SourceCol,
                               blocks[std::size_t(order[std::size_t(i)])].SourceRow, (t % ways) * 90});
            all.push_back(map);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    // Doubles as the list of arrangements already reached: a key that is present has its final
    // distance.
    std::map<std::string, int> distance;
    std::deque<std::vector<BlockRef>> queue;
    // A copy, so that trying out the arrangements leaves the caller's board as it was.
    BoardModel probe = board;
    for (const auto& map : all) {
        arrange(probe, map);
        bool looks = true;
        for (int i = 0; i < cells && looks; ++i)
            looks = CellLooksHome(probe, i % columns, i / columns);
        // With alike blocks several arrangements show the picture. All of them start the search at
        // distance 0, so each other arrangement gets the distance to its nearest one.
        if (looks) {
            distance[KeyOf(map, columns)] = 0;
            queue.push_back(map);
        }
    }
    // First in, first out: arrangements are taken in order of rising distance, so the first time
    // one is reached is along a shortest way. Searching backwards gives the same counts as playing
    // forwards, because a swap undoes itself and a turn by t is undone by one of 360 - t.
    while (!queue.empty()) {
        const std::vector<BlockRef> map = queue.front();
        queue.pop_front();
        std::vector<std::vector<BlockRef>> next;
        // Every arrangement one move away: each pair of cells swapped and, if turns are allowed,
        // each cell turned by 90, 180 or 270, any of which counts as one move. On 2 x 2 with turns
        // that makes 6 + 12 = 18.
        for (int a = 0; a < cells; ++a) {
            for (int b = a + 1; b < cells; ++b) {
                next.push_back(map);
                std::swap(next.back()[std::size_t(a)], next.back()[std::size_t(b)]);
            }
            for (int t = 90; turns && t < 360; t += 90) {
                next.push_back(map);
                // Taken modulo 360 so that the same turn always gives the same key; 270 + 180
                // becomes 90.
                next.back()[std::size_t(a)].Rotation = (map[std::size_t(a)].Rotation + t) % 360;
            }
        }
        const int d = distance[KeyOf(map, columns)];
        // try_emplace inserts a missing key only, so an arrangement enters the queue once and a
        // later, longer way cannot overwrite its distance.
        for (const auto& n : next)
            if (distance.try_emplace(KeyOf(n, columns), d + 1).second)
                queue.push_back(n);
    }
    std::vector<std::pair<std::vector<BlockRef>, int>> fewest;
    // Swaps reach any order and single turns reach any rotation, so each arrangement has a
    // distance. Should one be missing, at() throws instead of passing off a 0 as its result.
    for (const auto& map : all)
        fewest.push_back({map, distance.at(KeyOf(map, columns))});
    return fewest;
}

// Sets the board's quick count against the full search, for each arrangement of four small boards.
// A count above the true fewest would ask for more moves than are needed, so that fails at once in
// each case.
TEST(Fewest, NeverAboveTheTrueFewestAndExactWhenNoBlocksLookAlike)
{
    using enum Tile;
    const struct {
        const char* what;
        std::vector<Tile> tiles;
        int rows, columns;
        // turns decides whether the search turns blocks. exact marks the board without alike
        // blocks, where any difference stops the test at the first arrangement.
        bool turns, exact;
    } cases[] = {
        {"2 x 2 of different blocks, turned", {Unique, Unique, Unique, Unique}, 2, 2, true, true},
        {"2 x 2 with alike, plain and mirrored blocks, turned", {Marked, Marked, Mirrored, Plain}, 2, 2, true, false},
        {"2 x 3 with two pairs of alike blocks", {Marked, Plain, Marked, Unique, Plain, Unique}, 2, 3, false, false},
        {"2 x 3 with three alike blocks", {Marked, Marked, Unique, Marked, Unique, Unique}, 2, 3, false, false},
    };
    for (const auto& c : cases) {
        BoardModel board = TileBoard(c.tiles, c.rows, c.columns);
        int below = 0;
        for (const auto& [map, fewest] : ExactFewest(board, c.turns)) {
            for (int i = 0; i < c.rows * c.columns; ++i)
                board.SetBlock(i / c.columns, i % c.columns, map[std::size_t(i)]);
            const int claimed = FewestMoves(board);
            ASSERT_LE(claimed, fewest) << c.what;
            if (c.exact) {
                ASSERT_EQ(claimed, fewest) << c.what;
            }
            // Counts arrangements where the claim is too low, so that a failure tells how many
            // there are instead of stopping at the first.
            below += claimed < fewest ? 1 : 0;
        }
        // Zero is expected for the boards with alike blocks too, so the count is held to the exact
        // fewest there as well.
        EXPECT_EQ(below, 0) << c.what << ": arrangements whose fewest is only a lower bound";
    }
}

// Moving a line of n blocks round by one is a ring of n, which takes n - 1 swaps: 3 for the row of
// four and 2 for the column of three.
TEST(Fewest, AShiftCountsTheSwapsItIsMadeOf)
{
    const struct {
        LineShift scramble, back;
        int moves;
    } cases[] = {{LineShift::RowLeft, LineShift::RowRight, 3}, {LineShift::ColumnDown, LineShift::ColumnUp, 2}};
    for (const auto& c : cases) {
        BoardModel board = StartBoard(400, 300, {3, 4, false});
        board.PlayShift(c.scramble, 1);
        EXPECT_EQ(FewestMoves(board), c.moves);
        board.PlayShift(c.back, 1);
        EXPECT_TRUE(board.IsSolved());
        // The shift back counts as much as the first one, so the row case stands at 6 moves and
        // the column case at 4. Undo takes a whole shift back with its moves, not a single swap.
        EXPECT_EQ(board.Progress().moves, 2 * c.moves);
        board.Undo();
        EXPECT_EQ(board.Progress().moves, c.moves);
    }
}

// ---- Scrambles ----

TEST(Scramble, NeverLeavesABoardOfTwoBlocksShowingItsPicture)
{
    // Two blocks have few arrangements, so a shuffle could easily end on the solved one. Trying
    // 200 seeds with and without turns gives that many chances to happen.
    for (const bool turns : {false, true})
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            BoardModel board = StartBoard(300, 150, {1, 2, false});
            RandomGenerator random(seed);
            board.Scramble(turns ? 1 : 0, {1, 2, false}, random);
            ASSERT_FALSE(board.ShowsPicture()) << "Randomize, seed " << seed;
            ASSERT_TRUE(board.Progress().scrambled);
            if (!turns) {
                // Without turns the one arrangement other than the solved one is a single swap
                // away.
                ASSERT_EQ(board.Progress().fewest, 1);
            }

            std::int64_t now = 0;
            // The second way to a scramble, through the session on the board just scrambled. A
            // look of 0 seconds means the game is already in play when NewGame returns.
            GameSession game(board, random, [&] { return now; });
            const GameUpdate update = game.NewGame(GameLevel::Custom(1, 2, turns, 0, false));
            ASSERT_EQ(game.Phase(), GamePhase::Playing) << "game, seed " << seed;
            ASSERT_TRUE(update.message.empty());
            ASSERT_FALSE(board.ShowsPicture()) << "game, seed " << seed;
        }
}

TEST(Scramble, ABoardThatCannotBeScrambledSaysSo)
{
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    RandomGenerator random(1);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    // A single block cannot be scrambled even though the level allows turns. The refusal comes
    // after the board has been divided, so it is left with one cell while no game runs.
    EXPECT_EQ(game.NewGame(GameLevel::Custom(1, 1, true, 5, false)).message, NothingToScrambleMessage);
    EXPECT_EQ(game.Phase(), GamePhase::None);
    EXPECT_EQ(board.Rows() * board.Columns(), 1);

    // The blocks of a 4 x 4 division are then all alike, so any order of them shows the picture
    // and there is nothing to solve.
    board.PuzzlePicture = Picture(300, 300);  // white all over
    board.ResetBlockMap({1, 1, false});
    EXPECT_EQ(game.NewGame(GameLevel::Medium()).message, AllBlocksAlikeMessage);
    EXPECT_EQ(game.Phase(), GamePhase::None);
    // "Randomize" keeps working as before on such a board, and starts no game.
    board.Scramble(0, {4, 4, false}, random);
    EXPECT_FALSE(board.Progress().scrambled);
    EXPECT_EQ(game.Phase(), GamePhase::None);
    // A refused game must not reach the record of games as one that was left.
    EXPECT_FALSE(game.TakeEndedGame()) << "no game started, so none ended";
}

// ---- The session ----

struct Play {
    // One step of a session and what the strip has to say after it. The steps build on each other,
    // so their order is part of the test.
    const char* what;
    std::int64_t at;  // the clock, in milliseconds
    // Called after the clock has been set to this step's time, since the session reads the clock
    // while it handles the step.
    std::function<void(GameSession&, BoardModel&)> act;
    GamePhase phase;
    int moves;
    int fewest;
    std::int64_t elapsed;
    bool flash = false;  // the win has just happened
};

// The row of three, scrambled, is a ring: one shift solves it, the way back round.
void ShiftHome(GameSession&, BoardModel& board)
{
    // If the first cell holds block 1 the row reads 1, 2, 0, and a shift to the right brings 0 to
    // the front. Otherwise it reads 2, 0, 1, and a shift to the left does. It relies on the ring:
    // from 1, 0, 2 neither shift would solve the row. The session parameter is there to fit
    // Play::act.
    board.PlayShift(board.At(0, 0).SourceCol == 1 ? LineShift::RowRight : LineShift::RowLeft, 0);
}

// The clock starts when the 2 s look ends at 2000, so the win at 5000 reads 3000. Undoing the win
// at 8000 resumes from 3000, not from 6000: the time spent looking at the won board is not
// charged. Redoing it brings back the 3000 of the win, although the clock had reached 4500.
TEST(Session, MovesFewestAndTheClockThroughTheWinAndItsUndo)
{
    // Cells of 100 x 100, so the quarter turns among the steps fit. The ring of three needs 2
    // swaps, which is why the fewest is 2 and the winning shift adds 2 moves.
    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random(3);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    const Play plays[] = {
        {"new game", 0, [](GameSession& g, BoardModel&) { g.NewGame(GameLevel::Custom(1, 3, false, 2, false)); },
         GamePhase::Looking, 0, 0, 0},
        {"the look goes on", 1500, [](GameSession& g, BoardModel&) { g.Update(); }, GamePhase::Looking, 0, 0, 0},
        {"the look ends", 2000, [](GameSession& g, BoardModel&) { g.Update(); }, GamePhase::Playing, 0, 2, 0},
        {"a quarter turn", 3000, [](GameSession&, BoardModel& b) { b.PlayTurn(0, 0, 90); }, GamePhase::Playing, 1, 2, 1000},
        {"turned back", 4000, [](GameSession&, BoardModel& b) { b.PlayTurn(0, 0, 270); }, GamePhase::Playing, 2, 2, 2000},
        {"the winning shift", 5000, ShiftHome, GamePhase::Won, 4, 2, 3000, true},
        {"the clock stands", 7000, [](GameSession& g, BoardModel&) { g.Update(); }, GamePhase::Won, 4, 2, 3000},
        {"undo of the win", 8000, [](GameSession&, BoardModel& b) { b.Undo(); }, GamePhase::Playing, 2, 2, 3000},
        {"the clock goes on from the win", 9500, [](GameSession& g, BoardModel&) { g.Update(); }, GamePhase::Playing, 2, 2, 4500},
        {"redo of the win", 10000, [](GameSession&, BoardModel& b) { b.Redo(); }, GamePhase::Won, 4, 2, 3000, true},
        {"undo again", 11000, [](GameSession&, BoardModel& b) { b.Undo(); }, GamePhase::Playing, 2, 2, 3000},
        {"and the turn back", 12000, [](GameSession&, BoardModel& b) { b.Undo(); }, GamePhase::Playing, 1, 2, 4000},
        {"played anew", 13000, [](GameSession&, BoardModel& b) { b.PlayTurn(0, 0, 270); }, GamePhase::Playing, 2, 2, 5000},
        {"won anew", 14000, ShiftHome, GamePhase::Won, 4, 2, 6000, true},
    };
    for (const Play& p : plays) {
        // Has to come before the act, or the step would be timed with the clock of the one before
        // it.
        now = p.at;
        p.act(game, board);
        EXPECT_EQ(game.Phase(), p.phase) << p.what;
        const GameStrip strip = game.Strip();
        EXPECT_EQ(strip.moves, p.moves) << p.what;
        EXPECT_EQ(strip.fewest, p.fewest) << p.what;
        EXPECT_EQ(strip.milliseconds, p.elapsed) << p.what;
        // The call also clears the flag. Taken after each step, it shows that a win is told once,
        // and told again when it is redone or won anew.
        EXPECT_EQ(game.TakeJustWon(), p.flash) << p.what;
    }
    // The game was won three times over, by the shift, the redo and the second shift, but it has
    // one result, which holds the counts of the last win.
    ASSERT_EQ(game.Results().size(), 1u);
    EXPECT_EQ(game.Results()[0], (GameResult{GameLevel::Custom(1, 3, false, 2, false), 4, 2, 6000, 0}));
}

// The Medium look of 8 s runs from 1000 to 9000.
TEST(Session, TheLookCountsDownAndEndsEarlyOnRequest)
{
    BoardModel board = StartBoard();
    RandomGenerator random(8);
    std::int64_t now = 1000;
    GameSession game(board, random, [&] { return now; });
    game.NewGame(GameLevel::Medium());
    EXPECT_EQ(board.Rows(), 4);
    EXPECT_EQ(board.Columns(), 4);
    // The board stays in order during the first look and is scrambled when the look ends.
    EXPECT_TRUE(board.IsSolved());
    EXPECT_TRUE(game.ShowsWholePicture());
    const struct {
        std::int64_t at;
        // Seconds are rounded up, so the count never reads 0 while the look lasts: at 1999 there
        // are 7001 ms left, shown as 8, and at 8999 the last millisecond still shows as 1.
        int left;
    } countdown[] = {{1000, 8}, {1001, 8}, {1999, 8}, {2000, 7}, {8500, 1}, {8999, 1}};
    for (const auto& c : countdown) {
        now = c.at;
        EXPECT_FALSE(game.Update().Changed());
        EXPECT_EQ(game.Strip().lookSecondsLeft, c.left) << c.at;
    }
    now = 9000;
    const GameUpdate end = game.EndLook();
    EXPECT_TRUE(end.Changed());
    EXPECT_TRUE(end.lookEnded);
    EXPECT_EQ(game.Phase(), GamePhase::Playing);
    EXPECT_FALSE(board.ShowsPicture());
    EXPECT_EQ(game.Strip().milliseconds, 0);
    // Ending a look that is already over changes nothing, so a second request does no harm.
    EXPECT_FALSE(game.EndLook().Changed());

    // "Look again" shows the picture for the level's look, and play goes on at its end or on request.
    now = 10000;
    // This look runs from 10000 to 18000. The board keeps its arrangement and the clock is not
    // stopped, so the time reads 18000 - 9000 = 9000 at its end.
    game.LookAgain();
    EXPECT_EQ(game.Phase(), GamePhase::Looking);
    EXPECT_EQ(game.Strip().lookSecondsLeft, 8);
    now = 18000;
    EXPECT_TRUE(game.Update().lookEnded);
    EXPECT_EQ(game.Phase(), GamePhase::Playing);
    EXPECT_EQ(game.Strip().milliseconds, 9000);
    game.LookAgain();
    game.EndLook();
    EXPECT_EQ(game.Phase(), GamePhase::Playing);
    // Each use of "Look again" counts as a peek, whether it ran out or was ended early.
    EXPECT_EQ(game.Peeks(), 2);
}

TEST(Session, PeeksCountOncePerUseWhileInProgressAndANewGameTakesTheHintsOff)
{
    BoardModel board = StartBoard();
    RandomGenerator random(2);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    game.Peek(GamePeek::Solution);
    EXPECT_EQ(game.Peeks(), 0) << "no game";
    EXPECT_FALSE(game.TakeHintsOff());

    game.NewGame(GameLevel::Easy());
    // A request to the caller that is handed out once per new game, so the second call finds
    // nothing.
    EXPECT_TRUE(game.TakeHintsOff());
    EXPECT_FALSE(game.TakeHintsOff());
    game.Peek(GamePeek::OriginalPicture);
    EXPECT_EQ(game.Peeks(), 1) << "what opens during the look stays open into play";
    game.EndLook();
    // Five more uses after the one during the look make 6. Solution is in the list twice and
    // counts both times.
    for (GamePeek peek : {GamePeek::OriginalPicture, GamePeek::Solution, GamePeek::BlockNumbers, GamePeek::GridHint,
                          GamePeek::Solution})
        game.Peek(peek);
    EXPECT_EQ(game.Peeks(), 6);
    game.Peek(GamePeek::LookAgain);
    EXPECT_EQ(game.Peeks(), 7);
    game.Peek(GamePeek::Solution);  // during "Look again"
    EXPECT_EQ(game.Strip().peeks, 8);

    game.NewGame(GameLevel::Easy());
    EXPECT_EQ(game.Peeks(), 0);
    EXPECT_TRUE(game.TakeHintsOff());
}

// What the board hands out whole, and a block seen and put back without a move, give away only what
// face-down cells hide: peeks in a Recall game while it is played, nothing elsewhere.
TEST(Session, TheHiddenArrangementSeenIsAPeekOnlyWhereCellsAreFaceDown)
{
    // The level decides whether cells can be face down, and the step in to decides whether the
    // game is still in its look or in play.
    const struct {
        const char* what;
        GameLevel level;
        std::function<void(GameSession&)> to;
        int boardPicture;  // peeks for the board handed out
        int putBack;       // peeks for a block put back on a cell that is not home
    } cases[] = {
        {"Recall, playing", GameLevel::Recall(), [](GameSession& g) { g.EndLook(); }, 1, 1},
        {"Recall, the first look", GameLevel::Recall(), [](GameSession&) {}, 0, 0},
        {"Easy, playing", GameLevel::Easy(), [](GameSession& g) { g.EndLook(); }, 0, 0},
        {"Custom face-down, playing", GameLevel::Custom(3, 3, true, 2, true), [](GameSession& g) { g.EndLook(); }, 1, 1},
    };
    for (const auto& c : cases) {
        BoardModel board = StartBoard(400, 400);
        RandomGenerator random(6);
        std::int64_t now = 0;
        GameSession game(board, random, [&] { return now; });
        game.NewGame(c.level);
        c.to(game);
        game.Peek(GamePeek::BoardPicture);
        EXPECT_EQ(game.Peeks(), c.boardPicture) << c.what;
        // Walks row by row to the first cell that is not home and wraps to the next row at the
        // last column. It stops at column 0 of the last row at the latest, so it stays on the
        // board during the first look, when every cell is home.
        int column = 0, row = 0;
        while (row < board.Rows() - 1 && board.CellShowsHome(column, row))
            ++column == board.Columns() ? (column = 0, ++row) : 0;
        game.CellPutBack(column, row);
        // The peek for the handed-out board is already counted, so the two expected numbers are
        // added.
        EXPECT_EQ(game.Peeks(), c.boardPicture + c.putBack) << c.what;
    }
    // Without a game nothing counts.
    BoardModel board = StartBoard(400, 400);
    RandomGenerator random(6);
    GameSession game(board, random, [] { return std::int64_t(0); });
    game.Peek(GamePeek::BoardPicture);
    game.CellPutBack(1, 1);
    EXPECT_EQ(game.Peeks(), 0);
}

// The commands that end a game (a reset, "Verify puzzle", a whole-picture turn, a filled or inserted
// block, a new division, a new picture, the end of the program) ask first only while one is in
// progress.
TEST(Session, EndingTheGameAsksOnlyWhileItIsInProgress)
{
    // One game runs through all the steps, each starting from the state that the last one left, so
    // moving or removing a step changes what the later ones test.
    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random(3);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    const struct {
        const char* what;
        std::function<void()> step;
        bool asks;
    } steps[] = {
        {"no game", [] {}, false},
        {"the first look", [&] { game.NewGame(GameLevel::Custom(1, 3, false, 2, false)); }, true},
        {"play", [&] { game.EndLook(); }, true},
        {"look again", [&] { game.LookAgain(); }, true},
        {"play again", [&] { game.EndLook(); }, true},
        {"the win", [&] { ShiftHome(game, board); }, false},
        {"the win undone", [&] { board.Undo(); }, true},
        {"a reset", [&] { board.ResetImage({1, 3, false}); }, false},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(game.AsksBeforeEnding(), s.asks) << s.what;
    }
}

TEST(Session, FaceDownCellsWhilePlayingRecallOnlyWhereTheBlockIsNotHome)
{
    BoardModel board = StartBoard(400, 400);
    RandomGenerator random(6);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    game.NewGame(GameLevel::Recall());
    EXPECT_FALSE(game.FaceDown(0, 0)) << "the look shows every face";
    game.EndLook();
    // Without this count the loop would also pass on a board where no cell is face down.
    int down = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(game.FaceDown(c, r), !board.CellShowsHome(c, r));
            down += game.FaceDown(c, r) ? 1 : 0;
        }
    EXPECT_GT(down, 0);
    game.NewGame(GameLevel::Easy());
    game.EndLook();
    EXPECT_FALSE(game.FaceDown(0, 0) || game.FaceDown(1, 0) || game.FaceDown(2, 0));
}

TEST(Session, RandomizeStartsAGameAndAResetEndsIt)
{
    BoardModel board = StartBoard();
    RandomGenerator random(2);
    std::int64_t now = 500;
    GameSession game(board, random, [&] { return now; });
    // Scrambling the board directly is enough to start a game: the session takes it as a custom
    // level without a look, so the clock runs from 500 at once.
    board.Scramble(0, {4, 3, false}, random);
    EXPECT_EQ(game.Phase(), GamePhase::Playing);
    EXPECT_EQ(game.Level().Name(), "Custom 4 x 3, 0 s look");
    now = 1500;
    EXPECT_EQ(game.ElapsedMilliseconds(), 1000);
    board.ResetImage({4, 3, false});
    EXPECT_EQ(game.Phase(), GamePhase::None);
    EXPECT_EQ(game.Strip().level, "");

    // A re-division during the look ends the game before it starts.
    game.NewGame(GameLevel::Easy());
    board.Redivide(5, 5, false);
    EXPECT_EQ(game.Phase(), GamePhase::None);
    // The look that was cut off must leave nothing behind that a later update could still end.
    EXPECT_FALSE(game.Update().Changed());
}

// ---- The games that end, for the record of games ----

// Each game ends once, won or left, with its counts as they last stood: a win undone and done again,
// or a game left after its win was undone, is not told again.
TEST(Session, EachGameEndsOnceWonOrLeft)
{
    const GameLevel row = GameLevel::Custom(1, 3, false, 2, false);
    using Step = std::function<void(GameSession&, BoardModel&, RandomGenerator&)>;
    // Holds its own copy of the level, while the other steps need nothing but their arguments.
    const Step start = [row](GameSession& g, BoardModel&, RandomGenerator&) { g.NewGame(row); };
    const Step play = [](GameSession& g, BoardModel&, RandomGenerator&) { g.EndLook(); };
    const Step turn = [](GameSession&, BoardModel& b, RandomGenerator&) { b.PlayTurn(0, 0, 180); };
    const Step win = [](GameSession& g, BoardModel& b, RandomGenerator&) { ShiftHome(g, b); };
    const Step undo = [](GameSession&, BoardModel& b, RandomGenerator&) { b.Undo(); };
    const Step redo = [](GameSession&, BoardModel& b, RandomGenerator&) { b.Redo(); };
    const Step leave = [](GameSession& g, BoardModel&, RandomGenerator&) { g.Leave(); };
    const Step peek = [](GameSession& g, BoardModel&, RandomGenerator&) { g.Peek(GamePeek::Solution); };
    // What the record has to hold for one game. The peeks default to 0, so just the cases that use
    // some name them.
    struct Ended {
        bool won;
        int moves;
        std::int64_t milliseconds;
        int peeks = 0;
    };
    // A second passes before each step; the clock starts with play.
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::vector<Ended> ended;
    } cases[] = {
        {"won", {start, play, turn, turn, win}, {{true, 4, 3000}}},
        {"won, the win undone and done again, then a new game", {start, play, win, undo, redo, start}, {{true, 2, 1000}}},
        {"won, the win undone, then left", {start, play, win, undo, start}, {{true, 2, 1000}}},
        {"won, the win undone, played on and won anew", {start, play, win, undo, turn, turn, win}, {{true, 2, 1000}}},
        {"left by a new game", {start, play, turn, start}, {{false, 1, 2000}}},
        {"left by Reset image",
         {start, play, turn, [](GameSession&, BoardModel& b, RandomGenerator&) { b.ResetImage({1, 3, false}); }},
         {{false, 1, 2000}}},
        {"left by a re-division",
         {start, play, turn, turn, [](GameSession&, BoardModel& b, RandomGenerator&) { b.Redivide(1, 2, false); }},
         {{false, 2, 3000}}},
        {"left by a new picture",
         {start, play, turn, [](GameSession&, BoardModel& b, RandomGenerator&) { b.ResetBlockMap({1, 3, false}); }},
         {{false, 1, 2000}}},
        {"left by an undo past the scramble", {start, play, turn, undo, undo}, {{false, 0, 3000}}},
        {"left by a plain Randomize, which starts another",
         {start, play, turn, [](GameSession&, BoardModel& b, RandomGenerator& r) { b.Scramble(0, {1, 3, false}, r); }, leave},
         {{false, 1, 2000}, {false, 0, 1000}}},
        {"left during its first look", {start, peek, start}, {{false, 0, 0, 1}}},
        {"left when the program ends, once", {start, play, turn, leave, leave}, {{false, 1, 2000}}},
        {"the peeks of the game", {start, peek, play, [](GameSession& g, BoardModel&, RandomGenerator&) { g.LookAgain(); }, start},
         {{false, 0, 2000, 2}}},  // the clock runs through "Look again"
        {"no game to leave", {leave}, {}},
        {"leaving a won game tells nothing more", {start, play, win, leave}, {{true, 2, 1000}}},
    };
    for (const auto& c : cases) {
        BoardModel board = StartBoard(300, 100, {1, 3, false});
        RandomGenerator random(3);
        std::int64_t now = 0;
        GameSession game(board, random, [&] { return now; });
        for (const Step& step : c.steps) {
            // Moved on before the step, so the first step happens at 1000.
            now += 1000;
            step(game, board, random);
        }
        std::vector<EndedGame> ended;
        // Games come out one at a time, oldest first, until the call returns nothing. This also
        // catches a game told twice.
        while (std::optional<EndedGame> one = game.TakeEndedGame())
            ended.push_back(*one);
        // Stops the test on a difference, as the loop below uses one index for both lists.
        ASSERT_EQ(ended.size(), c.ended.size()) << c.what;
        for (std::size_t i = 0; i < ended.size(); ++i) {
            EXPECT_EQ(ended[i].won, c.ended[i].won) << c.what << " " << i;
            EXPECT_EQ(ended[i].moves, c.ended[i].moves) << c.what << " " << i;
            EXPECT_EQ(ended[i].milliseconds, c.ended[i].milliseconds) << c.what << " " << i;
            EXPECT_EQ(ended[i].peeks, c.ended[i].peeks) << c.what << " " << i;
            // Games are numbered from 1 in the order they were started.
            EXPECT_EQ(ended[i].number, int(i) + 1) << c.what << " " << i;
        }
    }
}

// What a game tells at its end is what the player saw: its level, its fewest, and the result of a win.
TEST(Session, AnEndedGameCarriesItsLevelAndFewest)
{
    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random(3);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    EXPECT_EQ(game.GameNumber(), 0);
    game.NewGame(GameLevel::Custom(1, 3, false, 0, false));
    EXPECT_EQ(game.GameNumber(), 1);
    // Read before the win, so the ended game is compared with what the player saw during play.
    const int fewest = board.Progress().fewest;
    now = 7000;
    ShiftHome(game, board);
    const std::optional<EndedGame> won = game.TakeEndedGame();
    ASSERT_TRUE(won);
    const GameResult& result = game.Results().back();
    EXPECT_EQ(*won, (EndedGame{1, result.level, result.moves, fewest, result.milliseconds, result.peeks, true}));
    EXPECT_FALSE(game.TakeEndedGame());

    // Starts the second game by itself, one step up from the level just won.
    game.NextLevel();
    EXPECT_EQ(game.GameNumber(), 2);
    game.EndLook();
    // A copy, because the new division ends the game and the board's own counts do not outlast it.
    const GameProgress left = board.Progress();
    board.Redivide(2, 2, false);
    const std::optional<EndedGame> ended = game.TakeEndedGame();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->level, GameLevel::Custom(1, 3, false, 0, false).Next());
    EXPECT_EQ(ended->fewest, left.fewest);
    EXPECT_EQ(ended->number, 2);
    // The number goes back to 0 when no game is running, though two have been played.
    EXPECT_EQ(game.GameNumber(), 0);
}

// ---- Levels and results ----

TEST(Level, NamesAndTheNextLevel)
{
    // The names show a size once it differs from the level's first one, and a look once it differs
    // from the usual one. Next adds one row and one column, each up to 10, so 9 x 10 becomes 10 x
    // 10. At full size the Hard look gets shorter instead, from 5 s to 4 s, but does not go below
    // 2 s.
    const struct {
        GameLevel level;
        const char* name;
        GameLevel next;
    } cases[] = {
        {GameLevel::Easy(), "Easy", {GameLevelKind::Easy, 4, 4, false, 10, false, true}},
        {GameLevel::Hard(), "Hard", {GameLevelKind::Hard, 7, 7, true, 5, false, false}},
        {GameLevel::Recall().Next(), "Recall 5 x 5", {GameLevelKind::Recall, 6, 6, false, 10, true, true}},
        {{GameLevelKind::Medium, 9, 10, true, 8, false, true}, "Medium 9 x 10", {GameLevelKind::Medium, 10, 10, true, 8, false, true}},
        {{GameLevelKind::Hard, 10, 10, true, 5, false, false}, "Hard 10 x 10", {GameLevelKind::Hard, 10, 10, true, 4, false, false}},
        {{GameLevelKind::Hard, 10, 10, true, 2, false, false}, "Hard 10 x 10, 2 s look", {GameLevelKind::Hard, 10, 10, true, 2, false, false}},
        {GameLevel::Custom(5, 7, true, 6, true), "Custom 5 x 7, turns, face-down, 6 s look", GameLevel::Custom(6, 8, true, 6, true)},
        {GameLevel::Custom(10, 10, false, 1, false), "Custom 10 x 10, 1 s look", GameLevel::Custom(10, 10, false, 1, false)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.level.Name(), c.name);
        EXPECT_EQ(c.level.Next(), c.next) << c.name;
    }
    // Values out of range are brought to the nearest limit: 0 rows to 1, 40 columns to 10 and a
    // look of 99 s to 60 s.
    EXPECT_EQ(GameLevel::Custom(0, 40, false, 99, false), GameLevel::Custom(1, 10, false, 60, false));
}

TEST(Results, EveryWinOfTheRunAndTheBestPerLevel)
{
    BoardModel board = StartBoard(300, 150, {1, 2, false});
    RandomGenerator random(5);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    const GameLevel pair = GameLevel::Custom(1, 2, false, 0, false);
    const GameLevel row = GameLevel::Custom(1, 3, false, 0, false);
    // Each game: the level, moves played before the solving ones, the time taken and the peeks.
    const struct {
        GameLevel level;
        // Has to be even: each detour is a half turn of the first cell, so two cancel out, while
        // an odd number would leave a block turned and the last move would not win.
        int detours;
        std::int64_t time;
        int peeks;
    } games[] = {{pair, 0, 9000, 0}, {pair, 2, 4000, 0}, {row, 0, 7000, 1}, {pair, 0, 5000, 2}, {pair, 0, 5000, 1}};
    for (const auto& g : games) {
        game.NewGame(g.level);
        // The look is 0 s, so the clock of the game starts at this moment and ends at the time set
        // below.
        const std::int64_t start = now;
        for (int i = 0; i < g.peeks; ++i)
            game.Peek(GamePeek::Solution);
        for (int i = 0; i < g.detours; ++i)
            board.PlayTurn(0, 0, 180);
        now = start + g.time;
        if (g.level == pair)
            board.PlaySwap(0, 0, 1, 0);
        else
            ShiftHome(game, board);
        ASSERT_EQ(game.Phase(), GamePhase::Won);
        // Time that passes after a win must not show up in its result or in the next game's.
        now += 60000;
    }
    ASSERT_EQ(game.Results().size(), 5u);
    // Two half turns and the winning swap make 3 moves where 1 would have done.
    EXPECT_EQ(game.Results()[1], (GameResult{pair, 3, 1, 4000, 0}));
    const std::vector<GameResult> best = game.BestPerLevel();
    ASSERT_EQ(best.size(), 2u);
    // Scores of the pair's games (6 s allowed): 994, 980, 900 and 950.
    EXPECT_EQ(best[0], (GameResult{pair, 1, 1, 9000, 0})) << "the highest score";
    EXPECT_EQ(best[1], (GameResult{row, 2, 2, 7000, 1}));
    // The banner speaks of the last win, whose score of 950 stays below the pair's best of 994, so
    // it is no new best although it was faster.
    const std::optional<GameBanner> banner = game.Banner();
    ASSERT_TRUE(banner.has_value());
    EXPECT_FALSE(banner->newBest);
    EXPECT_EQ(banner->best, best[0]);
    EXPECT_EQ(FormatGameTime(banner->result.milliseconds), "0:05");
    // 3723999 ms is 1 hour, 2 minutes and 3.999 seconds; the part of a second is dropped, not
    // rounded up.
    EXPECT_EQ(FormatGameTime(3723999), "1:02:03");
}

TEST(Results, TheScoreWeighsExtraMovesPeeksAndTimeBeyondTheAllowance)
{
    // Easy allows its 10 s look and 3 s for each of its 9 blocks: 37 s.
    const GameLevel easy = GameLevel::Easy();
    const GameLevel hard = GameLevel::Hard();                               // 5 s + 36 x 3 s = 113 s
    const GameLevel free = {GameLevelKind::Custom, 4, 3, false, 0, false, true};  // 0 s + 12 x 3 s = 36 s
    // Results list the level, moves, fewest, milliseconds and peeks. The scores follow from 1000
    // less 10 for each extra move, 50 for each peek and 2 for each whole second over the
    // allowance. "All three" has 2 extra moves, 1 peek and 47 - 37 = 10 s over: 1000 - 20 - 50 -
    // 20 = 910.
    const struct {
        const char* what;
        GameResult result;
        int score;
    } cases[] = {
        {"perfect, in the allowance", {easy, 5, 5, 37999, 0}, 1000},
        {"one whole second over", {easy, 5, 5, 38000, 0}, 998},
        {"a part of a second over counts nothing", {easy, 5, 5, 38999, 0}, 998},
        {"perfect with 3 peeks", {easy, 5, 5, 20000, 3}, 850},
        {"2 extra moves, no peek", {easy, 7, 5, 20000, 0}, 980},
        {"all three", {easy, 7, 5, 47000, 1}, 910},
        {"a peek costs more than an extra move", {easy, 6, 5, 0, 1}, 940},
        {"never below 0", {easy, 205, 5, 3600000, 9}, 0},
        {"a larger level allows more time", {hard, 30, 30, 113000, 0}, 1000},
        {"a free game allows its blocks only", {free, 8, 8, 46000, 0}, 980},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result.Score(), c.score) << c.what;

    // The score decides first, and each later rule is tried on results that tie on the ones before
    // it. Five extra moves and one peek both come to 950, so the peeks decide; 3 of 3 and 5 of 5
    // moves both score 1000, so the moves do.
    const struct {
        const char* what;
        GameResult better;
        GameResult worse;
    } ranks[] = {
        {"2 extra moves rank above 3 peeks", {easy, 7, 5, 20000, 0}, {easy, 5, 5, 20000, 3}},
        {"the higher score whatever the time", {easy, 5, 5, 30000, 0}, {easy, 6, 5, 1000, 0}},
        {"equal scores: fewer peeks", {easy, 10, 5, 1000, 0}, {easy, 5, 5, 1000, 1}},
        {"then fewer moves", {easy, 3, 3, 9000, 0}, {easy, 5, 5, 9000, 0}},
        {"then less time", {easy, 5, 5, 9000, 0}, {easy, 5, 5, 9001, 0}},
    };
    for (const auto& r : ranks) {
        // Asked both ways round, since a comparison that always said yes would pass the first
        // check alone.
        EXPECT_TRUE(r.better.BetterThan(r.worse)) << r.what;
        EXPECT_FALSE(r.worse.BetterThan(r.better)) << r.what;
    }
}

// ---- Pause ----

// While paused the clock stands, a look keeps what was left of it whole, and the board takes no moves;
// going on moves the clock and the look's end on by the time paused.
TEST(Pause, StopsTheClockAndKeepsALookWhole)
{
    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random(3);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    EXPECT_FALSE(game.CanPause()) << "no game";
    game.NewGame(GameLevel::Custom(1, 3, false, 5, false));
    now = 3000;  // 2 s of the look left
    game.Pause();
    EXPECT_TRUE(game.Paused());
    EXPECT_FALSE(game.TakesMoves());
    now = 60000;
    // The look would have ended at 5000, so an update at 60000 shows that the pause holds it.
    EXPECT_FALSE(game.Update().Changed()) << "a paused look does not end";
    EXPECT_EQ(game.Phase(), GamePhase::Looking);
    EXPECT_EQ(game.Strip().lookSecondsLeft, 2);
    EXPECT_EQ(game.Snapshot()->lookMillisecondsLeft, 2000);
    game.GoOn();
    EXPECT_FALSE(game.Paused());
    // Going on at 60000 with 2000 ms left puts the end at 62000, so one millisecond before it the
    // look still lasts.
    now = 61999;
    EXPECT_FALSE(game.Update().Changed());
    EXPECT_EQ(game.Strip().lookSecondsLeft, 1);
    now = 62000;
    EXPECT_TRUE(game.Update().lookEnded) << "the look ends after the 2 s it had left";

    now = 65000;
    game.Pause();
    now = 100000;
    EXPECT_EQ(game.ElapsedMilliseconds(), 3000) << "the clock stood still";
    EXPECT_EQ(game.Snapshot()->milliseconds, 3000);
    // The pause keeps its start at 65000. Going on at 101000 takes 36 s off, so at 102000 the time
    // is 102000 - 62000 - 36000 = 4000. Had the second call started the pause afresh, the 35 s
    // before it would have been counted.
    game.Pause();  // once paused, pausing again changes nothing
    now = 101000;
    game.GoOn();
    now = 102000;
    EXPECT_EQ(game.ElapsedMilliseconds(), 4000);

    // A step of the board while paused goes on first; a game's end ends the pause.
    game.Pause();
    now = 110000;
    // The turn ends the pause that began at 102000, so the clock runs again from 110000 and reads
    // 4000 + 1000 a second later.
    board.PlayTurn(0, 0, 180);
    EXPECT_FALSE(game.Paused());
    now = 111000;
    EXPECT_EQ(game.ElapsedMilliseconds(), 5000);
    game.Pause();
    game.Leave();
    // Leaving ends the pause too, so no later game can begin paused.
    EXPECT_FALSE(game.Paused());
    EXPECT_FALSE(game.CanPause());
}

TEST(Pause, IsToldAndSoIsTheGoingOn)
{
    BoardModel board = StartBoard(300, 100, {1, 3, false});
    RandomGenerator random(3);
    std::int64_t now = 0;
    GameSession game(board, random, [&] { return now; });
    game.NewGame(GameLevel::Custom(1, 3, false, 0, false));
    // Clears what the new game had to tell, so that the news below is that of the pause alone.
    game.TakeNews();
    game.Pause();
    game.GoOn();
    game.GoOn();  // not paused: nothing to tell
    const std::vector<Speech> news = game.TakeNews();
    // Three calls but two pieces of news, in the order they happened: the second GoOn finds no
    // pause to end.
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(English(news[0]), "Paused");
    EXPECT_EQ(English(news[1]), "The game goes on");
}

}  // namespace
