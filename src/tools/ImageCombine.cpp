#include "ImageCombine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include <unistd.h>

#include "exchange/BmpCodec.h"
#include "exchange/PictureFileError.h"
#include "exchange/PictureFiles.h"
#include "picture/Primitives.h"

namespace {

// Every temporary file that a list still holds, so that a program ended by exit() before the lists'
// own end (the display connection lost) deletes them too. Never destroyed: a list may end after the
// other statics.
std::vector<std::string>& FilesDeletedAtExit()
{
    static auto* files = [] {
        std::atexit([] {
            for (const std::string& path : FilesDeletedAtExit())
                std::remove(path.c_str());
        });
        return new std::vector<std::string>;
    }();
    return *files;
}

// Writes all the bytes; false with errno set when the file takes fewer.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += std::size_t(written);
    }
    return true;
}

}  // namespace

std::string TempFileList::NewTempFile(const std::vector<unsigned char>& bytes)
{
    auto notKept = [](const std::string& reason) {
        return PictureFileError("The clipboard picture could not be kept: " + reason + ".");
    };
    std::error_code failure;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
    if (failure)
        throw notKept("there is no temporary folder (" + failure.message() + ")");
    // mkstemps makes the file with a unique name, readable and writable by its owner alone.
    std::string path = (folder / "JIGXXXXXX.TMP").string();
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0)
        throw notKept("the temporary folder \"" + folder.string() + "\" takes no new file (" + std::strerror(errno) + ")");
    const bool written = WriteAll(fd, bytes);
    const int writeFault = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const std::string reason = std::strerror(written ? errno : writeFault);
        std::remove(path.c_str());
        throw notKept("the temporary folder \"" + folder.string() + "\" takes no more (" + reason + ")");
    }
    FilesDeletedAtExit().push_back(path);
    paths_.push_back(path);
    return path;
}

bool TempFileList::Contains(const std::string& path) const
{
    return std::find(paths_.begin(), paths_.end(), path) != paths_.end();
}

void TempFileList::Clear()
{
    std::vector<std::string>& atExit = FilesDeletedAtExit();
    for (const std::string& path : paths_) {
        std::remove(path.c_str());
        atExit.erase(std::remove(atExit.begin(), atExit.end(), path), atExit.end());
    }
    paths_.clear();
}

void ImageCombine::SetRows(int rows)
{
    grid_.SetRows(rows);
    ForgetUnusedFiles();
}

void ImageCombine::SetColumns(int columns)
{
    grid_.SetColumns(columns);
    ForgetUnusedFiles();
}

std::string ImageCombine::InsertPictureFile(int column, int row, const std::string& path)
{
    grid_.SetText(column, row, path);
    ForgetUnusedFiles();
    std::string error = Look(column, row).error;
    Compose();
    return error;
}

void ImageCombine::InsertClipboardPicture(int column, int row, Picture picture)
{
    const std::string path = tempFiles_.NewTempFile(EncodeBmp(picture, 24, "clipboard picture"));
    grid_.SetText(column, row, path);
    pictures_.Remember(path, std::move(picture));
    ForgetUnusedFiles();
    Compose();
}

void ImageCombine::ClearBlock(int column, int row)
{
    grid_.SetText(column, row, std::string());
    ForgetUnusedFiles();
}

void ImageCombine::ClearGrid()
{
    tempFiles_.Clear();
    grid_.Clear();
    ForgetUnusedFiles();
}

void ImageCombine::ReleasePictures()
{
    pictures_.Clear();
    for (Stretched& stretched : stretched_)
        stretched = {};
}

std::size_t ImageCombine::PictureBytesHeld() const
{
    std::size_t bytes = pictures_.BytesHeld();
    for (const Stretched& stretched : stretched_)
        bytes += stretched.picture.ByteCount();
    return bytes;
}

SlotFile ImageCombine::Look(int column, int row)
{
    const std::string& path = grid_.Text(column, row);
    // The temporary folder's own name may hold "TMP" before the file's ".TMP", so the kind of the
    // name cannot be trusted for the files the grid made: those are bitmaps, whatever their name says.
    return pictures_.Look(path, tempFiles_.Contains(path));
}

const Picture* ImageCombine::SlotPicture(int column, int row)
{
    return Look(column, row).picture;
}

ImageCombine::Stretched& ImageCombine::StretchedOf(int column, int row)
{
    grid_.Text(column, row);  // checks the slot
    return stretched_[std::size_t(row - 1) * CombineGrid::MaxCount + std::size_t(column - 1)];
}

const Picture* ImageCombine::StretchedSlotPicture(int column, int row, int width, int height)
{
    const SlotFile file = Look(column, row);
    Stretched& stretched = StretchedOf(column, row);
    if (!file.picture || width <= 0 || height <= 0) {
        stretched = {};
        return nullptr;
    }
    if (stretched.serial != file.serial || stretched.picture.Width() != width || stretched.picture.Height() != height) {
        stretched.serial = 0;
        stretched.picture.SetSizeUninitialized(width, height);
        StretchRect(*file.picture, {0, 0, file.picture->Width(), file.picture->Height()}, stretched.picture,
                    {0, 0, width, height});
        stretched.serial = file.serial;
    }
    return &stretched.picture;
}

void ImageCombine::DrawSlot(int column, int row, Picture& target, PictureRect rect)
{
    if (const Picture* picture = StretchedSlotPicture(column, row, rect.width, rect.height))
        CopyRect(*picture, {0, 0, rect.width, rect.height}, target, rect.left, rect.top);
    else
        FillRect(target, rect, grid_.Colour(column, row));
}

const Picture& ImageCombine::Compose()
{
    const std::int64_t width = grid_.Width(), height = grid_.Height();
    Picture::CheckSize(width, height);
    // A grid of no height passes the pixel count whatever its width, but no picture is that wide.
    if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max())
        throw PictureSizeError("A picture of " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels is too large.");
    // The slots tile the mosaic and every slot draws the whole of its rectangle (its picture or its
    // colour), so no pixel needs a background first.
    combined_.SetSizeUninitialized(int(width), int(height));
    for (int row = 1; row <= grid_.Rows(); ++row)
        for (int column = 1; column <= grid_.Columns(); ++column)
            DrawSlot(column, row, combined_, grid_.CombineCellRect(column, row));
    return combined_;
}

void ImageCombine::ForgetUnusedFiles()
{
    std::vector<std::string> shown;
    for (int row = 1; row <= CombineGrid::MaxCount; ++row)
        for (int column = 1; column <= CombineGrid::MaxCount; ++column) {
            if (grid_.IsSlot(column, row) && !grid_.Text(column, row).empty())
                shown.push_back(grid_.Text(column, row));
            else
                StretchedOf(column, row) = {};
        }
    pictures_.KeepOnly(shown);
}
