#pragma once
// The combination grid without its window: slots filled with picture files, clipboard pictures or
// colours, composed into one mosaic in which every slot's picture is stretched nearest-pixel to the
// slot's size. The window binds its controls to these operations and draws what they give.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CombineGrid.h"
#include "SlotPictureCache.h"
#include "picture/Picture.h"

// The files made for clipboard pictures. Each is a new file in the system's temporary folder, named
// with the prefix "JIG" and readable by its owner alone. Clear and the end of the list's life delete
// them all, and so does a program ended by exit() while the list lives; a file already gone is no error.
class TempFileList {
public:
    TempFileList() = default;
    TempFileList(const TempFileList&) = delete;
    TempFileList& operator=(const TempFileList&) = delete;
    ~TempFileList() { Clear(); }

    // Makes a new file holding `bytes`, lists it and returns its full path. Throws PictureFileError
    // saying that the clipboard picture could not be kept when the temporary folder takes no new file
    // or not the whole of it; a file begun is then removed at once.
    std::string NewTempFile(const std::vector<unsigned char>& bytes);
    bool Contains(const std::string& path) const;
    // The paths in the order they were made.
    const std::vector<std::string>& Paths() const { return paths_; }
    void Clear();

private:
    std::vector<std::string> paths_;
};

class ImageCombine {
public:
    const CombineGrid& Grid() const { return grid_; }
    const TempFileList& TempFiles() const { return tempFiles_; }
    // The mosaic as last composed; empty until the first Compose.
    const Picture& CombinedPicture() const { return combined_; }

    // The row and column controls, and the grid lines dragged.
    void SetRows(int rows);
    void SetColumns(int columns);
    void SetColumnWidth(int column, int width) { grid_.SetColumnWidth(column, width); }
    void SetRowHeight(int row, int height) { grid_.SetRowHeight(row, height); }
    std::string SizeReadout() const { return grid_.SizeReadout(); }

    // The slot takes the file and the mosaic is composed. The file is read here, so that a file its
    // reader refuses, or whose name is of no picture kind, is told once: the reader's sentence, or the
    // one that refuses the kind, is returned (empty when the file was read or does not exist). The
    // slot keeps the name and shows its colour.
    std::string InsertPictureFile(int column, int row, const std::string& path);
    // The picture (not empty) goes to a new temporary bitmap file that the slot takes; the mosaic is
    // composed. Throws PictureFileError when the file cannot be made or written; the slot is then
    // left as it was.
    void InsertClipboardPicture(int column, int row, Picture picture);
    // The slot's name is emptied; its colour and its temporary file stay. Nothing is composed.
    void ClearBlock(int column, int row);
    // The slot's colour; a slot that shows a picture goes on showing it. Nothing is composed.
    void FillBlock(int column, int row, std::uint32_t colour) { grid_.SetColour(column, row, colour); }
    // Deletes the temporary files, empties every slot and returns to one row of two slots.
    void ClearGrid();
    // Lets go of every decoded and stretched slot picture (the grid's window went); they are read
    // again when next needed. The decoded pictures are otherwise held within the cache's budget.
    void ReleasePictures();
    // The bytes of the slot pictures held, decoded and stretched.
    std::size_t PictureBytesHeld() const;

    // Composes the mosaic into CombinedPicture. Throws PictureSizeError when the grid is larger than
    // any picture.
    const Picture& Compose();

    // What a slot shows: its file's picture as decoded, or null for its colour.
    const Picture* SlotPicture(int column, int row);
    // The slot's picture stretched nearest-pixel to width x height, or null for its colour. The
    // stretched picture is kept until the file or the size asked for changes, so that a repaint or
    // a composing at the slot's size copies it instead of reading the whole decoded picture again.
    const Picture* StretchedSlotPicture(int column, int row, int width, int height);
    // Draws the slot into a rectangle of the target: its picture stretched nearest-pixel, or its colour.
    void DrawSlot(int column, int row, Picture& target, PictureRect rect);

private:
    struct Stretched {
        std::uint64_t serial = 0;  // of the decoded picture it was made from; 0 for none
        Picture picture;
    };
    SlotFile Look(int column, int row);
    Stretched& StretchedOf(int column, int row);
    // Lets go of the pictures of files that no shown slot names, and of hidden slots' stretched pictures.
    void ForgetUnusedFiles();

    CombineGrid grid_;
    TempFileList tempFiles_;
    SlotPictureCache pictures_;
    std::vector<Stretched> stretched_ = std::vector<Stretched>(CombineGrid::MaxCount * CombineGrid::MaxCount);
    Picture combined_;
};
