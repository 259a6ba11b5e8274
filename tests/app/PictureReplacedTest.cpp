#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/BlockOperations.h"
#include "picture/Primitives.h"

namespace {

// "Rot  180", then "Insert Pic Block from File" (or "from Clip") on the same cell, then "Undo": the
// inserted block stays as inserted, upright, and nothing before the insert can be undone.
TEST(PictureReplaced, UndoAfterABlockInsertDoesNotTurnTheInsertedBlock)
{
    for (const bool fromFile : {true, false}) {
        BoardModel board = StartBoard(300, 300, {3, 3, false});
        board.PlaySwap(0, 0, 1, 1);
        board.PlayTurn(1, 1, 180);
        if (fromFile)
            TurnBlockUpright(board, 1, 1);  // before the file is read
        const Picture inserted(100, 100);
        InsertBlockPicture(board, 1, 1, inserted);
        EXPECT_FALSE(board.CanUndo());
        board.Undo();
        EXPECT_EQ(board.At(1, 1), (BlockRef{0, 0, 0}));
        EXPECT_EQ(BlockPicture(board, 1, 1), inserted);
        EXPECT_EQ(board.OriginalPicture, board.PuzzlePicture);
    }
}

TEST(PictureReplaced, AFileThatCannotBeReadLeavesTheBlockUprightAndAHistoryThatFits)
{
    BoardModel board = StartBoard(300, 300, {3, 3, false});
    board.PlayTurn(2, 0, 90);
    TurnBlockUpright(board, 2, 0);
    InsertBlockPicture(board, 2, 0, Picture());
    EXPECT_EQ(board.At(0, 2).Rotation, 0);
    EXPECT_FALSE(board.CanUndo());
    // An upright block stays as it is, and so does the history.
    board.PlaySwap(0, 0, 1, 0);
    TurnBlockUpright(board, 0, 0);
    EXPECT_TRUE(board.CanUndo());
}

// "Rotate Entire Grid" › "Clockwise 90", then a screen capture in the picture editor left by "Exit"
// (which makes the capture the original), then "Undo": the capture is not turned.
TEST(PictureReplaced, ANewOriginalStartsANewHistory)
{
    for (const bool keptOriginal : {false, true}) {
        BoardModel board = StartBoard(300, 200, {2, 3, false});
        if (keptOriginal)
            board.OriginalPicture = PositionPicture(30, 20);  // as after "Verify puzzle"
        board.PlaySwap(0, 0, 1, 1);
        board.TurnWholePicture(-90, {2, 3, false});
        const Picture capture = PositionPicture(64, 48);
        board.OriginalPicture = capture;
        EXPECT_FALSE(board.CanUndo()) << "the turn is not taken back, and nothing else is";
        const Picture puzzle = board.PuzzlePicture;
        EXPECT_FALSE(board.Undo().Changed());
        EXPECT_EQ(board.OriginalPicture, capture);
        EXPECT_EQ(board.PuzzlePicture, puzzle);
        EXPECT_FALSE(board.CanUndo());
        EXPECT_FALSE(board.CanRedo());
    }
}

}  // namespace
