/*
 * Keeps replaced pictures on two stacks and swaps the working picture between them: Undo and Redo
 * each pop one stack and push the caller's current picture onto the other. Push and Pop keep
 * heldBytes_ in step with both stacks, and Trim then enforces the limits.
 */
#include "PictureHistory.h"

#include <cassert>
#include <utility>

PictureHistory::PictureHistory(std::size_t maxSteps, std::int64_t maxBytes)
    : maxSteps_(maxSteps < 1 ? 1 : maxSteps), maxBytes_(maxBytes)
{
}

std::int64_t PictureHistory::BytesOf(const Picture& picture)
{
    return std::int64_t(picture.Width()) * picture.Height() * 4;
}

void PictureHistory::Push(std::deque<Picture>& stack, Picture picture)
{
    heldBytes_ += BytesOf(picture);
    stack.push_back(std::move(picture));
}

Picture PictureHistory::Pop(std::deque<Picture>& stack)
{
    assert(!stack.empty());
    Picture picture = std::move(stack.back());
    stack.pop_back();
    heldBytes_ -= BytesOf(picture);
    return picture;
}

void PictureHistory::Record(Picture before)
{
    // Popping one by one takes each dropped picture's bytes off heldBytes_; a bare clear would
    // leave them counted.
    while (!redo_.empty())
        Pop(redo_);
    Push(undo_, std::move(before));
    Trim();
}

Picture PictureHistory::Undo(Picture current)
{
    Picture before = Pop(undo_);
    Push(redo_, std::move(current));
    Trim();
    return before;
}

Picture PictureHistory::Redo(Picture current)
{
    Picture after = Pop(redo_);
    Push(undo_, std::move(current));
    Trim();
    return after;
}

void PictureHistory::Clear()
{
    undo_.clear();
    redo_.clear();
    heldBytes_ = 0;
}

// Over a limit, the steps farthest from the present go first: the oldest undo steps, then the last
// redo steps. The one undo step nearest to the present always stays.
void PictureHistory::Trim()
{
    const auto over = [this] { return undo_.size() + redo_.size() > maxSteps_ || heldBytes_ > maxBytes_; };
    while (over() && undo_.size() + redo_.size() > 1) {
        // With one undo step and three redo steps, redo_'s front goes, the step that would be
        // redone last.
        std::deque<Picture>& stack = undo_.size() > 1 || redo_.empty() ? undo_ : redo_;
        heldBytes_ -= BytesOf(stack.front());
        stack.pop_front();
    }
}
