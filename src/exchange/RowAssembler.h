#pragma once
// Makes the upright sRGB picture of a file from its stored rows as a decoder hands them out, top to
// bottom: each band of rows is converted to sRGB and turned into place while the decoder goes on
// with the next band, by workers on the other cores when the picture is large (the decoder's thread
// takes a waiting band itself rather than wait for a buffer). Rows that need neither are decoded
// straight into the picture.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "ColourProfile.h"
#include "PictureOrientation.h"
#include "picture/Picture.h"

class RowAssembler {
public:
    // Gives `target` its upright size (its pixels are set as rows come in). `colour` may be null
    // (the rows are sRGB already) and must outlive the assembler.
    RowAssembler(Picture& target, int storedWidth, int storedHeight, int orientation, const SrgbConversion* colour);
    ~RowAssembler();
    RowAssembler(const RowAssembler&) = delete;
    RowAssembler& operator=(const RowAssembler&) = delete;

    // Where stored row y is to be written: storedWidth pixels, blue, green, red and a fourth byte of
    // 0xFF. Rows are asked for in order; a row stays writable until RowsDone passes it.
    std::uint32_t* Row(int y);
    // Every row before `end` is written.
    void RowsDone(int end);
    // Waits until every row is in place in the picture, taking a share of the bands still waiting;
    // call after the last RowsDone.
    void Finish();

private:
    static constexpr int BandRows = 32;
    static constexpr int MostWorkers = 4;
    // The most memory that the bands in hand may take when the workers fall behind.
    static constexpr std::size_t BufferBytes = std::size_t(16) << 20;
    void ProcessBand(int band);
    void Work();
    // Converts and places the first band still waiting, if there is one; call with the lock held.
    bool ProcessWaitingBand(std::unique_lock<std::mutex>& lock);
    // A buffer for the next band: a free one, else a new one (while there are fewer than
    // mostBuffers_, when workers place the bands), else the first to come free.
    std::uint32_t* TakeBuffer();
    int BandCount() const { return (height_ + BandRows - 1) / BandRows; }

    Picture& target_;
    int width_;
    int height_;
    const SrgbConversion* colour_;
    OrientedPlacement placement_;
    bool direct_;  // rows that need neither turning nor converting are decoded into the picture itself
    // The buffers of the bands in hand, made as they are needed: when the workers fall
    // behind (a busy machine), more bands are kept in hand rather than have the decoder wait.
    std::vector<std::unique_ptr<std::uint32_t[]>> buffers_;
    std::size_t mostBuffers_ = 0;
    std::vector<std::uint32_t*> bandRows_;  // for each band handed out, its buffer
    int readyBand_ = -1;  // the last band that has its buffer
    int submitted_ = 0;   // bands handed on for conversion and placing
    // Shared with the workers.
    std::mutex mutex_;
    std::condition_variable changed_;
    int claimed_ = 0;    // bands taken up for conversion and placing, in order
    int processed_ = 0;  // bands converted and placed, in any order
    std::vector<std::uint32_t*> freeBuffers_;  // buffers of the bands placed
    bool abandoned_ = false;
    std::vector<std::thread> workers_;
};

// The same for a decoder that hands out the whole stored picture at once: converts its colours (on
// two threads when it is large) and turns it upright, in place.
void MakeUpright(Picture& picture, int orientation, const SrgbConversion* colour);
