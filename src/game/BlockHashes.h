#pragma once
// A 64-bit hash of every block of a picture as each turn shows it, made once per picture and division,
// so that whether a cell shows its home's pixels is one comparison. Equal pixels give equal hashes;
// unequal pixels almost never do, and the board confirms a win pixel by pixel. Byte 3 of a pixel has no
// meaning and is left out; a block's part beyond the picture counts as white, as it is shown.

#include <cstdint>
#include <vector>

#include "picture/Picture.h"

class BlockHashes {
public:
    // Hashes blocks of cellWidth x cellHeight, block (c, r) at (c * cellWidth, r * cellHeight): every
    // turn for square cells, upright and half turned for oblong ones (quarter turns do not fit them).
    void Build(const Picture& picture, int rows, int columns, int cellWidth, int cellHeight);
    void Clear() { *this = BlockHashes(); }

    bool BuiltFor(int rows, int columns, int cellWidth, int cellHeight) const
    {
        return rows == rows_ && columns == columns_ && cellWidth == cellWidth_ && cellHeight == cellHeight_;
    }
    // The hash of block (sourceColumn, sourceRow) turned by 0, 90, 180 or 270 degrees (as BlockRef turns
    // it); 0 for a quarter turn of an oblong block, which no cell can show.
    std::uint64_t Of(int sourceColumn, int sourceRow, int rotation) const;

private:
    int rows_ = 0;
    int columns_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int turns_ = 0;  // hashes kept per block: 4, 2, or 1 when every turn shows the same (1 x 1 cells)
    std::vector<std::uint64_t> hashes_;
};

// The hash of a whole picture upright, as BlockHashes hashes a block of that size upright.
std::uint64_t HashOfPicture(const Picture& picture);
