/*
 * Keeps the album's photos in playing order, each with a mark that is 0 until it is played and
 * then one above the highest mark so far. Update fits the list to the folders, TakeNext takes the
 * first unmarked photo and reshuffles once none is left, and MarkPlayed marks a chosen one.
 * Positions are renumbered after every change of order, so they always equal the index.
 */
#include "PhotoOrder.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "picture/Random.h"

PhotoOrder::PhotoOrder(std::vector<AlbumPhoto> stored) : photos_(std::move(stored))
{
    std::stable_sort(photos_.begin(), photos_.end(),
                     [](const AlbumPhoto& a, const AlbumPhoto& b) { return a.position < b.position; });
    Renumber();
}

void PhotoOrder::Renumber()
{
    for (std::size_t i = 0; i < photos_.size(); ++i)
        photos_[i].position = int(i);
}

int PhotoOrder::LastMark() const
{
    int last = 0;
    for (const AlbumPhoto& photo : photos_)
        last = std::max(last, photo.played);
    // Gives 0 when nothing was played, so the first mark of a round is 1.
    return last;
}

bool PhotoOrder::Update(const std::vector<std::string>& found, RandomGenerator& random)
{
    const std::unordered_set<std::string> there(found.begin(), found.end());
    const std::size_t before = photos_.size();
    std::erase_if(photos_, [&](const AlbumPhoto& photo) { return !there.contains(photo.path); });
    bool changed = photos_.size() != before;

    std::unordered_set<std::string> known;
    for (const AlbumPhoto& photo : photos_)
        known.insert(photo.path);
    // Each new photo goes before a random unplayed photo, or at the end: among the unplayed ones, at a
    // random place.
    std::set<std::string> added;
    for (const std::string& path : found)
        if (!known.contains(path))
            added.insert(path);  // sorted, so that the same seed gives the same order
    for (const std::string& path : added) {
        // Rebuilt for each photo, because an insertion shifts the indexes and the new photo is
        // itself unplayed. With photo 0 of three played, the places are 1, 2 and 3, the last being
        // the end.
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < photos_.size(); ++i)
            if (photos_[i].played == 0)
                places.push_back(i);
        places.push_back(photos_.size());
        const std::size_t at = places[std::size_t(random.Random(int(places.size())))];
        photos_.insert(photos_.begin() + std::ptrdiff_t(at), AlbumPhoto{path, 0, 0});
        changed = true;
    }
    Renumber();
    return changed;
}

std::optional<PhotoOrder::Taken> PhotoOrder::TakeNext(RandomGenerator& random)
{
    if (photos_.empty())
        return std::nullopt;
    bool newRound = false;
    // MarkPlayed leaves a photo where it is, so played ones may lie anywhere and the search cannot
    // start from a position.
    auto next = std::find_if(photos_.begin(), photos_.end(), [](const AlbumPhoto& photo) { return photo.played == 0; });
    if (next == photos_.end()) {
        // Every photo was played: a new round, shuffled (Fisher-Yates), not starting with the last one.
        const std::string last =
            std::max_element(photos_.begin(), photos_.end(), [](const AlbumPhoto& a, const AlbumPhoto& b) {
                return a.played < b.played;
            })->path;
        for (std::size_t i = photos_.size(); i > 1; --i)
            std::swap(photos_[i - 1], photos_[std::size_t(random.Random(int(i)))]);
        // Swaps the repeated photo with a random one from index 1 on. A single photo has no other
        // to swap with and simply repeats.
        if (photos_.size() > 1 && photos_.front().path == last)
            std::swap(photos_.front(), photos_[1 + std::size_t(random.Random(int(photos_.size()) - 1))]);
        // Cleared only now, since the marks were needed above to find the photo played last.
        for (AlbumPhoto& photo : photos_)
            photo.played = 0;
        Renumber();
        newRound = true;
        next = photos_.begin();
    }
    next->played = LastMark() + 1;
    return Taken{next->path, newRound, next->played};
}

std::optional<PhotoOrder::Taken> PhotoOrder::MarkPlayed(const std::string& path)
{
    const auto photo = std::find_if(photos_.begin(), photos_.end(), [&](const AlbumPhoto& p) { return p.path == path; });
    if (photo == photos_.end() || photo->played != 0)
        return std::nullopt;
    photo->played = LastMark() + 1;
    return Taken{path, false, photo->played};
}
