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
    if (worker_.joinable() && band >= Buffers) {
        // The band's buffer was last used by the band Buffers before it.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return processed_ > band - Buffers; });
    }
    return buffers_[band % Buffers].data() + std::size_t(y - band * BandRows) * std::size_t(width_);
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
    if (direct_) {
        colour_->Convert(target_.Row(first), std::size_t(end - first) * std::size_t(width_));
        return;
    }
    PlaceRows(placement_, buffers_[band % Buffers].data(), std::size_t(width_), first, end, width_, target_.Pixels(),
              colour_);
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
    if (orientation == UprightOrientation || orientation < 1 || orientation > 8) {
        if (colour)
            ForRowHalves(picture.Height(), picture.PixelCount(), [&](int first, int end) {
                colour->Convert(picture.Row(first), std::size_t(end - first) * std::size_t(picture.Width()));
            });
        return;
    }
    // Turned and converted in one pass, from the stored picture into the upright one.
    const OrientedPlacement placement(picture.Width(), picture.Height(), orientation);
    Picture upright = Picture::Uninitialized(placement.UprightWidth(), placement.UprightHeight());
    ForRowHalves(picture.Height(), picture.PixelCount(), [&](int first, int end) {
        PlaceRows(placement, picture.Row(first), std::size_t(picture.Width()), first, end, picture.Width(),
                  upright.Pixels(), colour);
    });
    picture = std::move(upright);
}
