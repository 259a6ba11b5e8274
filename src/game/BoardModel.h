#pragma once
// The board: the picture it is cut from, the picture as loaded, and the block map that says which
// block every cell shows and how it is turned, with the history of the player's steps and the progress
// of the game. No window system in here.

#include <cstdint>
#include <vector>

#include "BlockHashes.h"
#include "BoardHistory.h"
#include "GameProgress.h"
#include "picture/Picture.h"
#include "picture/Random.h"

struct BlockRef {
    std::int32_t SourceCol = 0;
    std::int32_t SourceRow = 0;
    std::int32_t Rotation = 0;  // 0, 90 (counter-clockwise), 180 or 270 (clockwise)
    friend bool operator==(const BlockRef&, const BlockRef&) = default;
};

// How the cell size is chosen: from the row and column counts, or a typed rectangle size.
struct DivisionSettings {
    int rows = 4;        // seRow
    int columns = 3;     // seColumn
    bool rectangle = false;  // cbsquares ("Rectangle")
    friend bool operator==(const DivisionSettings&, const DivisionSettings&) = default;
};

enum class DivideResult { Divided, NothingDone, TooFewColumns, TooFewRows };

// The one-cell shifts of a row or column.
enum class LineShift { RowLeft, RowRight, ColumnUp, ColumnDown };

// What happened to the board, told to its listener after the change.
enum class BoardEvent {
    Played,          // a swap, turn or shift of the player
    Undone,          // a step taken back
    Redone,          // a step taken again
    Scrambled,       // a scramble: a new game
    Rearranged,      // a reset, a re-division or a turn of the whole picture: the game ends
    PictureChanged,  // a new picture, a rebuilt map or a changed block: the history and the game end
};

class BoardListener {
public:
    virtual void BoardChanged(BoardEvent event) = 0;

protected:
    ~BoardListener() = default;
};

class BoardModel {
public:
    BoardModel();

    Picture PuzzlePicture;
    Picture OriginalPicture;
    Picture CellScratch;
    PictureRect CellBounds;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    bool SquareCells() const { return cellWidth_ == cellHeight_; }

    // The grid's counts (at least 1 each). Callers rebuild the map with ResetBlockMap afterwards.
    void SetCounts(int rows, int columns);
    void SetCellSize(int width, int height);

    const BlockRef& At(int row, int column) const { return BlockMap_[Index(row, column)]; }
    // Puts a block into a cell outside the player's steps (the caller keeps the map a permutation).
    void SetBlock(int row, int column, const BlockRef& block);
    bool IsCell(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }

    // The division the board really has, as settings: its own counts, which may exceed what the row
    // and column controls can show (a division by a small rectangle gives more than 100 columns). Cell
    // sizes derived from these settings keep every cell's home inside the picture.
    DivisionSettings ActualDivision(bool rectangle) const { return {rows_, columns_, rectangle}; }

    // Rebuilds the map at the current counts in solved order, then applies the cell size (InitMisc):
    // in rows-and-columns mode the cell size follows the picture size and the two counts of the settings.
    // The picture may have been replaced, so the history and the game end here.
    void ResetBlockMap(const DivisionSettings& settings);
    void InitMisc(const DivisionSettings& settings);
    // The picture in PuzzlePicture becomes the new picture (and the original); the cell size follows the
    // row and column settings whatever the mode; the counts stay. The history and the game end here.
    void SetNewPicture(const DivisionSettings& settings);
    // Division by a rectangle size: on success the counts and cell size are changed and the map rebuilt.
    // A division can be undone.
    DivideResult DivideByRectangle(int width, int height, const DivisionSettings& settings);

    // Solved order: every block home and upright.
    bool IsSolved() const;
    // Whether every cell shows exactly its home's pixels: solved order, or identical blocks exchanged, or
    // a block turned that looks the same turned. Kept up to date at the cost of the cells each step
    // changes; a win is confirmed pixel by pixel once.
    bool ShowsPicture() const;
    // Whether the cell shows exactly its home's pixels.
    bool CellShowsHome(int column, int row) const;
    // Whether no arrangement can change what the board shows: one block, or every block alike in every
    // turn the board allows.
    // `turns`: the scramble may turn blocks.
    bool NothingToScramble(bool turns) const;
    // The hashes of the blocks of the present picture and division, made at their first use after the
    // picture or the division changed: a new picture reaches the screen without waiting for them.
    const BlockHashes& Hashes() const;
    int CellNumber(int row, int column) const { return row * columns_ + column + 1; }
    int BlockNumber(const BlockRef& block) const { return block.SourceRow * columns_ + block.SourceCol + 1; }

    // Copies the block shown in cell (column, row) into CellScratch and turns it as the cell shows it.
    void PrepareCell(int column, int row) { PrepareBlock(At(row, column)); }
    // The same for any block, turned as it says.
    void PrepareBlock(const BlockRef& block);
    // The rectangle of PuzzlePicture that is the home of the block.
    PictureRect HomeRect(const BlockRef& block) const;
    // Whether the block's home lies wholly in the picture. Cells of a size the picture does not hold
    // (more counts than the row and column controls show) have homes beyond its edges; what lies
    // beyond shows white.
    bool HomeInPicture(const BlockRef& block) const;
    // Whether the block, turned, has the cell's shape: always but for a quarter turn in an oblong cell.
    bool TurnFitsCell(const BlockRef& block) const;

    // The player's steps: each is recorded so that it can be undone, and says what to repaint.
    // Swaps, turns and shifts count as moves of the game; a step that changes nothing is not recorded.
    BoardChange PlaySwap(int fromColumn, int fromRow, int toColumn, int toRow);
    // Turns by 90, 180 or 270; quarter turns only while the cells are square.
    BoardChange PlayTurn(int column, int row, int angle);
    BoardChange PlayShift(LineShift shift, int line);
    // "No rotation" (mode 0) and "W  Rotation" (mode 1): solved order, then RandomizePictureGrid, again
    // until the board does not show its picture (a board of two or more blocks that are not all alike).
    // Starts a game: no moves yet, and the fewest swaps and turns that would solve it.
    BoardChange Scramble(int mode, const DivisionSettings& settings, RandomGenerator& random);
    // "Reset image": solved order, the picture as it is.
    BoardChange ResetImage(const DivisionSettings& settings);
    // Division by rows and columns: the board takes these counts and, in rows-and-columns mode, cells of
    // the picture size divided by these same counts.
    BoardChange Redivide(int rows, int columns, bool rectangle);
    // The picture turned as RotateBitmapByQuarters turns it, then taken as by SetNewPicture; undoing it
    // turns the picture back and brings back the arrangement and the original.
    BoardChange TurnWholePicture(int angle, const DivisionSettings& settings);

    BoardChange Undo();
    BoardChange Redo();
    // Whether Undo would change anything. A turn of the whole picture is taken back only while the
    // original is the turned picture: once another picture became the original, it is not.
    bool CanUndo() const;
    bool CanRedo() const { return history_.CanRedo(); }
    const BoardHistory& History() const { return history_; }

    const GameProgress& Progress() const { return progress_; }
    // The division and block map, packed (BoardHistory.h): what a kept game keeps of the board.
    BoardArrangement Arrangement() const;
    // Takes up a kept game on the present picture: the division and block map as kept (the caller has
    // checked that they fit the picture and that the map is a permutation), the moves and the fewest
    // as they stood. A board that does not show its picture plays on as a game of its own; the history
    // starts empty. The picture's original becomes the picture. Tells the listener PictureChanged.
    BoardChange TakeUpGame(const BoardArrangement& arrangement, int moves, int fewest);
    // The last scramble has been solved: the board shows its picture again.
    bool GameWon() const { return progress_.scrambled && ShowsPicture(); }

    // Counts the changes of PuzzlePicture's pixels made through the board: a new picture, a rebuilt map
    // (whose picture may be another), a changed block, a turn of the whole picture and its undo. What
    // is made once per picture (its hash for the record of games) is made again when this changes.
    std::uint64_t PictureSerial() const { return pictureSerial_; }

    // The one listener told of every change (the game); null for none.
    void SetListener(BoardListener* listener) { listener_.listener = listener; }
    // Pixels of PuzzlePicture changed outside the board's calls (a block inserted): the blocks are
    // looked at anew, and the history and the game end.
    void PictureChanged();

    // Moves, not recorded. Each keeps the map a permutation of all blocks.
    bool SwapCells(int fromColumn, int fromRow, int toColumn, int toRow);
    // Turns the block of a cell further by 90, 180 or 270; returns false for a cell outside the board.
    bool RotateCell(int column, int row, int angle);
    void ShiftRowleft(int row);
    void ShiftRowRight(int row);
    void ShiftColumnUp(int column);
    void ShiftColumnDn(int column);
    void ShiftRow(int row, RandomGenerator& random);
    void ShiftColumn(int column, RandomGenerator& random);
    // Mode 1 also turns blocks; any other mode does not.
    void RandomizePictureGrid(int mode, RandomGenerator& random);

private:
    std::size_t Index(int row, int column) const { return std::size_t(row) * std::size_t(columns_) + std::size_t(column); }
    BlockRef& Entry(int row, int column) { return BlockMap_[Index(row, column)]; }
    void ResizeScratch();
    // ResetBlockMap without ending the history.
    void RebuildBlockMap(const DivisionSettings& settings);
    void Arrange(const BoardArrangement& arrangement);
    // Records a step that replaced the arrangement, given the state before it; nothing when the step
    // left the board as it was.
    BoardChange RecordRearrangement(BoardStep step, BoardArrangement before, const GameProgress& progressBefore);
    // Takes the board to the state of the snapshot and leaves its own state there.
    BoardChange Exchange(BoardSnapshot& snapshot);
    void TurnPicture(int angle, BoardSnapshot& snapshot, bool forward);
    BoardChange TakeStep(const BoardHistory::Entry& entry, bool forward);
    // Cyclic shift of a row to the left (a column upwards) by `steps` cells; negative steps go back.
    void ShiftRowBy(int row, int steps);
    void ShiftColumnBy(int column, int steps);

    static constexpr int MaxScrambleAttempts = 1000;
    // The moves a shift of one cell counts: the swaps it is made of.
    int ShiftMoves(bool isRow) const { return (isRow ? columns_ : rows_) - 1; }
    void Tell(BoardEvent event);
    // The count of cells that show their home, for the present picture and division (the hashes are
    // made when a cell away from its home is first counted).
    void RecountHome();
    // Before and after a change of some cells: takes them out of the count and puts them back.
    void Uncount(int column, int row);
    void Count(int column, int row);
    void UncountLine(bool isRow, int line);
    void CountLine(bool isRow, int line);
    bool ConfirmPicture() const;

    // A copy of the board (a plan, a test's "before") tells no one.
    struct ListenerSlot {
        BoardListener* listener = nullptr;
        ListenerSlot() = default;
        ListenerSlot(const ListenerSlot&) {}
        ListenerSlot& operator=(const ListenerSlot&) { return *this; }
    } listener_;
    // Made on first use (Hashes()); cleared wherever the picture may have changed.
    mutable BlockHashes hashes_;
    std::size_t cellsShowingHome_ = 0;
    // ShowsPicture confirmed pixel by pixel for the present count (reset by every change).
    mutable int confirmed_ = -1;  // -1 not yet, 0 refuted, 1 confirmed
    int gameSerial_ = 0;
    std::uint64_t pictureSerial_ = 0;
    int rows_ = 4;
    int columns_ = 3;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::vector<BlockRef> BlockMap_;
    BoardHistory history_;
    GameProgress progress_;
};

// The fewest swaps and turns that make the board show its picture (FewestMoves.cpp). Blocks that look
// alike (in some turn) are interchangeable, and a block that shows its home's pixels needs no turn.
// Without blocks alike this is exact: every cycle of the arrangement (cells whose blocks lie in each
// other's homes, round to the first) takes one swap less than it has blocks, and every block not
// showing its pixels upright takes one turn. With blocks alike the exact figure is a hard problem;
// this is a lower bound that is exact for exchanges of two and for every group of blocks alike that
// forms a single cycle, so that the moves of a solve never fall below it.
int FewestMoves(const BoardModel& board);
