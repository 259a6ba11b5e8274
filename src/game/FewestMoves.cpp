// FewestMoves, declared with the board: what a scramble leaves the player to do.
#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "BoardModel.h"

namespace {

// Blocks that look alike in some turn share a class: the smallest of their turns' hashes names it.
std::uint64_t ClassOf(const BoardModel& board, int sourceColumn, int sourceRow)
{
    const BlockHashes& hashes = board.Hashes();
    std::uint64_t smallest = hashes.Of(sourceColumn, sourceRow, 0);
    for (int turn : {90, 180, 270})
        if (const std::uint64_t h = hashes.Of(sourceColumn, sourceRow, turn); h != 0)
            smallest = std::min(smallest, h);
    return smallest;
}

struct Components {
    std::vector<int> parent;
    explicit Components(int count) : parent(std::size_t(count)) { std::iota(parent.begin(), parent.end(), 0); }
    int Find(int v)
    {
        while (parent[std::size_t(v)] != v)
            v = parent[std::size_t(v)] = parent[std::size_t(parent[std::size_t(v)])];
        return v;
    }
    void Join(int a, int b) { parent[std::size_t(Find(a))] = Find(b); }
};

}  // namespace

// Each cell is an edge from the class its home wants to the class of the block it holds. A solve by
// swaps splits these edges into cycles and takes one swap less than each cycle has edges, so the fewest
// swaps are the cells less the most cycles. Cells already right are cycles of one; exchanges of two are
// taken as cycles of two (some best split holds all of them); what is left holds cycles of three or
// more edges, at most a third of a part's edges and at most its edges less its classes plus one (edge-
// disjoint cycles are independent in the part's cycle space). Without blocks alike every part left is
// a single cycle, and the count is exact.
int FewestMoves(const BoardModel& board)
{
    const int rows = board.Rows(), columns = board.Columns();
    std::unordered_map<std::uint64_t, int> classIds;
    auto classId = [&](std::uint64_t key) {
        return classIds.try_emplace(key, int(classIds.size())).first->second;
    };
    std::unordered_set<std::uint64_t> homes;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            homes.insert(board.Hashes().Of(c, r, 0));

    int cycles = 0, turns = 0;
    std::unordered_map<std::uint64_t, int> edges;  // (wanted << 32 | held) -> cells
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const BlockRef& block = board.At(r, c);
            // A block needs a turn unless, as it is turned now, it shows some cell's home.
            if (!board.TurnFitsCell(block) ||
                !homes.contains(board.Hashes().Of(block.SourceCol, block.SourceRow, block.Rotation)))
                ++turns;
            const int wanted = classId(ClassOf(board, c, r));
            const int held = classId(ClassOf(board, block.SourceCol, block.SourceRow));
            if (wanted == held)
                ++cycles;
            else
                ++edges[(std::uint64_t(wanted) << 32) | std::uint64_t(held)];
        }
    Components parts(int(classIds.size()));
    for (auto& [key, count] : edges) {
        const std::uint64_t reverse = (key << 32) | (key >> 32);
        if (key < reverse) {
            if (auto back = edges.find(reverse); back != edges.end()) {
                const int pairs = std::min(count, back->second);
                cycles += pairs;
                count -= pairs;
                back->second -= pairs;
            }
        }
    }
    std::vector<int> edgeCount(classIds.size(), 0), classCount(classIds.size(), 0);
    std::vector<bool> used(classIds.size(), false);
    for (const auto& [key, count] : edges)
        if (count > 0) {
            const int a = int(key >> 32), b = int(key & 0xFFFFFFFFu);
            parts.Join(a, b);
            used[std::size_t(a)] = used[std::size_t(b)] = true;
        }
    for (const auto& [key, count] : edges)
        if (count > 0)
            edgeCount[std::size_t(parts.Find(int(key >> 32)))] += count;
    for (std::size_t v = 0; v < used.size(); ++v)
        if (used[v])
            ++classCount[std::size_t(parts.Find(int(v)))];
    for (std::size_t root = 0; root < edgeCount.size(); ++root)
        if (edgeCount[root] > 0)
            cycles += std::min(edgeCount[root] / 3, edgeCount[root] - classCount[root] + 1);
    return rows * columns - cycles + turns;
}
