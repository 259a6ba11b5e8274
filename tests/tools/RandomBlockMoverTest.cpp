#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "picture/Primitives.h"
#include "support/TestPictures.h"
#include "tools/RandomBlockMover.h"

namespace {

bool Inside(int x, int y, PictureRect r)
{
    return x >= r.left && y >= r.top && x < r.left + r.width && y < r.top + r.height;
}

// Every pixel that changed between two pictures lies in one of the areas given for repainting.
testing::AssertionResult ChangesAreIn(const Picture& before, const Picture& after, const std::vector<PictureRect>& areas)
{
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x) {
            if (before.Pixel(x, y) == after.Pixel(x, y))
                continue;
            bool covered = false;
            for (const PictureRect& area : areas)
                covered = covered || Inside(x, y, area);
            if (!covered)
                return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed outside the areas";
        }
    return testing::AssertionSuccess();
}

// The picture of a pointer step as the move is described: a copy of the background, the area under
// the pointer (white where it lies outside the picture) written into the selection's place, and the
// block written at the pointer, last.
Picture TradedFromScratch(const RandomBlockMover& mover, int x, int y)
{
    Picture expected = mover.MoverBackground();
    const PictureRect selection = mover.MoverSelection();
    Picture area(selection.width, selection.height);
    CopyRect(mover.MoverBackground(), {x, y, selection.width, selection.height}, area, 0, 0);
    CopyRect(area, {0, 0, area.Width(), area.Height()}, expected, selection.left, selection.top);
    CopyRect(mover.MoverBlock(), {0, 0, mover.MoverBlock().Width(), mover.MoverBlock().Height()}, expected, x, y);
    return expected;
}

Picture Cut(const Picture& picture, PictureRect r)
{
    Picture part(r.width, r.height);
    CopyRect(picture, r, part, 0, 0);
    return part;
}

class RandomBlockMoverTest : public testing::Test {
protected:
    RandomBlockMoverTest() { mover.Show(original); }

    // Drags a rectangle in "draw" mode and lets go.
    void Select(int fromX, int fromY, int toX, int toY)
    {
        mover.MouseDown(MoverMode::Draw, fromX, fromY);
        mover.MouseMove(MoverMode::Draw, (fromX + toX) / 2, (fromY + toY) / 2);
        mover.MouseMove(MoverMode::Draw, toX, toY);
        mover.MouseUp();
    }

    const Picture original = Traceable(300, 200);
    RandomBlockMover mover;
};

}  // namespace

TEST_F(RandomBlockMoverTest, ADragSpansTheRectangleFromThePressAndLeavesNoMarkInThePicture)
{
    mover.MouseDown(MoverMode::Draw, 50, 40);
    EXPECT_FALSE(mover.Outline()) << "no outline before the first move";
    const std::vector<PictureRect> first = mover.MouseMove(MoverMode::Draw, 30, 60);
    EXPECT_EQ(mover.Outline(), (PictureRect{30, 40, 20, 20}));
    const std::vector<PictureRect> second = mover.MouseMove(MoverMode::Draw, 10, 90);
    EXPECT_EQ(mover.MoverSelection(), (PictureRect{10, 40, 40, 50}));
    // The window is told to repaint the old outline's sides along with the new one's.
    const std::pair<int, int> corners[] = {{30, 40}, {49, 59}, {10, 40}, {49, 89}};
    for (const auto& [x, y] : corners) {
        bool covered = false;
        for (const PictureRect& area : second)
            covered = covered || Inside(x, y, area);
        EXPECT_TRUE(covered) << "(" << x << ", " << y << ")";
    }
    EXPECT_FALSE(first.empty());

    const std::vector<PictureRect> released = mover.MouseUp();
    EXPECT_FALSE(mover.Outline());
    EXPECT_FALSE(released.empty()) << "the last outline is taken away";
    EXPECT_TRUE(mover.MoverPicture() == original);
    EXPECT_TRUE(mover.MoverBlock() == Cut(original, {10, 40, 40, 50}));
    EXPECT_TRUE(mover.Floating());
}

TEST_F(RandomBlockMoverTest, TheBlockTradesPlacesWithTheAreaUnderThePointerUntilAClickDropsIt)
{
    Select(50, 40, 10, 90);
    std::vector<PictureRect> areas = mover.MouseMove(MoverMode::Move, 100, 100);
    Picture expected = original;
    CopyRect(original, {100, 100, 40, 50}, expected, 10, 40);
    CopyRect(original, {10, 40, 40, 50}, expected, 100, 100);
    EXPECT_TRUE(mover.MoverPicture() == expected);
    EXPECT_TRUE(ChangesAreIn(original, mover.MoverPicture(), areas));
    EXPECT_TRUE(mover.MoverBackground() == original) << "nothing is final before the drop";

    // Moving on puts back what the last step changed before trading again.
    Picture before = mover.MoverPicture();
    areas = mover.MouseMove(MoverMode::Move, 120, 110);
    EXPECT_TRUE(mover.MoverPicture() == TradedFromScratch(mover, 120, 110));
    EXPECT_TRUE(ChangesAreIn(before, mover.MoverPicture(), areas));
    // The block and the area overlap: the block is written last.
    areas = mover.MouseMove(MoverMode::Move, 30, 60);
    EXPECT_TRUE(mover.MoverPicture() == TradedFromScratch(mover, 30, 60));
    EXPECT_EQ(mover.MoverPicture().Pixel(30, 60), Traced(10, 40));

    // "Neural" and "draw" leave the block where it was last shown.
    before = mover.MoverPicture();
    EXPECT_TRUE(mover.MouseMove(MoverMode::Neural, 200, 150).empty());
    EXPECT_TRUE(mover.MouseMove(MoverMode::Draw, 200, 150).empty());
    EXPECT_TRUE(mover.MoverPicture() == before);

    mover.MouseDown(MoverMode::Move, 30, 60);
    EXPECT_FALSE(mover.Floating());
    EXPECT_TRUE(mover.MoverBackground() == before);
    EXPECT_TRUE(mover.MouseMove(MoverMode::Move, 150, 120).empty());
    EXPECT_TRUE(mover.MoverPicture() == before) << "after the drop, pointer moves change nothing";
}

TEST_F(RandomBlockMoverTest, WhatLiesPastThePictureEdgeIsDroppedAndComesBackWhite)
{
    Select(50, 40, 10, 90);
    // The block reaches 20 pixels past the right edge and 20 past the bottom.
    const std::vector<PictureRect> areas = mover.MouseMove(MoverMode::Move, 280, 170);
    const Picture& picture = mover.MoverPicture();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool underPointer = 280 + x < 300 && 170 + y < 200;
            const std::uint32_t area = underPointer ? Traced(280 + x, 170 + y) : WhitePixel;
            ASSERT_EQ(picture.Pixel(10 + x, 40 + y), area) << "selection's place at (" << x << ", " << y << ")";
            if (underPointer) {
                ASSERT_EQ(picture.Pixel(280 + x, 170 + y), Traced(10 + x, 40 + y)) << "block at (" << x << ", " << y << ")";
            }
        }
    EXPECT_TRUE(ChangesAreIn(original, picture, areas));
    for (const PictureRect& area : areas)
        EXPECT_TRUE(area.left >= 0 && area.top >= 0 && area.left + area.width <= 300 && area.top + area.height <= 200);

    // A selection dragged past the edge cuts white where it lay outside.
    mover.MouseDown(MoverMode::Move, 280, 170);
    Select(290, 190, 310, 210);
    EXPECT_EQ(mover.MoverSelection(), (PictureRect{290, 190, 20, 20}));
    EXPECT_EQ(mover.MoverBlock().Pixel(9, 9), mover.MoverPicture().Pixel(299, 199));
    EXPECT_EQ(mover.MoverBlock().Pixel(10, 3), WhitePixel);
    mover.MouseMove(MoverMode::Move, 0, 0);
    EXPECT_TRUE(mover.MoverPicture() == TradedFromScratch(mover, 0, 0));
}

TEST_F(RandomBlockMoverTest, PressAndReleaseWithoutMovingCutsThePreviousSelectionAgain)
{
    Select(50, 40, 10, 90);
    mover.MouseMove(MoverMode::Move, 100, 100);
    mover.MouseDown(MoverMode::Move, 100, 100);
    mover.MouseDown(MoverMode::Draw, 200, 150);
    mover.MouseUp();
    EXPECT_EQ(mover.MoverSelection(), (PictureRect{10, 40, 40, 50}));
    EXPECT_TRUE(mover.MoverBlock() == Cut(mover.MoverPicture(), {10, 40, 40, 50}));

    // At first the selection is empty, and moving an empty block changes nothing.
    RandomBlockMover fresh;
    fresh.Show(original);
    fresh.MouseDown(MoverMode::Draw, 5, 5);
    fresh.MouseUp();
    EXPECT_TRUE(fresh.MoverBlock().IsEmpty());
    EXPECT_TRUE(fresh.MouseMove(MoverMode::Move, 100, 100).empty());
    EXPECT_TRUE(fresh.MoverPicture() == original);
}

TEST_F(RandomBlockMoverTest, NeuralModeStartsNoDragAndForgetsOneUnderWay)
{
    EXPECT_TRUE(mover.MouseDown(MoverMode::Neural, 10, 10).empty());
    EXPECT_FALSE(mover.Selecting());
    mover.MouseDown(MoverMode::Draw, 10, 10);
    mover.MouseMove(MoverMode::Draw, 40, 40);
    EXPECT_FALSE(mover.NeuralClicked().empty()) << "the outline goes";
    EXPECT_FALSE(mover.Selecting());
    EXPECT_FALSE(mover.Outline());
    EXPECT_TRUE(mover.MouseUp().empty());
    EXPECT_FALSE(mover.Floating());
    EXPECT_TRUE(mover.MoverPicture() == original);
}

// A long walk of pointer steps, new selections while a block floats, drops and showings: every step
// gives the picture that copying the whole background would give, and names every pixel it changed.
TEST_F(RandomBlockMoverTest, StepsThatRepaintOnlyWhatChangedMatchStepsFromAWholeCopy)
{
    std::mt19937 random(7);
    const auto uniform = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Select(20, 30, 80, 70);
    for (int step = 0; step < 400; ++step) {
        const Picture before = mover.MoverPicture();
        const int action = uniform(0, 19);
        if (action == 0) {
            Select(uniform(-20, 320), uniform(-20, 220), uniform(-20, 320), uniform(-20, 220));
            ASSERT_TRUE(mover.MoverPicture() == before) << "step " << step;
        } else if (action == 1) {
            mover.MouseDown(MoverMode::Move, 0, 0);
            ASSERT_TRUE(mover.MoverBackground() == mover.MoverPicture()) << "step " << step;
        } else if (action == 2) {
            mover.Show(Pattern(300, 200));
        } else {
            // Mostly small steps, as a pointer makes them, sometimes a jump.
            const int x = uniform(-30, 310), y = uniform(-30, 210);
            const std::vector<PictureRect> areas = mover.MouseMove(MoverMode::Move, x, y);
            if (!mover.Floating())
                continue;
            ASSERT_TRUE(mover.MoverPicture() == TradedFromScratch(mover, x, y)) << "step " << step;
            ASSERT_TRUE(ChangesAreIn(before, mover.MoverPicture(), areas)) << "step " << step;
            for (int small = 0; small < 3; ++small) {
                const Picture last = mover.MoverPicture();
                const int nx = x + uniform(-5, 5) * small, ny = y + uniform(-5, 5) * small;
                const std::vector<PictureRect> next = mover.MouseMove(MoverMode::Move, nx, ny);
                ASSERT_TRUE(mover.MoverPicture() == TradedFromScratch(mover, nx, ny)) << "step " << step;
                ASSERT_TRUE(ChangesAreIn(last, mover.MoverPicture(), next)) << "step " << step;
            }
        }
    }
}
