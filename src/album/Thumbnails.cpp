/*
 * Finds or makes the small picture of a photo and keeps it on disk as a PNG named after the
 * photo's URI. ThumbnailOf drives the rest: it notes the file's state, tries the cached thumbnail,
 * then for the normal size the large one, then a remembered failure, and only then decodes the
 * photo. Cached files are read by a walk over the text chunks followed by the PNG decoder; new
 * ones are encoded with their keys and renamed into place. The cache object holds just a folder
 * and a size, so what one call leaves for the next lies in those files.
 */
#include "Thumbnails.h"

#include <md5.h>
#include <new>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/Resampling.h"
#include "exchange/CodecLimits.h"
#include "exchange/HeifModule.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "exchange/PngCodec.h"
#include "exchange/ProgramModules.h"

namespace {

// The keys of the standard, and the program's own for a remembered failure.
constexpr const char* UriKey = "Thumb::URI";
constexpr const char* MTimeKey = "Thumb::MTime";
constexpr const char* SizeKey = "Thumb::Size";
constexpr const char* FailureKey = "X-Jigsaw::Failure";
// Failures are remembered in a folder of the program's own.
constexpr const char* FailureFolder = "fail/jigsaw";

constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool KeptInUri(unsigned char c)
{
    // The list keeps '/', so the path's separators survive. Bytes above 0x7F match neither the
    // ranges nor the list, so each byte of a UTF-8 letter is escaped separately.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("-_.!~*'()/&=:@+$,", c) != nullptr;
}

std::uint32_t BigEndian(const unsigned char* bytes)
{
    // Each byte is widened to unsigned before its shift: as a plain int, a first byte of 0x80 or
    // more would be shifted into the sign. The caller must have four bytes there; 00 00 01 02
    // gives 258.
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

void AppendBigEndian(std::vector<unsigned char>& bytes, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

std::optional<std::int64_t> NumberOf(const std::string& text)
{
    if (text.empty() || text.size() > 19 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(text);
}

// The text chunks before the pixels: tEXt (keyword, NUL, Latin-1 text) and uncompressed iTXt (keyword,
// NUL, flag, method, language, NUL, translated keyword, NUL, UTF-8 text). The keys in use are ASCII.
void ReadTextKeys(const std::vector<unsigned char>& bytes, ThumbnailFile& file)
{
    // ReadThumbnailFile has already compared the signature, so the first chunk starts right behind
    // it.
    std::size_t at = sizeof PngSignature;
    // A chunk takes 12 bytes besides its data: four each of length, type and checksum. One with no
    // data must still fit whole.
    while (at + 12 <= bytes.size()) {
        const std::size_t length = BigEndian(&bytes[at]);
        // The loop condition keeps this subtraction from wrapping, and comparing this way round
        // avoids adding an untested length to the position. Past this test the data lies wholly
        // inside the buffer; a chunk cut short ends the walk with the keys found so far kept.
        if (length > bytes.size() - at - 12)
            return;
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const char* data = reinterpret_cast<const char*>(&bytes[at + 8]);
        if (type == "IDAT" || type == "IEND")
            return;
        std::string key, value;
        // The search stops at the chunk's end, so a keyword without its NUL leaves the key empty
        // and the chunk is passed over.
        const char* keyEnd = static_cast<const char*>(std::memchr(data, 0, length));
        if (keyEnd && (type == "tEXt" || type == "iTXt")) {
            key.assign(data, keyEnd);
            const char* end = data + length;
            const char* text = keyEnd + 1;
            if (type == "iTXt") {
                if (end - text < 2 || text[0] != 0)
                    text = end;  // compressed: none of the keys read here
                else {
                    text += 2;
                    // Skips the language and the translated keyword, each up to its NUL. When a
                    // NUL is missing the text becomes empty instead of running on into the next
                    // chunk.
                    for (int skipped = 0; skipped < 2 && text < end; ++skipped) {
                        const char* zero = static_cast<const char*>(std::memchr(text, 0, std::size_t(end - text)));
                        text = zero ? zero + 1 : end;
                    }
                }
            }
            value.assign(text, end);
        }
        // When a key is repeated, the last chunk wins; a number that cannot be read then clears an
        // earlier good one.
        if (key == UriKey)
            file.uri = value;
        else if (key == MTimeKey)
            file.mtime = NumberOf(value);
        else if (key == SizeKey)
            file.size = NumberOf(value);
        else if (key == FailureKey)
            file.failure = value;
        at += length + 12;
    }
}

void AppendChunk(std::vector<unsigned char>& chunks, const char* type, const std::string& data)
{
    AppendBigEndian(chunks, std::uint32_t(data.size()));
    // Marked after the length, because a PNG chunk's checksum covers its type and data but not its
    // length.
    const std::size_t start = chunks.size();
    chunks.insert(chunks.end(), type, type + 4);
    chunks.insert(chunks.end(), data.begin(), data.end());
    AppendBigEndian(chunks, std::uint32_t(crc32(0, &chunks[start], uInt(chunks.size() - start))));
}

// Makes the folder and those above it that are missing, each readable by the user alone.
bool MakePrivateFolder(const std::string& folder)
{
    // A folder that exists is taken with the mode it has; only folders made here get 0700.
    struct stat status {};
    if (::stat(folder.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    // The recursion climbs to the nearest folder that exists and makes the missing ones on the way
    // back, topmost first. The root is its own parent and a bare relative name has an empty one,
    // so both end the climb.
    const std::string parent = std::filesystem::path(folder).parent_path().string();
    if (!parent.empty() && parent != folder && !MakePrivateFolder(parent))
        return false;
    // Another program may make the same folder between the stat and this call, so EEXIST counts as
    // success.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// Writes the bytes to a temporary file in the folder of `path` (mode 0600) and renames it over `path`.
// False when anything fails; nothing is left behind then.
bool WritePrivately(const std::string& path, const std::vector<unsigned char>& bytes)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!MakePrivateFolder(folder))
        return false;
    // mkstemp replaces the six X in place, so afterwards this string holds the real name for the
    // rename and the unlink. Staying in the target's folder keeps the rename within one file
    // system, where it swaps the file in one step and a reader sees the old thumbnail or the whole
    // new one.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    bool written = ::fchmod(descriptor, 0600) == 0;
    for (std::size_t at = 0; written && at < bytes.size();) {
        // A write may take only part of the bytes, so the position moves on by what was taken. An
        // interrupted call is repeated; a count of zero is treated as failure, which keeps the
        // loop from spinning.
        const ssize_t count = ::write(descriptor, bytes.data() + at, bytes.size() - at);
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            at += std::size_t(count);
    }
    // The close stands first in the expression so that it also runs after a failed write; the
    // other way round, the descriptor would stay open.
    written = ::close(descriptor) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

struct FileState {
    std::int64_t mtime = 0;
    std::int64_t size = 0;
};

std::optional<FileState> StateOf(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    // The fraction of a second is dropped to match the whole seconds kept in the MTime key.
    return FileState{std::int64_t(status.st_mtim.tv_sec), std::int64_t(status.st_size)};
}

bool Describes(const ThumbnailFile& file, const std::string& uri, const FileState& state)
{
    // The time must be equal, not merely newer, so a photo replaced by an older copy is also made
    // anew. A missing or unreadable time is an empty optional, which equals no number and so
    // counts as stale.
    return file.uri == uri && file.mtime == state.mtime;
}

// The picture reduced so that its longer side has at most `side` pixels.
Picture Reduced(Picture picture, int side)
{
    const int longer = std::max(picture.Width(), picture.Height());
    if (longer <= side)
        return picture;
    // Widened to 64 bits because width times side may exceed an int. With side 256, 4000 x 3000
    // becomes 256 x 192; with side 128, 10000 x 20 would get height 0, which is raised to 1.
    const int width = std::max(1, int(std::int64_t(picture.Width()) * side / longer));
    const int height = std::max(1, int(std::int64_t(picture.Height()) * side / longer));
    return ShrinkBitmapToSize(picture, width, height);
}

}  // namespace

std::string FileUri(const std::string& absolutePath)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    // Room for the worst case, three characters for every byte.
    uri.reserve(uri.size() + absolutePath.size() * 3);
    for (const char character : absolutePath) {
        const auto c = static_cast<unsigned char>(character);
        if (KeptInUri(c))
            uri += character;
        else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    return uri;
}

std::string ThumbnailFileName(const std::string& uri)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    // The hash runs over the exact URI text, so a byte escaped differently would give another name
    // and miss the thumbnails other programs made.
    MD5Data(reinterpret_cast<const std::uint8_t*>(uri.data()), uri.size(), hex);  // lowercase
    return std::string(hex) + ".png";
}

std::string ThumbnailRoot()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative or empty value is passed over and the home folder used instead.
    if (cache && cache[0] == '/')
        return std::string(cache) + "/thumbnails";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.cache/thumbnails";
}

std::optional<ThumbnailFile> ReadThumbnailFile(const std::string& path)
{
    try {
        const std::vector<unsigned char> bytes = ReadWholeFile(path);
        if (bytes.size() < sizeof PngSignature || std::memcmp(bytes.data(), PngSignature, sizeof PngSignature) != 0)
            return std::nullopt;
        ThumbnailFile file;
        ReadTextKeys(bytes, file);
        file.picture = DecodePng(bytes.data(), bytes.size(), path);
        return file;
    } catch (const PictureFileError&) {
        return std::nullopt;
    }
}

std::vector<unsigned char> EncodeThumbnail(const Picture& picture, const ThumbnailFile& keys)
{
    std::vector<unsigned char> png = EncodePng(picture, keys.uri);
    // The text goes right after the header chunk (8 bytes of signature, 25 of IHDR).
    constexpr std::size_t AfterHeader = 8 + 25;
    std::vector<unsigned char> chunks;
    // The NUL is added as a char; as a string literal it would end at once and add nothing.
    AppendChunk(chunks, "tEXt", std::string(UriKey) + '\0' + keys.uri);
    if (keys.mtime)
        AppendChunk(chunks, "tEXt", std::string(MTimeKey) + '\0' + std::to_string(*keys.mtime));
    if (keys.size)
        AppendChunk(chunks, "tEXt", std::string(SizeKey) + '\0' + std::to_string(*keys.size));
    // The five NULs end the keyword, give flag and method 0, and end an empty language and an
    // empty translated keyword. This is the layout ReadTextKeys skips through. iTXt carries UTF-8,
    // so the sentence is not bound to Latin-1.
    if (!keys.failure.empty())
        AppendChunk(chunks, "iTXt", std::string(FailureKey) + '\0' + '\0' + '\0' + '\0' + '\0' + keys.failure);
    // The keys must stand before the pixel data, since ReadTextKeys stops at the first IDAT.
    png.insert(png.begin() + AfterHeader, chunks.begin(), chunks.end());
    return png;
}

Picture ReducedPicture(const std::string& path, int side)
{
    const int kind = PictureFileKind(path);
    Picture picture;
    if (kind == PictureFileJpg || kind == PictureFileJpeg) {
        const std::vector<unsigned char> bytes = ReadWholeFile(path);
        picture = DecodeJpegReduced(bytes.data(), bytes.size(), path, side);
    } else if (kind == PictureFileHeic || kind == PictureFileHeif || kind == PictureFileAvif) {
        const std::vector<unsigned char> bytes = ReadWholeFile(path);
        picture = LoadHeifDecoders(path, ProgramModuleFolders()).thumbnail(bytes.data(), bytes.size(), path, side);
    } else {
        // An empty picture is turned into the same exception the readers throw, so that
        // ThumbnailOf learns of it by one route.
        picture = LoadPictureFromFile(path, false).picture;
        if (picture.IsEmpty())
            throw PictureFileError(UnreadableKindSentence(path));
    }
    // Brings whatever size the decoder returned down to the limit, whichever branch was taken.
    return Reduced(std::move(picture), side);
}

ThumbnailCache::ThumbnailCache(std::string root, Size size) : root_(std::move(root)), size_(size) {}

std::string ThumbnailCache::PathOf(const std::string& uri) const
{
    return root_ + (size_ == Size::Large ? "/large/" : "/normal/") + ThumbnailFileName(uri);
}

std::string ThumbnailCache::FailurePathOf(const std::string& uri) const
{
    // The size plays no part here: a failure met at one size is remembered for both.
    return root_ + "/" + FailureFolder + "/" + ThumbnailFileName(uri);
}

Thumbnail ThumbnailCache::ThumbnailOf(const std::string& path) const
{
    // "a/../b.jpg" and "b.jpg" must lead to one URI and so to one thumbnail. The work is on the
    // text alone; symbolic links are not followed.
    const std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    const std::string uri = FileUri(absolute);
    // Taken before the photo is decoded: if the file changes meanwhile, the thumbnail carries the
    // older time and is found stale at the next call.
    const std::optional<FileState> state = StateOf(absolute);
    if (state) {
        if (std::optional<ThumbnailFile> kept = ReadThumbnailFile(PathOf(uri));
            kept && Describes(*kept, uri, *state) && !kept->picture.IsEmpty())
            return {std::move(kept->picture), {}, Thumbnail::Source::Cache};
        // A file manager may have made only the large one: reduced, it serves as the normal one.
        if (size_ == Size::Normal) {
            // The reduced copy is returned without being written to the normal folder, so the
            // large file is read again at the next call.
            const std::string large = root_ + "/large/" + ThumbnailFileName(uri);
            if (std::optional<ThumbnailFile> kept = ReadThumbnailFile(large);
                kept && Describes(*kept, uri, *state) && !kept->picture.IsEmpty())
                return {Reduced(kept->picture, Side()), {}, Thumbnail::Source::Cache};
        }
        // Only the keys matter in a failure file; its picture is a filler. A matching one spares
        // decoding a photo known to fail.
        if (std::optional<ThumbnailFile> failed = ReadThumbnailFile(FailurePathOf(uri));
            failed && Describes(*failed, uri, *state) && !failed->failure.empty())
            return {{}, failed->failure, Thumbnail::Source::RememberedFailure};
    }
    ThumbnailFile keys;
    keys.uri = uri;
    if (state) {
        keys.mtime = state->mtime;
        keys.size = state->size;
    }
    try {
        Picture picture = ReducedPicture(absolute, Side());
        if (state) {
            // An encoding error is caught here so that it does not reach the outer handler, which
            // would remember a readable photo as failed.
            try {
                WritePrivately(PathOf(uri), EncodeThumbnail(picture, keys));
            } catch (const PictureFileError&) {
                // A thumbnail that cannot be encoded is shown all the same.
            }
        }
        return {std::move(picture), {}, Thumbnail::Source::Made};
    } catch (const PictureFileError& error) {
        keys.failure = error.what();
        // Memory that ran out says nothing about the file, and a file gone has nothing to remember.
        if (state && keys.failure != NotEnoughMemory(absolute).what()) {
            // The running-out of memory arrives as the same exception type, so it is told apart by
            // its sentence. The 1 x 1 picture is there because a PNG needs at least one pixel.
            try {
                WritePrivately(FailurePathOf(uri), EncodeThumbnail(Picture(1, 1), keys));
            } catch (const PictureFileError&) {
            }
        }
        return {{}, keys.failure, Thumbnail::Source::Failed};
    } catch (const PictureSizeError& error) {
        // Nothing is written for this error, so the photo is tried again at the next call.
        return {{}, error.what(), Thumbnail::Source::Failed};
    } catch (const std::bad_alloc&) {
        // Memory that ran out outside the readers (reducing, encoding): the photo is shown as unread.
        return {{}, NotEnoughMemory(absolute).what(), Thumbnail::Source::Failed};
    }
}
