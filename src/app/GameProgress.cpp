/*
 * Works out the fewest swaps and turns from the cycles of the arrangement, visiting each cell
 * once.
 */
#include "GameProgress.h"

#include <vector>

#include "BoardModel.h"

int FewestMoves(const BoardModel& board)
{
    const int rows = board.Rows(), columns = board.Columns();
    const std::size_t cells = std::size_t(rows) * std::size_t(columns);
    // The block of cell i has its home at cell homeOf[i]: follow each cycle once.
    std::vector<std::size_t> homeOf(cells);
    int turned = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const BlockRef& block = board.At(r, c);
            homeOf[std::size_t(r) * std::size_t(columns) + std::size_t(c)] =
                std::size_t(block.SourceRow) * std::size_t(columns) + std::size_t(block.SourceCol);
            if (block.Rotation % 360 != 0)
                ++turned;
        }
    std::vector<bool> seen(cells, false);
    std::size_t cycles = 0;
    for (std::size_t start = 0; start < cells; ++start) {
        if (seen[start])
            continue;
        ++cycles;
        // Ends at a cell already seen, which closes the cycle, or at a home outside the board.
        for (std::size_t i = start; i < cells && !seen[i]; i = homeOf[i])
            seen[i] = true;
    }
    // A block at home is a cycle of one and costs nothing. On 2 x 2 with two blocks swapped and
    // one turned: 4 cells - 3 cycles + 1 turn = 2.
    return int(cells - cycles) + turned;
}
