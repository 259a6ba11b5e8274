#pragma once
// The picture editor's undo and redo. Each step that replaces the working picture (a zoom, a resize,
// a text stamp) leaves the picture it replaced here; undoing gives it back and keeps the replaced
// picture for redoing. Only whole pictures are kept, and only as many as the limits allow: the
// oldest steps are forgotten first, the latest one is always kept.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "picture/Picture.h"

class PictureHistory {
public:
    static constexpr std::size_t DefaultSteps = 16;
    static constexpr std::int64_t DefaultBytes = std::int64_t(512) << 20;

    explicit PictureHistory(std::size_t maxSteps = DefaultSteps, std::int64_t maxBytes = DefaultBytes);

    // A step replaced `before` with a new working picture. Forgets everything that could be redone.
    void Record(Picture before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Gives back the picture before the last step; `current` is kept to be redone. Only when CanUndo.
    Picture Undo(Picture current);
    // Gives back the picture of the last undone step; `current` is kept to be undone. Only when CanRedo.
    Picture Redo(Picture current);
    // Forgets every step (a new picture was loaded, or the editor was left).
    void Clear();

    std::size_t UndoSteps() const { return undo_.size(); }
    std::size_t RedoSteps() const { return redo_.size(); }
    // What the kept pictures hold, in bytes of pixels.
    std::int64_t HeldBytes() const { return heldBytes_; }

private:
    static std::int64_t BytesOf(const Picture& picture);
    void Push(std::deque<Picture>& stack, Picture picture);
    Picture Pop(std::deque<Picture>& stack);
    void Trim();

    std::size_t maxSteps_;
    std::int64_t maxBytes_;
    std::deque<Picture> undo_;  // the oldest first
    std::deque<Picture> redo_;  // the next one to redo last
    std::int64_t heldBytes_ = 0;
};
