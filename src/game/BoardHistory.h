#pragma once
// The steps taken on a board, to take them back and play them again. A move of blocks is kept as the
// move itself (a few bytes); a step that replaces the whole arrangement (a scramble, a reset, a
// re-division, a turn of the whole picture) keeps the other arrangement packed into 4 bytes a block.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "GameProgress.h"
#include "picture/Picture.h"

// What the window must redraw after a change of the board.
enum class BoardRepaint {
    Nothing,   // nothing changed
    Cell,      // one cell (BoardChange::column, row)
    Grid,      // the cells: blocks moved, counts and cell size as they were
    Division,  // the counts, the cell size or the picture changed: the grid takes them again, the
               // status bar, the rectangle size and the row and column controls show them
};

struct BoardChange {
    BoardRepaint repaint = BoardRepaint::Nothing;
    int column = -1;
    int row = -1;
    bool Changed() const { return repaint != BoardRepaint::Nothing; }
    friend bool operator==(const BoardChange&, const BoardChange&) = default;
};

// A board's division and block map, packed: every cell as its block's home index (row-major) times 4
// plus its quarter turns counter-clockwise. A board has at most one block per pixel of its picture,
// well below 2^30 blocks.
struct BoardArrangement {
    int rows = 0;
    int columns = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<std::uint32_t> cells;
    bool SameDivision(const BoardArrangement& other) const
    {
        return rows == other.rows && columns == other.columns && cellWidth == other.cellWidth &&
               cellHeight == other.cellHeight;
    }
    friend bool operator==(const BoardArrangement&, const BoardArrangement&) = default;
};

enum class BoardStepKind : std::uint8_t {
    Swap,         // cells (a, b) and (c, d), as column and row: its own inverse
    Turn,         // the block of cell (a, b) turned by c degrees
    ShiftRow,     // row a moved b cells to the left (negative: to the right)
    ShiftColumn,  // column a moved b cells up (negative: down)
    Rearrange,    // the whole arrangement replaced: scramble, reset, re-division
    TurnPicture,  // the picture turned by a degrees and the board rebuilt on it
};

struct BoardStep {
    BoardStepKind kind = BoardStepKind::Swap;
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    bool HasSnapshot() const { return kind == BoardStepKind::Rearrange || kind == BoardStepKind::TurnPicture; }
};

// The other side of a step that replaced the arrangement: what the board held before the step while
// the step is done, what it held after it while the step is undone. Taking a step back or again
// exchanges the board's state with this.
struct BoardSnapshot {
    BoardArrangement arrangement;
    GameProgress progress;
    // A turn of the whole picture makes the turned picture the original. When the original was not the
    // picture itself before (after "Verify puzzle" or a tool's picture), it is kept here while the turn
    // is done; otherwise the original is the picture turned back. At most one such step exists: after
    // the turn the original is the picture.
    bool keepsOriginal = false;
    Picture original;
    std::size_t charge = 0;  // bytes held against the history's budget, fixed when recorded
};

class BoardHistory {
public:
    // Older steps are forgotten once the steps held take more than this many bytes (the newest step is
    // always kept).
    static constexpr std::size_t DefaultByteBudget = std::size_t(64) << 20;

    explicit BoardHistory(std::size_t byteBudget = DefaultByteBudget) : byteBudget_(byteBudget) {}

    void Clear();
    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The kind of the step Back would give; nothing when no step is left.
    std::optional<BoardStepKind> BackKind() const
    {
        return CanUndo() ? std::optional<BoardStepKind>(steps_[done_ - 1].kind) : std::nullopt;
    }
    // Bytes held by the steps and their packed arrangements (kept originals not included).
    std::size_t ByteCount() const { return bytes_; }

    // Records a step just taken and forgets every step that was undone. A step that replaced the
    // arrangement comes with its snapshot (the state before it); `cellsAfter` is the number of cells
    // the board has after it.
    void Record(const BoardStep& step);
    void Record(const BoardStep& step, BoardSnapshot before, std::size_t cellsAfter);

    struct Entry {
        BoardStep step;
        BoardSnapshot* snapshot = nullptr;  // for steps that replaced the arrangement
    };
    // The step to take back, now counted as undone; nothing when no step is left.
    std::optional<Entry> Back();
    // The step to take again, now counted as done; nothing when no undone step is left.
    std::optional<Entry> Forward();

private:
    void Forget(std::size_t steps, std::size_t snapshots);
    void KeepWithinBudget();

    std::size_t byteBudget_;
    std::deque<BoardStep> steps_;
    std::deque<BoardSnapshot> snapshots_;  // one for every step that has one, in the same order
    std::size_t done_ = 0;                 // steps_[0 .. done_) are done, the rest undone
    std::size_t snapshotsDone_ = 0;
    std::size_t bytes_ = 0;
};
