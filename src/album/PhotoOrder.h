#pragma once
// The order in which new games take the album's photos: a shuffled round in which no photo comes twice
// until every photo was played, kept in the record of games (GameStore's album_photos) so that it
// outlives the program. A photo found in the folders for the first time joins the unplayed ones at a
// random place; a photo no longer there is dropped; once every photo was played a new shuffled round
// begins, whose first photo is not the one played last.
//
// The order itself is a plain value: every change says what the store must write (the whole order anew,
// or one photo played), and the caller hands that to the store's thread.

#include <optional>
#include <string>
#include <vector>

#include "records/GameStore.h"

class RandomGenerator;

class PhotoOrder {
public:
    PhotoOrder() = default;
    // The order as the store keeps it (any order of rows; positions need not be contiguous).
    explicit PhotoOrder(std::vector<AlbumPhoto> stored);

    // The photos in the order they are played, each with its position (0, 1, ...) and when it was
    // played in this round (0 when not yet; higher is later).
    const std::vector<AlbumPhoto>& Photos() const { return photos_; }
    bool Empty() const { return photos_.empty(); }

    // Brings the order up to date with the photos in the folders now. True when it changed, and the
    // whole order must be written.
    bool Update(const std::vector<std::string>& found, RandomGenerator& random);

    // What a photo taken asks of the store.
    struct Taken {
        std::string path;
        bool newRound = false;  // the whole order must be written; otherwise only `path` as played
        int played = 0;         // the photo's mark
    };
    // The next photo to play, marked as played; a new round first when every photo was played. Nothing
    // when there are no photos.
    std::optional<Taken> TakeNext(RandomGenerator& random);
    // A photo the player chose: marked as played in this round. Nothing when it is not in the order or
    // was played already.
    std::optional<Taken> MarkPlayed(const std::string& path);

private:
    void Renumber();
    int LastMark() const;

    std::vector<AlbumPhoto> photos_;
};
