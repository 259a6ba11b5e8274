/*
 * Keeps a map from cells to picture blocks and a running count of the cells that show the pixels
 * belonging there. The Play methods check a move, change the map, record the step and then tell
 * the listener; scrambling, resetting and dividing rebuild the map and record the arrangement they
 * replaced. Undo and Redo fetch an entry from the history and let TakeStep carry it out. The block
 * hashes are cached by division alone, so code that changes PuzzlePicture must clear them before
 * cells are counted again.
 */
#include "BoardModel.h"

#include <algorithm>

#include "picture/Primitives.h"

BoardModel::BoardModel()
{
    ResetBlockMap(DivisionSettings{});
}

void BoardModel::SetCounts(int rows, int columns)
{
    // Counts below 1 become 1, so the map has at least one cell.
    rows_ = std::max(rows, 1);
    columns_ = std::max(columns, 1);
}

void BoardModel::SetCellSize(int width, int height)
{
    // Zero is allowed: a picture 3 pixels wide in 5 columns gives cells of width 3 / 5 = 0.
    cellWidth_ = std::max(width, 0);
    cellHeight_ = std::max(height, 0);
}

void BoardModel::ResetBlockMap(const DivisionSettings& settings)
{
    history_.Clear();
    progress_ = {};
    // BuiltFor compares the division, not the pixels: without this, a new picture divided the same
    // way would be judged by the old one's hashes.
    hashes_.Clear();  // the picture may be another
    ++pictureSerial_;
    RebuildBlockMap(settings);
    Tell(BoardEvent::PictureChanged);
}

// For pixels that changed under a block map that stays. The blocks keep their places, but which of
// them look like their homes may be different now, so the count is made anew.
void BoardModel::PictureChanged()
{
    history_.Clear();
    progress_ = {};
    hashes_.Clear();
    ++pictureSerial_;
    RecountHome();
    Tell(BoardEvent::PictureChanged);
}

void BoardModel::Tell(BoardEvent event)
{
    if (listener_.listener)
        listener_.listener->BoardChanged(event);
}

void BoardModel::SetBlock(int row, int column, const BlockRef& block)
{
    // The old block has to be uncounted before it is overwritten, since Uncount judges the cell by
    // what the map holds at that moment. Swaps, turns and shifts follow the same order.
    Uncount(column, row);
    Entry(row, column) = block;
    Count(column, row);
}

// ---- What the cells show ----

const BlockHashes& BoardModel::Hashes() const
{
    // Built on first need. Counting a solved board does not come here, because CellShowsHome
    // settles upright blocks in their own cells without a hash.
    if (!hashes_.BuiltFor(rows_, columns_, cellWidth_, cellHeight_))
        hashes_.Build(PuzzlePicture, rows_, columns_, cellWidth_, cellHeight_);
    return hashes_;
}

void BoardModel::RecountHome()
{
    cellsShowingHome_ = 0;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            cellsShowingHome_ += CellShowsHome(c, r) ? 1 : 0;
    // -1 stands for not compared yet; ShowsPicture puts 0 or 1 here once the count is full.
    confirmed_ = -1;
}

bool BoardModel::CellShowsHome(int column, int row) const
{
    const BlockRef& block = At(row, column);
    // A block in its own place and upright needs no hash. For the others equal looks are enough:
    // two plain white blocks that changed places both still count.
    if (block.SourceCol == column && block.SourceRow == row && block.Rotation % 360 == 0)
        return true;
    const BlockHashes& hashes = Hashes();
    return TurnFitsCell(block) && hashes.Of(block.SourceCol, block.SourceRow, block.Rotation) == hashes.Of(column, row, 0);
}

// Takes the cell out of the count before its block changes and drops the confirmed answer. Count
// does not drop it, so it relies on an Uncount or a reset before it.
void BoardModel::Uncount(int column, int row)
{
    cellsShowingHome_ -= CellShowsHome(column, row) ? 1 : 0;
    confirmed_ = -1;
}

void BoardModel::Count(int column, int row)
{
    cellsShowingHome_ += CellShowsHome(column, row) ? 1 : 0;
}

void BoardModel::UncountLine(bool isRow, int line)
{
    for (int i = 0, n = isRow ? columns_ : rows_; i < n; ++i)
        isRow ? Uncount(i, line) : Uncount(line, i);
}

void BoardModel::CountLine(bool isRow, int line)
{
    for (int i = 0, n = isRow ? columns_ : rows_; i < n; ++i)
        isRow ? Count(i, line) : Count(line, i);
}

// Works in two stages. The running count turns away an unfinished board with one comparison; the
// slow pixel comparison runs when the count is full, and its answer is kept until a cell is
// uncounted or the board recounted.
bool BoardModel::ShowsPicture() const
{
    if (cellsShowingHome_ != BlockMap_.size())
        return false;
    if (confirmed_ < 0)
        confirmed_ = ConfirmPicture() ? 1 : 0;
    return confirmed_ == 1;
}

// Every cell whose block is not its own upright one, compared pixel by pixel with its home.
bool BoardModel::ConfirmPicture() const
{
    Picture shown(cellWidth_, cellHeight_), home(cellWidth_, cellHeight_);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            const BlockRef& block = At(r, c);
            if (block == BlockRef{c, r, 0})
                continue;
            if (!TurnFitsCell(block))
                return false;
            // A home may reach beyond the picture, where the copy has nothing to bring. Without
            // the white, pixels left from an earlier cell would enter the comparison.
            FillRect(shown, {0, 0, cellWidth_, cellHeight_}, WhitePixel);
            CopyRectTurned(PuzzlePicture, HomeRect(block), shown, 0, 0, block.Rotation);
            FillRect(home, {0, 0, cellWidth_, cellHeight_}, WhitePixel);
            CopyRect(PuzzlePicture, HomeRect(BlockRef{c, r, 0}), home, 0, 0);
            for (int y = 0; y < cellHeight_; ++y)
                for (int x = 0; x < cellWidth_; ++x)
                    if (((shown.Pixel(x, y) ^ home.Pixel(x, y)) & 0x00FFFFFFu) != 0)
                        return false;
        }
    return true;
}

// True when the blocks, in the turns they may take, all hash like the first block upright, so that
// shuffling them would show nothing new. A board of one cell counts as such too, even with turns
// allowed.
bool BoardModel::NothingToScramble(bool turns) const
{
    if (BlockMap_.size() < 2)
        return true;
    const BlockHashes& hashes = Hashes();
    const std::uint64_t first = hashes.Of(0, 0, 0);
    // Square cells are tried at 0, 90, 180 and 270 degrees, oblong ones at 0 and 180; without
    // turns the loop runs once, at 0.
    const int lastTurn = !turns ? 0 : SquareCells() ? 270 : 180;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            for (int turn = 0; turn <= lastTurn; turn += SquareCells() ? 90 : 180)
                if (hashes.Of(c, r, turn) != first)
                    return false;
    return true;
}

// Lays out the solved arrangement for rows_ and columns_, which must be set beforehand; the
// settings decide the cell size only. History and progress are left to the caller, so that
// Scramble or ResetImage can still record the board they replace.
void BoardModel::RebuildBlockMap(const DivisionSettings& settings)
{
    BlockMap_.assign(std::size_t(rows_) * std::size_t(columns_), BlockRef{});
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            Entry(r, c) = BlockRef{c, r, 0};
    InitMisc(settings);
    RecountHome();
}

void BoardModel::InitMisc(const DivisionSettings& settings)
{
    // With rectangle set, the cell size chosen earlier holds. Otherwise the picture is shared out
    // in whole pixels: 100 pixels in 3 columns give cells 33 wide, and the last pixel column
    // belongs to no cell.
    if (!settings.rectangle)
        SetCellSize(PuzzlePicture.Width() / std::max(settings.columns, 1),
                    PuzzlePicture.Height() / std::max(settings.rows, 1));
    ResizeScratch();
}

void BoardModel::ResizeScratch()
{
    // The scratch holds no defined pixels after this until PrepareBlock draws into it.
    CellScratch.SetSizeUninitialized(cellWidth_, cellHeight_);
    CellBounds = {0, 0, cellWidth_, cellHeight_};
}

void BoardModel::SetNewPicture(const DivisionSettings& settings)
{
    OriginalPicture = PuzzlePicture;
    // InitMisc keeps the present cell size when settings.rectangle is set, so without this the
    // size would outlast the picture it was made for.
    SetCellSize(PuzzlePicture.Width() / std::max(settings.columns, 1),
                PuzzlePicture.Height() / std::max(settings.rows, 1));
    ResetBlockMap(settings);
}

// The counts follow from the cell size: cells of 200 x 150 in a 640 x 480 picture give 3 columns
// and 3 rows, and a strip of 40 pixels at the right and 30 at the bottom belongs to no cell. A
// division with fewer than two columns or rows is refused before anything changes.
DivideResult BoardModel::DivideByRectangle(int width, int height, const DivisionSettings& settings)
{
    if (width < 1 || height < 1)
        return DivideResult::NothingDone;
    const int columns = PuzzlePicture.Width() / width;
    const int rows = PuzzlePicture.Height() / height;
    if (columns < 2)
        return DivideResult::TooFewColumns;
    if (rows < 2)
        return DivideResult::TooFewRows;
    BoardArrangement before = Arrangement();
    const GameProgress progressBefore = progress_;
    SetCellSize(width, height);
    SetCounts(rows, columns);
    DivisionSettings rectangle = settings;
    rectangle.rectangle = true;  // the typed size holds
    RebuildBlockMap(rectangle);
    // Cleared before recording, because RecordRearrangement compares progress_ with the earlier
    // progress to decide whether there is a step at all.
    progress_ = {};
    RecordRearrangement({BoardStepKind::Rearrange}, std::move(before), progressBefore);
    Tell(BoardEvent::Rearranged);
    return DivideResult::Divided;
}

// Stricter than ShowsPicture: the blocks must be in their own cells with Rotation exactly 0, so
// two exchanged blocks of equal pixels make this false.
bool BoardModel::IsSolved() const
{
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            if (At(r, c) != BlockRef{c, r, 0})
                return false;
    return true;
}

PictureRect BoardModel::HomeRect(const BlockRef& block) const
{
    return {block.SourceCol * cellWidth_, block.SourceRow * cellHeight_, cellWidth_, cellHeight_};
}

bool BoardModel::HomeInPicture(const BlockRef& block) const
{
    const PictureRect home = HomeRect(block);
    // The sums are made in 64 bits, so a home near the limit of int does not overflow them.
    return home.left >= 0 && home.top >= 0 && std::int64_t(home.left) + home.width <= PuzzlePicture.Width() &&
           std::int64_t(home.top) + home.height <= PuzzlePicture.Height();
}

// A quarter turn exchanges width and height, so it needs a square cell.
bool BoardModel::TurnFitsCell(const BlockRef& block) const
{
    const bool quarter = block.Rotation == 90 || block.Rotation == 270 || block.Rotation == -90;
    return !quarter || SquareCells();
}

void BoardModel::PrepareBlock(const BlockRef& block)
{
    // An oblong block with a quarter turn may have left the scratch with width and height
    // exchanged, so the size is checked anew for the next block.
    if (CellScratch.Width() != cellWidth_ || CellScratch.Height() != cellHeight_)
        ResizeScratch();
    // White is needed where the home sticks out of the picture; a home wholly inside it covers the
    // scratch by itself.
    if (!HomeInPicture(block))
        FillRect(CellScratch, CellBounds, WhitePixel);
    if (TurnFitsCell(block)) {
        CopyRectTurned(PuzzlePicture, HomeRect(block), CellScratch, 0, 0, block.Rotation);
    } else {
        // The scratch takes the turned block's shape.
        CopyRect(PuzzlePicture, HomeRect(block), CellScratch, 0, 0);
        RotateBitmapByQuarters(block.Rotation, CellScratch);
    }
}

bool BoardModel::SwapCells(int fromColumn, int fromRow, int toColumn, int toRow)
{
    if (!IsCell(fromColumn, fromRow) || !IsCell(toColumn, toRow))
        return false;
    // Both cells leave the count before the exchange and return after it. This evens out even for
    // a cell swapped with itself: it is taken off twice and added twice.
    Uncount(fromColumn, fromRow);
    Uncount(toColumn, toRow);
    std::swap(Entry(fromRow, fromColumn), Entry(toRow, toColumn));
    Count(fromColumn, fromRow);
    Count(toColumn, toRow);
    return true;
}

bool BoardModel::RotateCell(int column, int row, int angle)
{
    if (!IsCell(column, row))
        return false;
    Uncount(column, row);
    BlockRef& block = Entry(row, column);
    // Keeps the sum below a full turn: 270 + 180 = 450 becomes 90. A negative result stays
    // negative, and Arrangement evens that out when it packs the block.
    block.Rotation = (block.Rotation + angle) % 360;
    Count(column, row);
    return true;
}

namespace {

// Reverses the entries from `from` up to but not including `to`. The stride is the distance
// between neighbours in the map: 1 along a row, columns_ along a column.
void Reverse(BlockRef* first, std::ptrdiff_t stride, int from, int to)
{
    for (--to; from < to; ++from, --to)
        std::swap(first[from * stride], first[to * stride]);
}

// Moves every entry of a row or column `steps` places towards its start, the first ones wrapping
// round to its end; in place, by three reversals.
void RotateTowardsStart(BlockRef* first, std::ptrdiff_t stride, int count, int steps)
{
    if (count < 2)
        return;
    // Full rounds drop out, and a negative count becomes the equal move towards the start: -1 in a
    // line of 5 becomes 4.
    steps %= count;
    if (steps < 0)
        steps += count;
    if (steps == 0)
        return;
    // A B C D E by 2 places: the first reversal gives B A C D E, the second B A E D C, the third C
    // D E A B.
    Reverse(first, stride, 0, steps);
    Reverse(first, stride, steps, count);
    Reverse(first, stride, 0, count);
}

}  // namespace

void BoardModel::ShiftRowBy(int row, int steps)
{
    if (row < 0 || row >= rows_)
        return;
    UncountLine(true, row);
    RotateTowardsStart(&BlockMap_[Index(row, 0)], 1, columns_, steps);
    CountLine(true, row);
}

void BoardModel::ShiftColumnBy(int column, int steps)
{
    if (column < 0 || column >= columns_)
        return;
    UncountLine(false, column);
    // The map is stored row by row, so the next cell down lies columns_ entries further on.
    RotateTowardsStart(&BlockMap_[Index(0, column)], columns_, rows_, steps);
    CountLine(false, column);
}

void BoardModel::ShiftRowleft(int row) { ShiftRowBy(row, 1); }
void BoardModel::ShiftRowRight(int row) { ShiftRowBy(row, -1); }
void BoardModel::ShiftColumnUp(int column) { ShiftColumnBy(column, 1); }
void BoardModel::ShiftColumnDn(int column) { ShiftColumnBy(column, -1); }

// k single steps towards the start, k = Random(count) + 2, done as one rotation by k.
void BoardModel::ShiftRow(int row, RandomGenerator& random)
{
    ShiftRowBy(row, random.Random(columns_) + 2);
}

void BoardModel::ShiftColumn(int column, RandomGenerator& random)
{
    ShiftColumnBy(column, random.Random(rows_) + 2);
}

// Three passes shift the rows and then the columns by random amounts; mode 1 adds turns. Turns are
// assigned, not added, and an oblong cell is written only when it gets 180, so the blocks should
// start upright, as RebuildBlockMap leaves them.
void BoardModel::RandomizePictureGrid(int mode, RandomGenerator& random)
{
    for (int pass = 0; pass < 3; ++pass) {
        for (int r = 0; r < rows_; ++r)
            ShiftRow(r, random);
        for (int c = 0; c < columns_; ++c)
            ShiftColumn(c, random);
    }
    if (mode != 1)
        return;
    int n = 1;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c, ++n) {
            // The remainder is at most 2, so a square block is turned by no more than 180 degrees
            // here.
            if (SquareCells())
                Entry(r, c).Rotation = (random.Random(n + 1) % 3) * 90;
            else if (random.Random(r) % 2 == 1)
                Entry(r, c).Rotation = 180;
        }
    }
    // The turns went straight into the map without Uncount and Count, so the count has to be made
    // anew.
    RecountHome();
}

// ---- The player's steps, their history and the game ----

namespace {

int InverseTurn(int angle)
{
    // -90 is the same turn as 270, so both end in the last case and are taken back by 90.
    return angle == 90 ? 270 : angle == 180 || angle == -180 ? 180 : 90;
}

bool IsPictureTurn(int angle)
{
    return angle == 90 || angle == 180 || angle == -180 || angle == 270 || angle == -90;
}

}  // namespace

BoardArrangement BoardModel::Arrangement() const
{
    BoardArrangement arrangement{rows_, columns_, cellWidth_, cellHeight_, {}};
    arrangement.cells.resize(BlockMap_.size());
    for (std::size_t i = 0; i < BlockMap_.size(); ++i) {
        const BlockRef& block = BlockMap_[i];
        // With 4 columns, the block of column 1 and row 2 has home 2 * 4 + 1 = 9; turned by 270
        // degrees it is packed as 9 * 4 + 3 = 39.
        const std::uint32_t home = std::uint32_t(block.SourceRow) * std::uint32_t(columns_) + std::uint32_t(block.SourceCol);
        // Brings negative rotations into 0 to 3: -90 gives -1 and then 3, the same as 270. Blocks
        // turned alike are thus packed alike, which the comparison of arrangements relies on.
        const std::uint32_t quarters = std::uint32_t(((block.Rotation / 90) % 4 + 4) % 4);
        arrangement.cells[i] = home << 2 | quarters;
    }
    return arrangement;
}

// Takes the division as given, without the limits of SetCounts, so columns must be at least 1: it
// is the divisor below. With 4 columns, 39 unpacks to home 9, which is column 1 and row 2, and 3
// quarters, which is 270 degrees. Hashes of another division need no clearing here, as Hashes
// notices the difference.
void BoardModel::Arrange(const BoardArrangement& arrangement)
{
    rows_ = arrangement.rows;
    columns_ = arrangement.columns;
    cellWidth_ = arrangement.cellWidth;
    cellHeight_ = arrangement.cellHeight;
    BlockMap_.resize(arrangement.cells.size());
    for (std::size_t i = 0; i < BlockMap_.size(); ++i) {
        const std::uint32_t home = arrangement.cells[i] >> 2;
        BlockMap_[i] = {std::int32_t(home % std::uint32_t(columns_)), std::int32_t(home / std::uint32_t(columns_)),
                        std::int32_t(arrangement.cells[i] & 3) * 90};
    }
    ResizeScratch();
    RecountHome();
}

BoardChange BoardModel::TakeUpGame(const BoardArrangement& arrangement, int moves, int fewest)
{
    history_.Clear();
    hashes_.Clear();  // the picture may be another
    OriginalPicture = PuzzlePicture;
    Arrange(arrangement);
    // An arrangement that already shows the picture is no game: the given counts are dropped and
    // gameSerial_ does not advance.
    const bool scrambled = !ShowsPicture();
    progress_ = {scrambled ? moves : 0, scrambled ? fewest : 0, scrambled, scrambled ? ++gameSerial_ : 0};
    Tell(BoardEvent::PictureChanged);
    return {BoardRepaint::Division};
}

// Call this when the board and progress_ already have their new values. If neither differs from
// before, nothing is recorded: no undo is spent on a step without effect, and undone steps can
// still be played again.
BoardChange BoardModel::RecordRearrangement(BoardStep step, BoardArrangement before, const GameProgress& progressBefore)
{
    const BoardArrangement after = Arrangement();
    if (after == before && progress_ == progressBefore)
        return {};
    const bool sameDivision = before.SameDivision(after);
    BoardSnapshot snapshot;
    snapshot.arrangement = std::move(before);
    snapshot.progress = progressBefore;
    history_.Record(step, std::move(snapshot), after.cells.size());
    return {sameDivision ? BoardRepaint::Grid : BoardRepaint::Division};
}

// Serves undo and redo alike, since the snapshot afterwards holds the side just left. The progress
// travels with the arrangement, so taking back a reset also brings back the move count of the
// game.
BoardChange BoardModel::Exchange(BoardSnapshot& snapshot)
{
    BoardArrangement mine = Arrangement();
    const bool sameDivision = mine.SameDivision(snapshot.arrangement);
    Arrange(snapshot.arrangement);
    snapshot.arrangement = std::move(mine);
    std::swap(progress_, snapshot.progress);
    return {sameDivision ? BoardRepaint::Grid : BoardRepaint::Division};
}

// Turns the pictures and leaves the block map to the caller, who must put it right afterwards.
// Going forward, the turned picture becomes the original, so an original that differed is moved
// into the snapshot first.
void BoardModel::TurnPicture(int angle, BoardSnapshot& snapshot, bool forward)
{
    hashes_.Clear();
    ++pictureSerial_;
    if (forward) {
        RotateBitmapByQuarters(angle, PuzzlePicture);
        if (snapshot.keepsOriginal)
            snapshot.original = std::move(OriginalPicture);
        OriginalPicture = PuzzlePicture;
        return;
    }
    const int back = InverseTurn(angle);
    RotateBitmapByQuarters(back, PuzzlePicture);
    if (snapshot.keepsOriginal) {
        OriginalPicture = std::move(snapshot.original);
        snapshot.original = Picture();
    } else {
        // The original was the picture; turning it back also keeps blocks inserted since.
        RotateBitmapByQuarters(back, OriginalPicture);
    }
}

BoardChange BoardModel::PlaySwap(int fromColumn, int fromRow, int toColumn, int toRow)
{
    // A cell swapped with itself is refused here, as SwapCells would accept it and a move would be
    // counted for nothing.
    if ((fromColumn == toColumn && fromRow == toRow) || !SwapCells(fromColumn, fromRow, toColumn, toRow))
        return {};
    history_.Record({BoardStepKind::Swap, fromColumn, fromRow, toColumn, toRow});
    ++progress_.moves;
    // Told last, so that the listener finds the map, the history and the move count up to date.
    Tell(BoardEvent::Played);
    return {BoardRepaint::Grid};
}

BoardChange BoardModel::PlayTurn(int column, int row, int angle)
{
    // Limiting the angle to these three lets TakeStep take the turn back by 360 - angle, which is
    // again one of them.
    if (angle != 90 && angle != 180 && angle != 270)
        return {};
    if (angle != 180 && !SquareCells())
        return {};
    if (!RotateCell(column, row, angle))
        return {};
    history_.Record({BoardStepKind::Turn, column, row, angle});
    ++progress_.moves;
    Tell(BoardEvent::Played);
    return {BoardRepaint::Cell, column, row};
}

BoardChange BoardModel::PlayShift(LineShift shift, int line)
{
    const bool isRow = shift == LineShift::RowLeft || shift == LineShift::RowRight;
    const int steps = shift == LineShift::RowLeft || shift == LineShift::ColumnUp ? 1 : -1;
    // A shift along a line of one cell moves nothing.
    if (isRow ? (line < 0 || line >= rows_ || columns_ < 2) : (line < 0 || line >= columns_ || rows_ < 2))
        return {};
    if (isRow)
        ShiftRowBy(line, steps);
    else
        ShiftColumnBy(line, steps);
    history_.Record({isRow ? BoardStepKind::ShiftRow : BoardStepKind::ShiftColumn, line, steps});
    progress_.moves += ShiftMoves(isRow);
    Tell(BoardEvent::Played);
    return {BoardRepaint::Grid};
}

BoardChange BoardModel::Scramble(int mode, const DivisionSettings& settings, RandomGenerator& random)
{
    BoardArrangement before = Arrangement();
    const GameProgress progressBefore = progress_;
    // Shuffling starts from the solved board, here and in the retries below, so that turns left
    // from before do not remain.
    RebuildBlockMap(settings);
    RandomizePictureGrid(mode, random);
    // Without this test a picture of one colour would use up the attempts in vain.
    if (!NothingToScramble(mode == 1)) {
        // A scramble that happens to show the picture is no game; a board whose blocks differ leaves it
        // at once, but a picture that repeats itself may take a few tries.
        for (int attempt = 0; attempt < MaxScrambleAttempts && ShowsPicture(); ++attempt) {
            RebuildBlockMap(settings);
            RandomizePictureGrid(mode, random);
        }
    }
    // Judged after the last attempt. If the board still shows the picture, no game begins and
    // gameSerial_ stays as it is; FewestMoves likewise gets the final arrangement.
    const bool scrambled = !ShowsPicture();
    progress_ = {0, FewestMoves(*this), scrambled, scrambled ? ++gameSerial_ : 0};
    const BoardChange change = RecordRearrangement({BoardStepKind::Rearrange}, std::move(before), progressBefore);
    Tell(BoardEvent::Scrambled);
    return change;
}

// The reset is itself a recorded step, so Undo can return to the scrambled board and its game.
BoardChange BoardModel::ResetImage(const DivisionSettings& settings)
{
    BoardArrangement before = Arrangement();
    const GameProgress progressBefore = progress_;
    RebuildBlockMap(settings);
    progress_ = {};
    const BoardChange change = RecordRearrangement({BoardStepKind::Rearrange}, std::move(before), progressBefore);
    Tell(BoardEvent::Rearranged);
    return change;
}

BoardChange BoardModel::Redivide(int rows, int columns, bool rectangle)
{
    BoardArrangement before = Arrangement();
    const GameProgress progressBefore = progress_;
    SetCounts(rows, columns);
    // Passes on rows_ and columns_, not the arguments, because SetCounts may have raised them to
    // 1. With rectangle the cell size stays, so cells may come to lie beyond the picture, where
    // they show white.
    RebuildBlockMap({rows_, columns_, rectangle});
    progress_ = {};
    const BoardChange change = RecordRearrangement({BoardStepKind::Rearrange}, std::move(before), progressBefore);
    Tell(BoardEvent::Rearranged);
    return change;
}

BoardChange BoardModel::TurnWholePicture(int angle, const DivisionSettings& settings)
{
    if (!IsPictureTurn(angle))
        return {};
    BoardSnapshot before;
    before.arrangement = Arrangement();
    before.progress = progress_;
    // Must be asked before TurnPicture, which makes the picture the original and so removes the
    // difference.
    before.keepsOriginal = !(OriginalPicture == PuzzlePicture);
    TurnPicture(angle, before, true);
    // The counts stay and the cells change shape: 640 x 480 in 4 columns and 3 rows has cells of
    // 160 x 160, but turned by 90 degrees the picture is 480 x 640 and its cells are 120 x 213.
    SetCellSize(PuzzlePicture.Width() / std::max(settings.columns, 1),
                PuzzlePicture.Height() / std::max(settings.rows, 1));
    RebuildBlockMap(settings);
    progress_ = {};
    history_.Record({BoardStepKind::TurnPicture, angle}, std::move(before), BlockMap_.size());
    Tell(BoardEvent::Rearranged);
    return {BoardRepaint::Division};
}

// The history has already moved past the step when this runs, so the board must follow it or the
// history must be cleared.
BoardChange BoardModel::TakeStep(const BoardHistory::Entry& entry, bool forward)
{
    const BoardStep& step = entry.step;
    const int sign = forward ? 1 : -1;
    switch (step.kind) {
    case BoardStepKind::Swap:
        SwapCells(step.a, step.b, step.c, step.d);
        progress_.moves += sign;
        return {BoardRepaint::Grid};
    case BoardStepKind::Turn:
        // A turn of 90 degrees is taken back by turning on by 270, which completes the full turn.
        RotateCell(step.a, step.b, forward ? step.c : 360 - step.c);
        progress_.moves += sign;
        return {BoardRepaint::Cell, step.a, step.b};
    case BoardStepKind::ShiftRow:
        ShiftRowBy(step.a, sign * step.b);
        progress_.moves += sign * ShiftMoves(true);
        return {BoardRepaint::Grid};
    case BoardStepKind::ShiftColumn:
        ShiftColumnBy(step.a, sign * step.b);
        progress_.moves += sign * ShiftMoves(false);
        return {BoardRepaint::Grid};
    case BoardStepKind::Rearrange:
        return Exchange(*entry.snapshot);
    case BoardStepKind::TurnPicture:
        // After the turn the original is the picture; before it, too, unless it was kept aside. An original
        // replaced since (a capture in the picture editor) is a new picture, and ends the history.
        if ((!forward || !entry.snapshot->keepsOriginal) && !(OriginalPicture == PuzzlePicture)) {
            // Clearing destroys the snapshot that the entry points to, so it must not be used
            // after this.
            history_.Clear();
            return {};
        }
        // The pictures come first: Exchange recounts the cells, and for that it needs the pixels
        // and cleared hashes of the side it goes to.
        TurnPicture(step.a, *entry.snapshot, forward);
        Exchange(*entry.snapshot);
        return {BoardRepaint::Division};
    }
    return {};
}

bool BoardModel::CanUndo() const
{
    // The same condition as in TakeStep: once the original has been replaced, a turn of the
    // picture is not offered for undo, since trying it would end the history.
    if (history_.BackKind() == BoardStepKind::TurnPicture)
        return OriginalPicture == PuzzlePicture;
    return history_.CanUndo();
}

BoardChange BoardModel::Undo()
{
    const std::optional<BoardHistory::Entry> entry = history_.Back();
    if (!entry)
        return {};
    const BoardChange change = TakeStep(*entry, false);
    // Told even when TakeStep has cleared the history and reports no change, since the steps
    // available are then different.
    Tell(BoardEvent::Undone);
    return change;
}

// The counterpart of Undo, with TakeStep going forward. A picture turn that keeps its original
// aside is played again without comparing the two pictures first.
BoardChange BoardModel::Redo()
{
    const std::optional<BoardHistory::Entry> entry = history_.Forward();
    if (!entry)
        return {};
    const BoardChange change = TakeStep(*entry, true);
    Tell(BoardEvent::Redone);
    return change;
}
