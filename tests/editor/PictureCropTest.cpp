/*
 * Checks that a drag gives an ordered rectangle with exclusive right and bottom edges, and that a
 * crop copies what overlaps the picture and leaves the rest white.
 */
#include <gtest/gtest.h>

#include "editor/PictureCrop.h"

TEST(CropSelection, IsTheSameWhicheverWayItWasDragged)
{
    const SelectionRectangle forward = SelectionFromDrag(10, 10, 20, 15);
    EXPECT_EQ(forward, (SelectionRectangle{10, 10, 20, 15}));
    EXPECT_EQ(SelectionFromDrag(20, 15, 10, 10), forward);
    EXPECT_EQ(SelectionFromDrag(20, 10, 10, 15), forward);
    EXPECT_EQ(forward.Width(), 10);
    EXPECT_EQ(forward.Height(), 5);
    EXPECT_EQ(SelectionFromDrag(-5, 3, 4, -2), (SelectionRectangle{-5, -2, 4, 3}));
}

TEST(CropSelection, PartsOutsideThePictureStayWhite)
{
    Picture source(4, 3);
    source.SetPixel(0, 0, 0xFF112233u);
    source.SetPixel(3, 2, 0xFF445566u);
    // The selection starts one pixel outside, so source pixel (0, 0) lands at (1, 1) of the 4 x 3
    // crop.
    const Picture crop = CropToSelection(source, {-1, -1, 3, 2});
    ASSERT_EQ(crop.Width(), 4);
    ASSERT_EQ(crop.Height(), 3);
    EXPECT_EQ(crop.Pixel(0, 0), WhitePixel);
    EXPECT_EQ(crop.Pixel(1, 1), 0xFF112233u);
    // Only (3, 2) of this 3 x 2 selection lies within the source.
    const Picture corner = CropToSelection(source, {3, 2, 6, 4});
    EXPECT_EQ(corner.Pixel(0, 0), 0xFF445566u);
    EXPECT_EQ(corner.Pixel(2, 1), WhitePixel);
    EXPECT_TRUE(CropToSelection(source, {}).IsEmpty());
    EXPECT_THROW(CropToSelection(source, {0, 0, 100000, 100000}), PictureSizeError);
}
