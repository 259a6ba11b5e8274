#pragma once
// The editor's crop selection: a rectangle dragged over the picture, and the picture it cuts out.

#include "picture/Picture.h"

// Left, top, right, bottom; right - left is the width, bottom - top the height.
struct SelectionRectangle {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    friend bool operator==(const SelectionRectangle&, const SelectionRectangle&) = default;
};

// The rectangle between the point where a drag began and where the pointer is now, whichever way it
// was dragged. It is not clamped to the picture.
SelectionRectangle SelectionFromDrag(int anchorX, int anchorY, int x, int y);

// A picture of the selection's size, white, with the part of the source under the selection copied
// in; where the selection leaves the source it stays white. Throws PictureSizeError for a selection
// too large to be a picture.
Picture CropToSelection(const Picture& source, const SelectionRectangle& selection);
