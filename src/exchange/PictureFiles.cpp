/*
 * Loads pictures from disk and saves them, choosing the codec by the file name alone. A load turns
 * the name into a kind, reads the whole file into memory and hands the bytes to that kind's
 * decoder. A save runs the other way: the encoder produces all the bytes first, and only then does
 * ReplaceFileContents touch the disk. Failures travel as PictureFileError, while a name of an
 * unsuitable kind gives an empty picture on loading and false on saving. The system calls report
 * through errno, so its text has to be taken before another call can change it.
 */
#include "PictureFiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BmpCodec.h"
#include "CodecLimits.h"
#include "GifCodec.h"
#include "HeifModule.h"
#include "PictureFileError.h"
#include "PngCodec.h"
#include "ProgramModules.h"
#include "WebpCodec.h"

namespace {

// No picture this program can hold needs a larger file: a 32-bit bitmap of the most pixels allowed
// is 1 GiB.
constexpr std::int64_t MaxFileBytes = 5 * Picture::MaxPixels;

std::string Reason()
{
    return std::strerror(errno);
}

// Makes sure that a file descriptor is closed on every way out.
class FileDescriptor {
public:
    // Takes ownership of the descriptor. A negative number is accepted, so the result of an open
    // call can be passed in directly and tested through Get.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, and by the second time it might belong to another
    // file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and tells whether all went well (a late write error shows up here).
    bool Close()
    {
        const int fd = fd_;
        // Given up before the close, so that the destructor does not close the number again, even
        // when this close reports an error.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes everything or returns false with errno set for Reason. One call may take fewer bytes than
// it was offered, so the loop moves on by what was really written.
bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        // Each call is offered at most 1 GiB: 2.5 GiB goes out as 1, 1 and 0.5 GiB if every call
        // takes all it is offered.
        const ssize_t written = ::write(fd, data, std::min<std::size_t>(size, std::size_t(1) << 30));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            // A write of zero bytes sets no errno, so one is supplied here; trying again could
            // loop forever.
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= std::size_t(written);
    }
    return true;
}

// Always throws, so callers need no return after it. The reason is passed without a full stop,
// which is added here.
[[noreturn]] void SaveFailed(const std::string& name, const std::string& reason)
{
    throw PictureFileError("The picture cannot be saved as \"" + name + "\": " + reason + ".");
}

// The permissions a newly created file would normally get: a mask of 022 gives 0644. They are
// needed because mkostemp creates its file for the owner alone.
mode_t NewFileMode()
{
    // The program has one thread, so reading the mask by setting it back is safe.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int PictureFileKind(const std::string& name)
{
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    // The extension counts only if its first occurrence ends the name.
    auto endsWithFirst = [&upper](std::string_view extension) {
        // For "a.bmp.jpg", ".BMP" is found at 1 and ends at 5, not at the length 9, so it does not
        // count; ".JPG" is found at 5 and ends at 9, so it does.
        const std::size_t at = upper.find(extension);
        return at != std::string::npos && at + extension.size() == upper.size();
    };
    if (endsWithFirst(".BMP"))
        return PictureFileBitmap;
    if (endsWithFirst(".GIF"))
        return PictureFileGif;
    if (endsWithFirst(".JPG"))
        return PictureFileJpg;
    if (endsWithFirst(".JPEG"))
        return PictureFileJpeg;
    // This one has no dot, so a name such as "xtmp" matches too; the test must therefore come
    // before the one for names without a dot.
    if (endsWithFirst("TMP"))
        return PictureFileTemporary;
    if (endsWithFirst(".PNG"))
        return PictureFilePng;
    if (endsWithFirst(".WEBP"))
        return PictureFileWebp;
    if (endsWithFirst(".HEIC"))
        return PictureFileHeic;
    if (endsWithFirst(".HEIF"))
        return PictureFileHeif;
    if (endsWithFirst(".AVIF"))
        return PictureFileAvif;
    if (upper.find('.') == std::string::npos)
        return PictureFileNoExtension;
    return PictureFileOther;
}

std::vector<unsigned char> ReadWholeFile(const std::string& name)
{
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        throw PictureFileError("The picture \"" + name + "\" cannot be opened: " + Reason() + ".");
    // Asked of the open descriptor, not of the name, so the answer is about the very file that is
    // read below.
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        throw PictureFileError("The picture \"" + name + "\" cannot be read: " + Reason() + ".");
    // Opening a folder for reading succeeds on Linux, so it has to be refused here.
    if (S_ISDIR(status.st_mode))
        throw PictureFileError("The picture \"" + name + "\" cannot be read: it is a folder.");
    auto tooLarge = [&name] {
        return PictureFileError("The picture \"" + name + "\" cannot be read: the file is larger than any picture "
                                "this program can hold.");
    };
    // Refused before any memory is reserved for it. Other kinds of file have no dependable size
    // and are caught by the check inside the loop.
    if (S_ISREG(status.st_mode) && status.st_size > MaxFileBytes)
        throw tooLarge();

    std::vector<unsigned char> bytes;
    if (S_ISREG(status.st_mode))
        bytes.reserve(std::size_t(status.st_size));
    // Read until the end even when the size said otherwise: the file may be growing, or not regular.
    constexpr std::size_t Chunk = std::size_t(1) << 20;
    for (;;) {
        const std::size_t used = bytes.size();
        if (std::int64_t(used) > MaxFileBytes)
            throw tooLarge();
        // Room for a full chunk is added first and cut back to what arrived. Only a read of zero
        // bytes ends the loop; a short read does not.
        bytes.resize(used + Chunk);
        const ssize_t count = ::read(file.Get(), bytes.data() + used, Chunk);
        if (count < 0) {
            if (errno == EINTR) {
                // Without this cut the next round would start behind a megabyte of zeros that
                // never came from the file.
                bytes.resize(used);
                continue;
            }
            throw PictureFileError("The picture \"" + name + "\" cannot be read: " + Reason() + ".");
        }
        bytes.resize(used + std::size_t(count));
        if (count == 0)
            break;
    }
    return bytes;
}

void ReplaceFileContents(const std::string& name, const unsigned char* data, std::size_t size)
{
    if (name.empty())
        SaveFailed(name, "the name is empty");
    std::string target = name;
    struct stat status {};
    const bool exists = ::stat(name.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode))
        SaveFailed(name, "a folder of that name is in the way");
    if (exists) {
        // A link keeps pointing where it did: the file it names is the one replaced.
        if (char* resolved = ::realpath(name.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    if (exists && !S_ISREG(status.st_mode)) {
        // A device or a pipe cannot be replaced by a file; it is written as it is.
        FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
        if (file.Get() < 0 || !WriteAll(file.Get(), data, size) || !file.Close())
            SaveFailed(name, Reason());
        return;
    }

    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The new file lies in the target's own folder because rename cannot move a file to another
    // file system. mkostemp writes the real name over the X characters in this string.
    std::string pattern = (folder / ".saving-XXXXXX").string();
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.Get() < 0)
        SaveFailed(name, Reason());
    const std::string& temporary = pattern;
    // The reason is already a finished string when this runs, so unlink may change errno without
    // spoiling the message. SaveFailed throws, so nothing after a call to fail is reached.
    auto fail = [&](const std::string& reason) {
        ::unlink(temporary.c_str());
        SaveFailed(name, reason);
    };
    if (!WriteAll(file.Get(), data, size))
        fail(Reason());
    // An existing file's permissions carry over to its replacement. The data is forced to disk and
    // the descriptor closed before the rename, so a late write error still leaves the old file in
    // place.
    if (::fchmod(file.Get(), exists ? (status.st_mode & 07777) : NewFileMode()) != 0 || ::fsync(file.Get()) != 0 ||
        !file.Close())
        fail(Reason());
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(Reason());
}

// Must agree with the switch in LoadPictureFromFile: a kind added to one belongs in the other.
bool IsReadablePictureKind(int kind, bool temporaryAllowed)
{
    switch (kind) {
    case PictureFileBitmap:
    case PictureFileGif:
    case PictureFileJpg:
    case PictureFileJpeg:
    case PictureFilePng:
    case PictureFileWebp:
    case PictureFileHeic:
    case PictureFileHeif:
    case PictureFileAvif:
        return true;
    case PictureFileTemporary:
        return temporaryAllowed;
    default:
        return false;
    }
}

std::string UnreadableKindSentence(const std::string& name)
{
    return "The file \"" + name +
           "\" is not a picture this program reads: it reads Windows bitmaps (.bmp), GIF (.gif), "
           "JPEG (.jpg, .jpeg), PNG (.png), WebP (.webp), HEIC (.heic, .heif) and AVIF (.avif) files.";
}

LoadedPicture LoadPictureFromFile(const std::string& name, bool temporaryAllowed)
{
    LoadedPicture result;
    result.kind = PictureFileKind(name);
    // Reading and decoding both run inside ReadWithinMemory, so running out of memory is handled
    // alike in either. The file's bytes are released as soon as the decoder has returned.
    auto read = [&name](const auto& decode) {
        return ReadWithinMemory(name, [&] {
            const std::vector<unsigned char> bytes = ReadWholeFile(name);
            return decode(bytes.data(), bytes.size(), name);
        });
    };
    switch (result.kind) {
    case PictureFileTemporary:
        if (temporaryAllowed)
            result.picture = read(DecodeBmp);
        break;
    case PictureFileBitmap:
        result.picture = read(DecodeBmp);
        break;
    case PictureFileGif:
        result.picture = read(DecodeGif);
        break;
    case PictureFileJpg:
    case PictureFileJpeg:
        result.picture = read(DecodeJpeg);
        break;
    case PictureFilePng:
        result.picture = read(DecodePng);
        break;
    case PictureFileWebp:
        result.picture = read(DecodeWebp);
        break;
    case PictureFileHeic:
    case PictureFileHeif:
        // The module is asked for once the file was read: a file that is not there says so first.
        result.picture = read([](const unsigned char* data, std::size_t size, const std::string& source) {
            return LoadHeifDecoders(source, ProgramModuleFolders()).heif(data, size, source);
        });
        break;
    case PictureFileAvif:
        result.picture = read([](const unsigned char* data, std::size_t size, const std::string& source) {
            return LoadHeifDecoders(source, ProgramModuleFolders()).avif(data, size, source);
        });
        break;
    default:
        break;
    }
    return result;
}

// Like the other single writers, encodes fully in memory first: an encoder that throws leaves the
// disk untouched.
void WriteBitmapFile(const Picture& picture, const std::string& name, int bitsPerPixel)
{
    const std::vector<unsigned char> bytes = EncodeBmp(picture, bitsPerPixel, name);
    ReplaceFileContents(name, bytes.data(), bytes.size());
}

void WriteGifFile(const Picture& picture, const std::string& name)
{
    const std::vector<unsigned char> bytes = EncodeGif(picture, name);
    ReplaceFileContents(name, bytes.data(), bytes.size());
}

void WriteJpegFile(const Picture& picture, const std::string& name, JpegScan scan)
{
    const std::vector<unsigned char> bytes = EncodeJpeg(picture, scan, name);
    ReplaceFileContents(name, bytes.data(), bytes.size());
}

void WritePngFile(const Picture& picture, const std::string& name)
{
    const std::vector<unsigned char> bytes = EncodePng(picture, name);
    ReplaceFileContents(name, bytes.data(), bytes.size());
}

bool WritePictureFile(const Picture& picture, const std::string& name)
{
    switch (PictureFileKind(name)) {
    case PictureFileBitmap:
        WriteBitmapFile(picture, name, 24);
        return true;
    case PictureFileGif:
        WriteGifFile(picture, name);
        return true;
    case PictureFileJpg:
    case PictureFileJpeg:
        WriteJpegFile(picture, name, JpegScan::Progressive);
        return true;
    case PictureFilePng:
        WritePngFile(picture, name);
        return true;
    // Temporary names end here too: they can be loaded as bitmaps but are not written by this
    // function.
    default:
        return false;
    }
}
