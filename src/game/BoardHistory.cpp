#include "BoardHistory.h"

#include <algorithm>

void BoardHistory::Clear()
{
    steps_.clear();
    snapshots_.clear();
    done_ = 0;
    snapshotsDone_ = 0;
    bytes_ = 0;
}

// Drops the undone steps beyond the first `steps` and snapshots beyond the first `snapshots`.
void BoardHistory::Forget(std::size_t steps, std::size_t snapshots)
{
    for (std::size_t i = snapshots; i < snapshots_.size(); ++i)
        bytes_ -= snapshots_[i].charge;
    bytes_ -= (steps_.size() - steps) * sizeof(BoardStep);
    steps_.resize(steps);
    snapshots_.resize(snapshots);
}

void BoardHistory::Record(const BoardStep& step)
{
    Forget(done_, snapshotsDone_);
    steps_.push_back(step);
    ++done_;
    bytes_ += sizeof(BoardStep);
    KeepWithinBudget();
}

void BoardHistory::Record(const BoardStep& step, BoardSnapshot before, std::size_t cellsAfter)
{
    Forget(done_, snapshotsDone_);
    // Undone, the step holds the arrangement after it: charge the larger of the two.
    before.charge = std::max(before.arrangement.cells.size(), cellsAfter) * sizeof(std::uint32_t) +
                    sizeof(BoardSnapshot);
    bytes_ += before.charge + sizeof(BoardStep);
    snapshots_.push_back(std::move(before));
    ++snapshotsDone_;
    steps_.push_back(step);
    ++done_;
    KeepWithinBudget();
}

void BoardHistory::KeepWithinBudget()
{
    // Only done steps are here (a record forgets the undone ones); the newest stays.
    while (bytes_ > byteBudget_ && steps_.size() > 1) {
        if (steps_.front().HasSnapshot()) {
            bytes_ -= snapshots_.front().charge;
            snapshots_.pop_front();
            --snapshotsDone_;
        }
        bytes_ -= sizeof(BoardStep);
        steps_.pop_front();
        --done_;
    }
}

std::optional<BoardHistory::Entry> BoardHistory::Back()
{
    if (!CanUndo())
        return std::nullopt;
    Entry entry{steps_[--done_]};
    if (entry.step.HasSnapshot())
        entry.snapshot = &snapshots_[--snapshotsDone_];
    return entry;
}

std::optional<BoardHistory::Entry> BoardHistory::Forward()
{
    if (!CanRedo())
        return std::nullopt;
    Entry entry{steps_[done_++]};
    if (entry.step.HasSnapshot())
        entry.snapshot = &snapshots_[snapshotsDone_++];
    return entry;
}
