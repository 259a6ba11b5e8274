// The order in which new games take the album's photos, kept in the record of games.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "album/PhotoOrder.h"
#include "picture/Random.h"
#include "records/GameStore.h"
#include "support/ScratchFolder.h"

namespace {

const std::string Today = "2026-12-18";

std::vector<std::string> Photos(int count, const std::string& prefix = "/photos/")
{
    std::vector<std::string> photos;
    for (int i = 0; i < count; ++i)
        photos.push_back(prefix + std::to_string(i) + ".jpg");
    return photos;
}

// Takes the next photo and writes what it asks of the store, as the album does.
std::string TakeAndStore(PhotoOrder& order, GameStore& store, RandomGenerator& random)
{
    const std::optional<PhotoOrder::Taken> taken = order.TakeNext(random);
    if (!taken)
        return {};
    EXPECT_TRUE(taken->newRound ? store.WriteAlbumOrder(order.Photos())
                                : store.MarkAlbumPhotoPlayed(taken->path, taken->played));
    return taken->path;
}

}  // namespace

TEST(PhotoOrder, NoPhotoComesTwiceBeforeAllWerePlayedAcrossRestarts)
{
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        ScratchFolder folder;
        const std::string path = folder / "games.sqlite";
        RandomGenerator random(seed);
        const std::vector<std::string> found = Photos(7);
        std::vector<std::string> played;
        // Three rounds, the program ended and started again after every second game.
        while (played.size() < 21) {
            auto store = GameStore::Open(path, Today);
            ASSERT_TRUE(store->Recording());
            PhotoOrder order(store->AlbumPhotos());
            if (order.Update(found, random)) {
                ASSERT_TRUE(store->WriteAlbumOrder(order.Photos()));
            }
            for (int i = 0; i < 2 && played.size() < 21; ++i) {
                const std::string next = TakeAndStore(order, *store, random);
                if (played.size() % 7 == 0 && !played.empty()) {
                    EXPECT_NE(next, played.back()) << "a new round begins with the photo played last, seed " << seed;
                }
                played.push_back(next);
            }
        }
        ASSERT_EQ(played.size(), 21u);
        for (int round = 0; round < 3; ++round) {
            const std::set<std::string> inRound(played.begin() + round * 7, played.begin() + round * 7 + 7);
            EXPECT_EQ(inRound, std::set<std::string>(found.begin(), found.end())) << "round " << round << ", seed " << seed;
        }
        // The rounds are shuffled: not every round in the order of the names.
        EXPECT_FALSE(std::equal(played.begin(), played.begin() + 7, found.begin()) &&
                     std::equal(played.begin() + 7, played.begin() + 14, found.begin()))
            << seed;
    }
}

TEST(PhotoOrder, NewPhotosJoinTheUnplayedAndGonePhotosAreDropped)
{
    RandomGenerator random(7);
    PhotoOrder order;
    EXPECT_FALSE(order.TakeNext(random));  // no photos: nothing to take
    ASSERT_TRUE(order.Update(Photos(4), random));
    std::set<std::string> played;
    for (int i = 0; i < 2; ++i)
        played.insert(order.TakeNext(random)->path);

    // One photo played and one not are gone; three new ones come.
    std::vector<std::string> now = Photos(4);
    const std::string goneUnplayed = *std::find_if(now.begin(), now.end(), [&](const std::string& p) { return !played.contains(p); });
    const std::string gonePlayed = *played.begin();
    std::erase(now, goneUnplayed);
    std::erase(now, gonePlayed);
    for (const std::string& added : Photos(3, "/more/"))
        now.push_back(added);
    EXPECT_TRUE(order.Update(now, random));
    EXPECT_FALSE(order.Update(now, random));  // nothing new: nothing to write
    EXPECT_EQ(order.Photos().size(), 5u);

    // Before the round ends, every photo not yet played comes once: the new ones among them.
    std::set<std::string> rest;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string next = order.TakeNext(random)->path;
        EXPECT_FALSE(played.contains(next)) << next;
        EXPECT_NE(next, goneUnplayed);
        rest.insert(next);
    }
    EXPECT_EQ(rest.size(), 4u);
    EXPECT_TRUE(order.TakeNext(random)->newRound);
}

TEST(PhotoOrder, AChosenPhotoCountsAsPlayed)
{
    RandomGenerator random(3);
    PhotoOrder order;
    order.Update(Photos(3), random);
    const std::string chosen = order.Photos().back().path;
    ASSERT_TRUE(order.MarkPlayed(chosen));
    EXPECT_FALSE(order.MarkPlayed(chosen));
    EXPECT_FALSE(order.MarkPlayed("/elsewhere.jpg"));
    std::set<std::string> taken;
    std::string last;
    for (int i = 0; i < 2; ++i)
        taken.insert(last = order.TakeNext(random)->path);
    EXPECT_FALSE(taken.contains(chosen));
    // The new round does not begin with the photo played last.
    const PhotoOrder::Taken next = *order.TakeNext(random);
    EXPECT_TRUE(next.newRound);
    EXPECT_NE(next.path, last);
}
