/*
 * Answers repeat requests for a slot's picture from a map keyed by file name. Look compares a
 * fresh stat stamp and the ownBitmap flag with the stored entry, and decodes only when either
 * differs; a refused file is stored too, as an empty picture with a sentence. Insert and Erase
 * keep bytesHeld_ equal to the bytes of the stored pictures, so entries come and go through them,
 * except in Clear, which resets both together.
 */
#include "SlotPictureCache.h"

#include <unordered_set>

#include <sys/stat.h>

#include "exchange/BmpCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"

bool SlotPictureCache::StampOf(const std::string& name, Stamp& stamp)
{
    struct stat status {};
    // Only regular files count: a folder or a pipe of a picture's name is no picture file, and
    // reading a pipe could wait for ever.
    if (name.empty() || ::stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp = {std::int64_t(status.st_size), std::int64_t(status.st_mtim.tv_sec), std::int64_t(status.st_mtim.tv_nsec)};
    return true;
}

SlotPictureCache::Entries::iterator SlotPictureCache::Insert(const std::string& name, Entry entry)
{
    // emplace leaves an existing key alone, so without this removal the new bytes would be counted
    // but the new picture not stored.
    auto found = entries_.find(name);
    if (found != entries_.end())
        Erase(found);
    bytesHeld_ += entry.picture.ByteCount();
    return entries_.emplace(name, std::move(entry)).first;
}

SlotPictureCache::Entries::iterator SlotPictureCache::Erase(Entries::iterator entry)
{
    bytesHeld_ -= entry->second.picture.ByteCount();
    return entries_.erase(entry);
}

void SlotPictureCache::KeepWithinBudget(Entries::const_iterator kept)
{
    // With a budget of 100 and pictures of 60, 30 and 40 bytes, the last just looked at, 130 is
    // too much: the 60 goes and 70 stay. Entries without a picture are skipped, so a remembered
    // refusal survives.
    while (bytesHeld_ > budget_) {
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
            if (entry != kept && !entry->second.picture.IsEmpty() &&
                (oldest == entries_.end() || entry->second.lastUse < oldest->second.lastUse))
                oldest = entry;
        if (oldest == entries_.end())
            return;  // only the picture kept is left
        Erase(oldest);
    }
}

SlotFile SlotPictureCache::Look(const std::string& name, bool ownBitmap)
{
    Stamp stamp;
    if (!StampOf(name, stamp)) {
        if (auto found = entries_.find(name); found != entries_.end())
            Erase(found);
        return {};
    }
    auto found = entries_.find(name);
    if (found == entries_.end() || !(found->second.stamp == stamp) || found->second.ownBitmap != ownBitmap) {
        // The old picture goes before the new one is decoded: two large pictures are never held for one file.
        if (found != entries_.end())
            Erase(found);
        Entry entry;
        // The stamp was taken before the read, so a file rewritten during decoding shows a
        // different stamp at the next Look and is decoded again.
        entry.stamp = stamp;
        entry.ownBitmap = ownBitmap;
        entry.serial = ++lastSerial_;
        try {
            if (ownBitmap) {
                const std::vector<unsigned char> bytes = ReadWholeFile(name);
                DecodeBmpInto(bytes.data(), bytes.size(), name, entry.picture);
            } else if (IsReadablePictureKind(PictureFileKind(name), true)) {
                entry.picture = LoadPictureFromFile(name, true).picture;
            } else {
                // A file of no picture kind is told once, as a file its reader refuses is.
                entry.error = UnreadableKindSentence(name);
            }
        } catch (const PictureFileError& error) {
            // DecodeBmpInto writes straight into the entry, and IsEmpty decides below whether this
            // counts as a failure, so partial pixels must go.
            entry.picture.Clear();
            entry.error = error.what();
        } catch (const PictureSizeError& error) {
            entry.picture.Clear();
            entry.error = error.what();
        }
        found = Insert(name, std::move(entry));
    }
    found->second.lastUse = ++lastUse_;
    // Erasing other entries of an unordered_map leaves `found` valid, and with it the picture
    // pointer returned below.
    KeepWithinBudget(found);
    const Entry& entry = found->second;
    if (entry.picture.IsEmpty())
        return {nullptr, entry.error, 0};
    return {&entry.picture, entry.error, entry.serial};
}

void SlotPictureCache::Remember(const std::string& name, Picture picture)
{
    Entry entry;
    if (!StampOf(name, entry.stamp))
        return;
    // Only a Look with ownBitmap set finds this entry; one without it decodes the file again.
    entry.ownBitmap = true;
    entry.picture = std::move(picture);
    entry.serial = ++lastSerial_;
    entry.lastUse = ++lastUse_;
    KeepWithinBudget(Insert(name, std::move(entry)));
}

void SlotPictureCache::KeepOnly(const std::vector<std::string>& names)
{
    const std::unordered_set<std::string> kept(names.begin(), names.end());
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = kept.contains(entry->first) ? std::next(entry) : Erase(entry);
}

void SlotPictureCache::Clear()
{
    entries_.clear();
    bytesHeld_ = 0;
}
