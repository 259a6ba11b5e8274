#pragma once
// Makes the upright sRGB picture of a file from its stored rows as a decoder hands them out, top to
// bottom: each band of rows is converted to sRGB and turned into place while the decoder goes on
// with the next band, on a second thread when the picture is large. Rows that need neither are
// decoded straight into the picture.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
    void ProcessBand(int band);
    void Work();
    bool ProcessWaitingBand();
    int BandCount() const { return (height_ + BandRows - 1) / BandRows; }

    Picture& target_;
    int width_;
    int height_;
    const SrgbConversion* colour_;
    OrientedPlacement placement_;
    bool direct_;  // rows are decoded into the picture itself
    static constexpr int Buffers = 4;
    std::vector<std::uint32_t> buffers_[Buffers];
    int submitted_ = 0;  // bands handed on for conversion and placing
    // Shared with the worker thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    int claimed_ = 0;    // bands taken up for conversion and placing
    int processed_ = 0;  // bands converted and placed (in order while only the worker takes them)
    bool abandoned_ = false;
    std::thread worker_;
};

// The same for a decoder that hands out the whole stored picture at once: converts its colours (on
// two threads when it is large) and turns it upright, in place.
void MakeUpright(Picture& picture, int orientation, const SrgbConversion* colour);
