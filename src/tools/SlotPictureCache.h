#pragma once
// The decoded pictures of the combination grid's slot files. A file is decoded at its first use and
// kept while it stays the same file: the same name, the same size and the same time of last change.
// Repainting the grid and composing the mosaic then cost no decoding, and a file that its reader
// refuses is tried once, not at every repaint.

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
    // The picture of the named file, read by the kind of its name as LoadPictureFromFile reads it (the
    // temporary kind as a bitmap), or as a bitmap whatever its name when `ownBitmap` (a file the grid
    // wrote itself).
    // No picture for an empty name, a file that does not exist, a name of any other kind, an empty
    // picture, or a file its reader refuses (then with the reader's sentence). The pointer stays valid
    // until the next call that changes the cache.
    SlotFile Look(const std::string& name, bool ownBitmap);

    // Keeps a picture that was just written to the named file, so that it is not decoded again.
    void Remember(const std::string& name, Picture picture);

    // Lets go of every file whose name is not in the list.
    void KeepOnly(const std::vector<std::string>& names);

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
    };
    static bool StampOf(const std::string& name, Stamp& stamp);

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t lastSerial_ = 0;
};
