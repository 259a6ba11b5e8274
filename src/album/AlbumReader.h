#pragma once
// The album's folders read in the background: the photos listed, then a thumbnail for each, made on
// threads of the reader's own (batch threads, so that the window's thread keeps its core). Whoever
// started the reading is told through callbacks on those threads; a file that cannot be read is a
// thumbnail that says so, never a reason to stop.

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Thumbnails.h"

// The photos of the folders: the regular files of the kinds the program reads, each folder's sorted by
// name, the folders in turn (a folder that cannot be read gives none; a file in two folders comes once).
std::vector<std::string> ListPhotos(const std::vector<std::string>& folders);

class AlbumReader {
public:
    using Listed = std::function<void(const std::vector<std::string>& photos)>;
    using Made = std::function<void(std::size_t index, Thumbnail thumbnail)>;
    using Finished = std::function<void()>;

    explicit AlbumReader(ThumbnailCache cache, int threads = 2);
    // Stops the reading and waits for its threads.
    ~AlbumReader();
    AlbumReader(const AlbumReader&) = delete;
    AlbumReader& operator=(const AlbumReader&) = delete;

    // Reads the folders: `listed` once with the photos, `made` for each photo's thumbnail (by its index
    // in the listing, in no particular order; none made when `made` is empty), `finished` at the end
    // unless stopped. A reading already under way is stopped first.
    void Start(std::vector<std::string> folders, Listed listed, Made made, Finished finished);
    // Stops the reading: no callback comes after this returns.
    void Stop();
    const ThumbnailCache& Cache() const { return cache_; }

private:
    void Run(std::vector<std::string> folders, Listed listed, Made made, Finished finished);

    ThumbnailCache cache_;
    int threads_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
