/*
 * Lists the photos of the folders and has a thumbnail made for each on background threads, handing
 * the results to callbacks. Start first ends a running reading, then launches one thread that
 * lists, reports the listing and shares the thumbnails with its helpers. They draw indexes from
 * one atomic counter and watch one stop flag. The finish is reported only after every helper has
 * joined.
 */
#include "AlbumReader.h"

#include <algorithm>
#include <filesystem>
#include <pthread.h>
#include <sched.h>
#include <unordered_set>

#include "exchange/PictureFiles.h"

namespace {

void RunAsBatchWork()
{
#ifdef SCHED_BATCH
    // SCHED_BATCH requires priority 0. The result is ignored: on failure the thread works on under
    // its old policy.
    const sched_param parameters{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
#endif
}

bool IsPhotoKind(int kind)
{
    return kind != PictureFileNoExtension && IsReadablePictureKind(kind, false);
}

}  // namespace

std::vector<std::string> ListPhotos(const std::vector<std::string>& folders)
{
    std::vector<std::string> photos;
    std::unordered_set<std::string> seen;
    for (const std::string& folder : folders) {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            std::error_code typeError;
            // A separate error code keeps one unreadable entry from ending the folder. Normalized
            // absolute paths let `seen` catch a folder given in two spellings.
            if (entry->is_regular_file(typeError) && IsPhotoKind(PictureFileKind(entry->path().filename().string())))
                names.push_back(std::filesystem::absolute(entry->path()).lexically_normal().string());
        }
        std::sort(names.begin(), names.end());
        for (std::string& name : names)
            if (seen.insert(name).second)
                photos.push_back(std::move(name));
    }
    return photos;
}

AlbumReader::AlbumReader(ThumbnailCache cache, int threads) : cache_(std::move(cache)), threads_(std::max(1, threads)) {}

AlbumReader::~AlbumReader()
{
    Stop();
}

// Must not be called from a callback: the reading thread would wait for itself. The flag is
// cleared after the join so that the next Start can run.
void AlbumReader::Stop()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
    stop_ = false;
}

void AlbumReader::Start(std::vector<std::string> folders, Listed listed, Made made, Finished finished)
{
    Stop();
    thread_ = std::thread([this, folders = std::move(folders), listed = std::move(listed), made = std::move(made),
                           finished = std::move(finished)]() mutable {
        Run(std::move(folders), std::move(listed), std::move(made), std::move(finished));
    });
}

void AlbumReader::Run(std::vector<std::string> folders, Listed listed, Made made, Finished finished)
{
    RunAsBatchWork();
    const std::vector<std::string> photos = ListPhotos(folders);
    if (stop_)
        return;
    listed(photos);
    if (!made) {
        if (!stop_ && finished)
            finished();
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // next++ gives each index to one thread only. With several threads `made` runs
        // concurrently, so it must bear that.
        for (std::size_t index = next++; index < photos.size() && !stop_; index = next++)
            made(index, cache_.ThumbnailOf(photos[index]));
    };
    std::vector<std::thread> helpers;
    // Starts at 1 because this thread works too: two threads mean one helper, and one photo means
    // none.
    for (int i = 1; i < threads_ && std::size_t(i) < photos.size(); ++i)
        helpers.emplace_back([&] {
            RunAsBatchWork();
            work();
        });
    work();
    for (std::thread& helper : helpers)
        helper.join();
    if (!stop_ && finished)
        finished();
}
