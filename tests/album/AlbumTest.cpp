// The album's thumbnails as the desktop keeps them, and its reading of folders.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "album/AlbumReader.h"
#include "album/Thumbnails.h"
#include "exchange/ExchangeTestSupport.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFiles.h"

namespace {

using Bytes = std::vector<unsigned char>;

// The three colours lie at least 200 apart in two or more channels, far beyond what Near lets
// pass, so JPEG loss can't turn one into another.
const std::uint32_t Red = PixelOf({255, 0, 0});
const std::uint32_t Blue = PixelOf({0, 0, 255});
const std::uint32_t Green = PixelOf({0, 200, 0});

// A picture whose top half is red and bottom half blue.
Picture RedOverBlue(int width, int height)
{
    Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, y < height / 2 ? Red : Blue);
    return picture;
}

Picture Filled(int width, int height, std::uint32_t pixel)
{
    Picture picture(width, height);
    std::fill(picture.Pixels(), picture.Pixels() + picture.PixelCount(), pixel);
    return picture;
}

// A JPEG file, with an EXIF segment holding the orientation when one is given.
void WriteJpeg(const std::string& path, const Picture& picture, int orientation = 0)
{
    // Orientation 0 is no EXIF value; it leaves the encoder's output as it is, with no segment
    // added.
    Bytes jpeg = EncodeJpeg(picture, JpegScan::Sequential, path);
    if (orientation != 0) {
        const Bytes tiff = ExifWithOrientation(orientation);
        Bytes segment = {0xFF, 0xE1};
        // The length counts its own two bytes, the six of "Exif" with its two zeros, and the TIFF
        // data, but not the marker FF E1 before it. A TIFF part of 26 bytes would give 34.
        PutBe(segment, std::uint32_t(2 + 6 + tiff.size()), 2);
        segment.insert(segment.end(), {'E', 'x', 'i', 'f', 0, 0});
        segment.insert(segment.end(), tiff.begin(), tiff.end());
        // Offset 2 is just behind the start-of-image marker FF D8, which has to stay first in the
        // file.
        jpeg = Insert(jpeg, 2, segment);
    }
    WriteBytes(path, jpeg);
}

// JPEG compression and scaling shift colours a little, so the tests compare photos by channel: a
// difference of 39 still passes, 40 doesn't.
bool Near(std::uint32_t a, std::uint32_t b)
{
    const Rgb x = RgbOf(a), y = RgbOf(b);
    return std::abs(x.red - y.red) < 40 && std::abs(x.green - y.green) < 40 && std::abs(x.blue - y.blue) < 40;
}

// Sets the access time along with the modification time, both to whole seconds, so
// ModificationTime reads back exactly what was set. A failed assertion leaves this helper only;
// the calling test runs on.
void SetModificationTime(const std::string& path, std::int64_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Drops the fraction of a second, as the thumbnail's time key is compared in whole seconds. If
// stat fails, the zeroed struct makes the result 0.
std::int64_t ModificationTime(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mtim.tv_sec;
}

// The mask keeps the nine permission bits and drops the file type, which st_mode holds too. A path
// that can't be read gives 0.
unsigned ModeOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

}  // namespace

TEST(Thumbnails, UrisAndNamesFollowGlibAndTheStandard)
{
    struct Case {
        std::string path;
        std::string uri;
    };
    // Escaping goes byte by byte: é is two bytes in UTF-8, C3 A9, and so becomes %C3%A9. The slash
    // stays, or the path would lose its folders.
    const Case cases[] = {
        {"/tmp/a b#c.jpg", "file:///tmp/a%20b%23c.jpg"},
        {"/photos/été/x.jpg", "file:///photos/%C3%A9t%C3%A9/x.jpg"},
        // Kept as they are: the unreserved characters and those GLib allows in a path.
        {"/a/-_.!~*'()/&=:@+$,.png", "file:///a/-_.!~*'()/&=:@+$,.png"},
        // Escaped: what a URI reserves or forbids, and the percent sign itself.
        {"/a/%;?[]\"<>\\^`{|}.png", "file:///a/%25%3B%3F%5B%5D%22%3C%3E%5C%5E%60%7B%7C%7D.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUri(c.path), c.uri) << c.path;
    // The MD5 of the URI, as `printf '%s' 'file:///tmp/a%20b%23c.jpg' | md5sum` gives it.
    EXPECT_EQ(ThumbnailFileName("file:///tmp/a%20b%23c.jpg"), "b242eae74b8958fc74b09c2da180e0ec.png");
}

TEST(Thumbnails, AreWrittenWithTheStandardsKeysAndModes)
{
    ScratchFolder folder;
    // The blank and the # make the URI differ from the plain path, so a cache that hashed the
    // unescaped name would miss the file expected below.
    const std::string photo = folder / "a b#c.jpg";
    WriteJpeg(photo, RedOverBlue(512, 384));
    // A fixed time lets the stored key be compared with a literal.
    SetModificationTime(photo, 1700000000);
    // Neither "cache" nor "thumbnails" exists yet: the cache has to make the whole chain of
    // folders, and the modes checked below are those it gave them.
    const ThumbnailCache cache(folder / "cache/thumbnails");

    const Thumbnail made = cache.ThumbnailOf(photo);
    ASSERT_EQ(made.source, Thumbnail::Source::Made) << made.failure;
    // The longer side goes from 512 to 128, a quarter, and 384 / 4 = 96 keeps the proportions.
    EXPECT_EQ(made.picture.Width(), 128);
    EXPECT_EQ(made.picture.Height(), 96);

    const std::string uri = FileUri(photo);
    const std::string file = folder / ("cache/thumbnails/normal/" + ThumbnailFileName(uri));
    EXPECT_EQ(cache.PathOf(uri), file);
    const std::optional<ThumbnailFile> kept = ReadThumbnailFile(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->uri, uri);
    EXPECT_EQ(kept->mtime, 1700000000);
    EXPECT_EQ(kept->size, std::int64_t(std::filesystem::file_size(photo)));
    // Exact equality holds because PNG loses nothing; Near is needed only where JPEG is compared
    // with the colours drawn.
    EXPECT_EQ(kept->picture, made.picture);
    EXPECT_EQ(ModeOf(file), 0600u);
    EXPECT_EQ(ModeOf(folder / "cache/thumbnails/normal"), 0700u);
    EXPECT_EQ(ModeOf(folder / "cache"), 0700u);
    // Nothing but the thumbnail is left in its folder (no temporary file).
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "cache/thumbnails/normal"),
                            std::filesystem::directory_iterator()),
              1);
    // Read again, it comes from the cache.
    EXPECT_EQ(cache.ThumbnailOf(photo).source, Thumbnail::Source::Cache);
}

TEST(Thumbnails, AnotherProgramsThumbnailIsUsedAndAStaleOneMadeAgain)
{
    // A file manager's thumbnail: green all over, which the album would never make of this photo.
    struct Case {
        const char* what;
        // Seconds added to the photo's own time for the key; anything but 0 makes the thumbnail
        // stale.
        std::int64_t mtimeOffset;
        std::string uriSuffix;
        bool used;
        const char* folder = "normal";
    };
    const Case cases[] = {{"a fresh one", 0, "", true},
                          {"a fresh large one, reduced", 0, "", true, "large"},
                          {"one of another time", -60, "", false},
                          {"one of another URI", 0, ".old", false}};
    for (const Case& c : cases) {
        ScratchFolder folder;
        const std::string photo = folder / "photo.jpg";
        WriteJpeg(photo, RedOverBlue(256, 256));
        const ThumbnailCache cache(folder / "thumbnails");
        const bool large = std::string(c.folder) == "large";
        // The normal one, 120 x 80, is already within 128 pixels and must come back unchanged. The
        // large one, 240 x 160, must be reduced: 160 * 128 / 240 = 85.3, so 85 rows.
        const Picture green = Filled(large ? 240 : 120, large ? 160 : 80, Green);
        // Only URI and time are filled in. The size keeps its default, and the first two cases
        // still expect the thumbnail to be used.
        ThumbnailFile keys;
        keys.uri = FileUri(photo) + c.uriSuffix;
        keys.mtime = ModificationTime(photo) + c.mtimeOffset;
        const std::string kept = std::string("thumbnails/") + c.folder;
        std::filesystem::create_directories(folder / kept);
        // The file is named after the photo's real URI even when the key inside has the suffix.
        // The cache therefore finds it in every case, and only the keys can tell that it is stale.
        WriteBytes(folder / (kept + "/" + ThumbnailFileName(FileUri(photo))), EncodeThumbnail(green, keys));

        const Thumbnail thumbnail = cache.ThumbnailOf(photo);
        if (c.used) {
            EXPECT_EQ(thumbnail.source, Thumbnail::Source::Cache) << c.what;
            // A large one comes reduced to the normal size: 128 pixels on its longer side.
            EXPECT_EQ(thumbnail.picture, large ? Filled(128, 85, Green) : green) << c.what;
            continue;
        }
        EXPECT_EQ(thumbnail.source, Thumbnail::Source::Made) << c.what;
        // Row 10 of 128 lies well inside the red top half. The planted green would fail here, so
        // the picture really was made from the photo.
        EXPECT_TRUE(Near(thumbnail.picture.Pixel(64, 10), Red)) << c.what;
        // The stale one is replaced by the new one, with the file's keys.
        const std::optional<ThumbnailFile> made = ReadThumbnailFile(cache.PathOf(FileUri(photo)));
        ASSERT_TRUE(made) << c.what;
        EXPECT_EQ(made->uri, FileUri(photo)) << c.what;
        EXPECT_EQ(made->mtime, ModificationTime(photo)) << c.what;
        EXPECT_EQ(made->picture, thumbnail.picture) << c.what;
    }
}

TEST(Thumbnails, JpegIsReadReducedByTheDctAndUpright)
{
    // Orientation 6: the stored picture is seen turned a quarter clockwise, so its top (red) is seen on
    // the right and its bottom (blue) on the left.
    const Picture stored = RedOverBlue(2048, 1536);
    // Encoded once and kept in memory, since the decoder takes bytes; the folder is needed only
    // while the file is written and read back.
    const Bytes jpeg = [&] {
        ScratchFolder folder;
        WriteJpeg(folder / "turned.jpg", stored, 6);
        return ReadBytes(folder / "turned.jpg");
    }();
    struct Case {
        int leastSide;
        int width, height;  // upright
    };
    // The smallest of 1/8, 1/4, 1/2 and 1/1 whose longer side still has leastSide pixels.
    const Case cases[] = {{128, 192, 256}, {256, 192, 256}, {257, 384, 512}, {1024, 768, 1024}, {1025, 1536, 2048}};
    for (const Case& c : cases) {
        // For 256, an eighth of 2048 x 1536 is 256 x 192, just enough, and upright that is 192 x
        // 256. For 257 it is one pixel short, so a quarter is taken: 384 x 512.
        const Picture reduced = DecodeJpegReduced(jpeg.data(), jpeg.size(), "turned.jpg", c.leastSide);
        EXPECT_EQ(reduced.Width(), c.width) << c.leastSide;
        EXPECT_EQ(reduced.Height(), c.height) << c.leastSide;
        // Sampled near the left and right edges at half height, far from the seam between the
        // colours, which runs down the middle once the picture is upright. Swapped colours would
        // mean a turn the wrong way.
        EXPECT_TRUE(Near(reduced.Pixel(4, reduced.Height() / 2), Blue)) << c.leastSide;
        EXPECT_TRUE(Near(reduced.Pixel(reduced.Width() - 5, reduced.Height() / 2), Red)) << c.leastSide;
    }

    ScratchFolder folder;
    WriteBytes(folder / "turned.jpg", jpeg);
    // The same bytes through the whole cache: 192 x 256 from the decoder, then halved to 96 x 128.
    // The orientation must be applied once only, or the sides would change places again.
    const Thumbnail thumbnail = ThumbnailCache(folder / "thumbnails").ThumbnailOf(folder / "turned.jpg");
    ASSERT_EQ(thumbnail.source, Thumbnail::Source::Made) << thumbnail.failure;
    EXPECT_EQ(thumbnail.picture.Width(), 96);
    EXPECT_EQ(thumbnail.picture.Height(), 128);
    EXPECT_TRUE(Near(thumbnail.picture.Pixel(4, 64), Blue));
    EXPECT_TRUE(Near(thumbnail.picture.Pixel(91, 64), Red));
}

TEST(AlbumReader, AnUnreadableFileIsShownAndTheReadingGoesOn)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "photos");
    WriteJpeg(folder / "photos/1.jpg", RedOverBlue(200, 100));
    // The segment claims 16 bytes, its length field included, but the file ends after 5 of the 14
    // that should follow. The name and the first bytes look like a JPEG, so only decoding finds
    // the damage.
    WriteBytes(folder / "photos/2-damaged.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0});
    WritePngFile(RedOverBlue(100, 200), folder / "photos/3.png");
    WriteBytes(folder / "photos/notes.txt", {'h', 'i'});
    std::filesystem::create_directories(folder / "photos/sub.jpg");  // a folder is no photo

    struct Seen {
        std::mutex mutex;
        std::vector<std::string> listed;
        // Keyed by the photo's position in the list, so the checks don't depend on the order in
        // which thumbnails arrive. The mutex above guards this map.
        std::map<std::size_t, Thumbnail> made;
        bool finished = false;
    };
    // Each call makes a new reader and cache on the same folder, so a second run can know of the
    // first only through what lies on disk.
    const auto read = [&](Seen& seen) {
        AlbumReader reader(ThumbnailCache(folder / "thumbnails"), 2);
        std::mutex done;
        std::condition_variable ended;
        reader.Start({folder / "photos", folder / "missing"}, [&](const std::vector<std::string>& photos) { seen.listed = photos; },
                     [&](std::size_t index, Thumbnail thumbnail) {
                         const std::lock_guard lock(seen.mutex);
                         seen.made[index] = std::move(thumbnail);
                     },
                     [&] {
                         // The flag changes under the lock the waiter holds while it tests it.
                         // Otherwise the notification could fall between test and sleep and be
                         // lost.
                         const std::lock_guard lock(done);
                         seen.finished = true;
                         ended.notify_all();
                     });
        std::unique_lock lock(done);
        // The predicate also covers a reading that ended before the wait began. A reader that
        // never reports its end fails after a minute instead of hanging the test.
        ASSERT_TRUE(ended.wait_for(lock, std::chrono::seconds(60), [&] { return seen.finished; }));
    };

    Seen first;
    read(first);
    // Sorted by name; the text file, the folder named like a photo and the missing folder add
    // nothing.
    ASSERT_EQ(first.listed, (std::vector<std::string>{folder / "photos/1.jpg", folder / "photos/2-damaged.jpg",
                                                       folder / "photos/3.png"}));
    // The damaged photo is reported too, so the number of results equals the number of photos
    // listed.
    ASSERT_EQ(first.made.size(), 3u);
    EXPECT_EQ(first.made[0].picture.Width(), 128);
    EXPECT_EQ(first.made[2].picture.Height(), 128);
    // A reference into the map, still valid below, since the second reading fills a map of its
    // own.
    const Thumbnail& damaged = first.made[1];
    EXPECT_TRUE(damaged.picture.IsEmpty());
    EXPECT_EQ(damaged.source, Thumbnail::Source::Failed);
    EXPECT_NE(damaged.failure.find("2-damaged.jpg"), std::string::npos) << damaged.failure;

    // The failure is remembered where the standard puts a program's failures, with the sentence.
    Seen second;
    read(second);
    EXPECT_EQ(second.made[1].source, Thumbnail::Source::RememberedFailure);
    // The sentence must survive on disk word for word, as the file isn't expected to be decoded
    // again.
    EXPECT_EQ(second.made[1].failure, damaged.failure);
    EXPECT_TRUE(std::filesystem::exists(folder / ("thumbnails/fail/jigsaw/" +
                                                  ThumbnailFileName(FileUri(folder / "photos/2-damaged.jpg")))));
    EXPECT_EQ(second.made[0].source, Thumbnail::Source::Cache);
}
