#pragma once
// The decoded pictures of the combination grid's slot files. A file is decoded at its first use and
// kept while it stays the same file: the same name, the same size and the same time of last change.
// Repainting the grid and composing the mosaic then cost no decoding, and a file that its reader
// refuses is tried once, not at every repaint. The decoded pictures held stay within a budget of
// bytes: the pictures used longest ago go first (and are decoded again when next looked at); the
// picture just looked at is always kept, however large.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "picture/Picture.h"

// What a slot's file gives.
struct SlotFile {
    const Picture* picture = nullptr;  // the decoded picture; null when the slot shows its colour
    std::string error;                 // the reader's sentence when the file could not be read
    std::uint64_t serial = 0;          // different for every picture decoded or kept; 0 without one
};

class SlotPictureCache {
public:
    static constexpr std::size_t DefaultBudget = std::size_t(512) << 20;

    explicit SlotPictureCache(std::size_t budgetBytes = DefaultBudget) : budget_(budgetBytes) {}

    // The picture of the named file, read by the kind of its name as LoadPictureFromFile reads it (the
    // temporary kind as a bitmap), or as a bitmap whatever its name when `ownBitmap` (a file the grid
    // wrote itself).
    // No picture for an empty name, a file that does not exist, an empty picture, a name of any other
    // kind (then with the sentence that refuses its kind) or a file its reader refuses (then with the
    // reader's sentence). The pointer stays valid until the next call that changes the cache.
    SlotFile Look(const std::string& name, bool ownBitmap);

    // Keeps a picture that was just written to the named file, so that it is not decoded again.
    void Remember(const std::string& name, Picture picture);

    // Lets go of every file whose name is not in the list.
    void KeepOnly(const std::vector<std::string>& names);
    // Lets go of every file.
    void Clear();
    // The bytes of the decoded pictures held.
    std::size_t BytesHeld() const { return bytesHeld_; }

private:
    // What identifies one state of a file.
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    struct Entry {
        Stamp stamp;
        bool ownBitmap = false;
        Picture picture;
        std::string error;
        std::uint64_t serial = 0;
        std::uint64_t lastUse = 0;
    };
    using Entries = std::unordered_map<std::string, Entry>;
    static bool StampOf(const std::string& name, Stamp& stamp);
    Entries::iterator Insert(const std::string& name, Entry entry);
    Entries::iterator Erase(Entries::iterator entry);
    // Lets go of the pictures used longest ago, but not of `kept`, until the budget holds the rest.
    void KeepWithinBudget(Entries::const_iterator kept);

    Entries entries_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t lastUse_ = 0;
    std::size_t budget_;
    std::size_t bytesHeld_ = 0;
};
