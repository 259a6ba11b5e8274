#include <gtest/gtest.h>

#include "editor/PictureHistory.h"
#include "picture/Primitives.h"

namespace {

// A picture told apart from the others by its size and its colour.
Picture Step(int width, std::uint32_t pixel = 0x102030)
{
    Picture picture(width, 2);
    FillRect(picture, {0, 0, width, 2}, pixel);
    return picture;
}

TEST(PictureHistory, UndoAndRedoWalkTheStepsBothWays)
{
    PictureHistory history;
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // Three steps: 10 -> 20 -> 30 -> 40 wide.
    history.Record(Step(10));
    history.Record(Step(20));
    history.Record(Step(30));
    Picture current = Step(40);
    for (int expected : {30, 20, 10}) {
        ASSERT_TRUE(history.CanUndo());
        current = history.Undo(std::move(current));
        EXPECT_EQ(current, Step(expected));
    }
    EXPECT_FALSE(history.CanUndo());
    for (int expected : {20, 30, 40}) {
        ASSERT_TRUE(history.CanRedo());
        current = history.Redo(std::move(current));
        EXPECT_EQ(current, Step(expected));
    }
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoSteps(), 3u);
}

TEST(PictureHistory, ANewStepForgetsWhatCouldBeRedone)
{
    PictureHistory history;
    history.Record(Step(10));
    history.Record(Step(20));
    Picture current = history.Undo(Step(30));
    EXPECT_TRUE(history.CanRedo());
    history.Record(std::move(current));  // a different step from 20 wide
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoSteps(), 2u);
    EXPECT_EQ(history.HeldBytes(), (10 + 20) * 2 * 4);
    EXPECT_EQ(history.Undo(Step(50)), Step(20));
}

TEST(PictureHistory, TheOldestStepsGoFirstWhenALimitIsReached)
{
    struct Case {
        std::size_t maxSteps;
        std::int64_t maxBytes;
        std::vector<int> kept;  // the widths that can still be undone, latest first
    };
    // Each step of width w holds w * 2 * 4 bytes.
    const Case cases[] = {
        {3, 1 << 20, {40, 30, 20}},  // by count
        {10, 600, {40, 30}},         // by bytes: 40 and 30 wide hold 560 bytes, 20 more make 720
        {10, 8, {40}},               // smaller than any picture: the latest step still stays
    };
    for (const Case& c : cases) {
        PictureHistory history(c.maxSteps, c.maxBytes);
        for (int width : {10, 20, 30, 40})
            history.Record(Step(width));
        EXPECT_LE(history.UndoSteps(), c.maxSteps);
        std::vector<int> kept;
        Picture current = Step(1);
        while (history.CanUndo()) {
            current = history.Undo(std::move(current));
            kept.push_back(current.Width());
        }
        EXPECT_EQ(kept, c.kept) << c.maxSteps << " steps, " << c.maxBytes << " bytes";
    }
}

TEST(PictureHistory, AnUndoOverTheByteLimitGivesUpTheRedoStepAndKeepsTheNearestUndo)
{
    PictureHistory history(10, 600);
    history.Record(Step(10));  // 80 bytes
    history.Record(Step(20));  // 160 bytes
    // Undoing keeps the current picture for redo: 560 bytes more make 800.
    Picture current = history.Undo(Step(70));
    EXPECT_EQ(current, Step(20));
    EXPECT_LE(history.HeldBytes(), 600);
    EXPECT_FALSE(history.CanRedo());
    ASSERT_TRUE(history.CanUndo());
    EXPECT_EQ(history.Undo(std::move(current)), Step(10));
    EXPECT_TRUE(history.CanRedo());
}

TEST(PictureHistory, ClearForgetsEverything)
{
    PictureHistory history;
    history.Record(Step(10));
    history.Undo(Step(20));
    history.Record(Step(30));
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.HeldBytes(), 0);
}

}  // namespace
