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

SlotFile SlotPictureCache::Look(const std::string& name, bool ownBitmap)
{
    Stamp stamp;
    if (!StampOf(name, stamp)) {
        entries_.erase(name);
        return {};
    }
    auto found = entries_.find(name);
    if (found == entries_.end() || !(found->second.stamp == stamp) || found->second.ownBitmap != ownBitmap) {
        // The old picture goes before the new one is decoded: two large pictures are never held for one file.
        if (found != entries_.end())
            entries_.erase(found);
        Entry entry;
        entry.stamp = stamp;
        entry.ownBitmap = ownBitmap;
        entry.serial = ++lastSerial_;
        try {
            if (ownBitmap) {
                const std::vector<unsigned char> bytes = ReadWholeFile(name);
                DecodeBmpInto(bytes.data(), bytes.size(), name, entry.picture);
            } else {
                entry.picture = LoadPictureFromFile(name, true).picture;
            }
        } catch (const PictureFileError& error) {
            entry.picture.Clear();
            entry.error = error.what();
        } catch (const PictureSizeError& error) {
            entry.picture.Clear();
            entry.error = error.what();
        }
        found = entries_.emplace(name, std::move(entry)).first;
    }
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
    entry.ownBitmap = true;
    entry.picture = std::move(picture);
    entry.serial = ++lastSerial_;
    entries_.insert_or_assign(name, std::move(entry));
}

void SlotPictureCache::KeepOnly(const std::vector<std::string>& names)
{
    const std::unordered_set<std::string> kept(names.begin(), names.end());
    std::erase_if(entries_, [&kept](const auto& entry) { return !kept.contains(entry.first); });
}
