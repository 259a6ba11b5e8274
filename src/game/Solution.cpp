#include "Solution.h"

namespace {

constexpr std::size_t MaxLineLength = 255;

}  // namespace

int CellOfBlock(const BoardModel& board, int blockNumber)
{
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (board.BlockNumber(board.At(r, c)) == blockNumber)
                return board.CellNumber(r, c);
    return 0;
}

std::vector<std::string> SolutionLines(const BoardModel& board)
{
    // One pass over the board instead of a search per block: a board divided by a small rectangle has
    // tens of thousands of cells.
    const int rows = board.Rows(), columns = board.Columns();
    std::vector<int> cellOf(std::size_t(rows) * std::size_t(columns), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const BlockRef& block = board.At(r, c);
            if (board.IsCell(block.SourceCol, block.SourceRow))
                cellOf[std::size_t(board.BlockNumber(block) - 1)] = board.CellNumber(r, c);
        }

    std::vector<std::string> lines;
    lines.reserve(std::size_t(rows));
    for (int y = 0; y < rows; ++y) {
        std::string line;
        for (int x = 0; x < columns; ++x) {
            const std::string entry =
                std::to_string(cellOf[std::size_t(y) * std::size_t(columns) + std::size_t(x)]) + ',';
            // A long row goes on in the next line, after a whole entry.
            if (!line.empty() && line.size() + entry.size() > MaxLineLength) {
                lines.push_back(line);
                line.clear();
            }
            line += entry;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
