#include "RowAssembler.h"

#include <algorithm>
#include <system_error>

RowAssembler::RowAssembler(Picture& target, int storedWidth, int storedHeight, int orientation,
                           const SrgbConversion* colour)
    : target_(target),
      width_(storedWidth),
      height_(storedHeight),
      colour_(colour),
      placement_(storedWidth, storedHeight, orientation),
      direct_(orientation < 2 || orientation > 8)
{
    target.SetSizeUninitialized(placement_.UprightWidth(), placement_.UprightHeight());
    if (!direct_)
        for (auto& buffer : buffers_)
            buffer.resize(std::size_t(BandRows) * std::size_t(storedWidth));
    if ((!direct_ || colour_) && target.PixelCount() >= ParallelPixels) {
        try {
            worker_ = std::thread(&RowAssembler::Work, this);
        } catch (const std::system_error&) {
            // No thread to be had: every band is done on this one.
        }
    }
}

RowAssembler::~RowAssembler()
{
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            abandoned_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
}

std::uint32_t* RowAssembler::Row(int y)
{
    if (direct_)
        return target_.Row(y);
    const int band = y / BandRows;
    if (worker_.joinable() && band >= 2) {
        // The band's buffer was last used by the band two before it.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return processed_ >= band - 1; });
    }
    return buffers_[band & 1].data() + std::size_t(y - band * BandRows) * std::size_t(width_);
}

void RowAssembler::RowsDone(int end)
{
    if (direct_ && !colour_)
        return;
    while (submitted_ < BandCount() && std::min((submitted_ + 1) * BandRows, height_) <= end) {
        if (worker_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                ++submitted_;
            }
            changed_.notify_all();
        } else {
            ProcessBand(submitted_++);
        }
    }
}

void RowAssembler::Finish()
{
    if (!worker_.joinable())
        return;
    // Conversion may be slower than decoding: the bands still waiting are shared with the worker.
    while (ProcessWaitingBand()) {
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return processed_ == submitted_; });
}

bool RowAssembler::ProcessWaitingBand()
{
    int band = 0;
    {
        std::lock_guard lock(mutex_);
        if (claimed_ == submitted_)
            return false;
        band = claimed_++;
    }
    ProcessBand(band);
    {
        std::lock_guard lock(mutex_);
        ++processed_;
    }
    changed_.notify_all();
    return true;
}

void RowAssembler::ProcessBand(int band)
{
    const int first = band * BandRows;
    const int end = std::min(first + BandRows, height_);
    const std::size_t pixels = std::size_t(end - first) * std::size_t(width_);
    if (direct_) {
        colour_->Convert(target_.Row(first), pixels);
        return;
    }
    std::uint32_t* rows = buffers_[band & 1].data();
    if (colour_)
        colour_->Convert(rows, pixels);
    PlaceRows(placement_, rows, std::size_t(width_), first, end, width_, target_.Pixels());
}

void RowAssembler::Work()
{
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return abandoned_ || claimed_ < submitted_; });
            if (abandoned_)
                return;
        }
        ProcessWaitingBand();
    }
}

void MakeUpright(Picture& picture, int orientation, const SrgbConversion* colour)
{
    if (colour)
        ForRowHalves(picture.Height(), picture.PixelCount(), [&](int first, int end) {
            colour->Convert(picture.Row(first), std::size_t(end - first) * std::size_t(picture.Width()));
        });
    if (orientation != UprightOrientation)
        picture = OrientPicture(picture, orientation);
}
