#pragma once
// Thumbnails as the desktop keeps them (the freedesktop Thumbnail Managing Standard), so that a file
// manager's thumbnails serve the album and the album's serve the file manager: PNG files in
// $XDG_CACHE_HOME/thumbnails/normal (128 pixels) and large (256 pixels; a fresh large one also serves,
// reduced, where the normal one is missing), ~/.cache when XDG_CACHE_HOME is unset, each named by the lowercase hexadecimal MD5 of the file's URI and ".png", and carrying the
// text keys Thumb::URI, Thumb::MTime (the file's modification time in whole seconds) and Thumb::Size (its
// length in bytes). A thumbnail whose URI or time differs from the file's is stale and made anew. New
// thumbnails are written to a temporary file in the same folder and renamed (mode 0600; folders made
// 0700). A file that cannot be read is remembered under fail/jigsaw/ with the reader's sentence, and not
// read again until it changes.
//
// New thumbnails are read at a reduced size from the start: JPEG through the inverse DCT at 1/8 to 1/2
// of the size, HEIC and AVIF from the thumbnail the file carries, every other kind decoded whole and
// reduced by the box filter. Upright and in sRGB, as the readers give every picture.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/Picture.h"

// The URI of a file as GLib's g_filename_to_uri writes it: "file://" and the absolute path with every
// byte other than letters, digits, "-_.!~*'()" and "/&=:@+$," written as %XX (upper-case hexadecimal).
std::string FileUri(const std::string& absolutePath);

// The lowercase hexadecimal MD5 of the URI and ".png": the name of the URI's thumbnail in each folder.
std::string ThumbnailFileName(const std::string& uri);

// The thumbnails' folder: $XDG_CACHE_HOME/thumbnails, else $HOME/.cache/thumbnails.
std::string ThumbnailRoot();

// The text keys of a thumbnail file, and its pixels (upright, transparency laid on white).
struct ThumbnailFile {
    std::string uri;
    std::optional<std::int64_t> mtime;
    std::optional<std::int64_t> size;
    std::string failure;  // X-Jigsaw::Failure: the reader's sentence of a failure remembered
    Picture picture;
};
// Reads a thumbnail file; nothing when it is no PNG that can be read.
std::optional<ThumbnailFile> ReadThumbnailFile(const std::string& path);
// Encodes the picture as a PNG with the keys of `keys` (its picture is ignored).
std::vector<unsigned char> EncodeThumbnail(const Picture& picture, const ThumbnailFile& keys);

// The picture of a file reduced so that its longer side has at most `side` pixels (a smaller picture
// stays as it is), read at a reduced size where the kind allows it. Throws PictureFileError with the
// reader's sentence when the file cannot be read.
Picture ReducedPicture(const std::string& path, int side);

// What the album shows of a photo.
struct Thumbnail {
    Picture picture;      // empty when the photo cannot be read
    std::string failure;  // the reader's sentence when it cannot
    enum class Source { Cache, Made, RememberedFailure, Failed } source = Source::Made;
};

class ThumbnailCache {
public:
    enum class Size { Normal = 128, Large = 256 };
    explicit ThumbnailCache(std::string root = ThumbnailRoot(), Size size = Size::Normal);

    int Side() const { return int(size_); }
    // The thumbnail file of a photo's URI, and its remembered failure.
    std::string PathOf(const std::string& uri) const;
    std::string FailurePathOf(const std::string& uri) const;
    // The photo's thumbnail: the one in the cache when it is fresh, otherwise made and written there (a
    // cache that cannot be written is no fault: the thumbnail is shown all the same). Never throws for a
    // file that cannot be read: its thumbnail is empty and says why.
    Thumbnail ThumbnailOf(const std::string& path) const;

private:
    std::string root_;
    Size size_;
};
