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
    int workers = 0;
    if ((!direct_ || colour_) && target.PixelCount() >= ParallelPixels)
        workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, MostWorkers);
    if (!direct_) {
        // A decoder may ask for the rows of the next band before the last of this one is done.
        buffers_.resize(std::size_t(workers == 0 ? 2 : 2 * workers + 2));
        for (auto& buffer : buffers_)
            buffer.resize(std::size_t(BandRows) * std::size_t(storedWidth));
        lastDone_.assign(buffers_.size(), -1);
    }
    for (int i = 0; i < workers; ++i) {
        try {
            workers_.emplace_back(&RowAssembler::Work, this);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the bands are shared among those there are
        }
    }
}

RowAssembler::~RowAssembler()
{
    {
        std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_all();
    for (auto& worker : workers_)
        worker.join();
}

std::uint32_t* RowAssembler::Row(int y)
{
    if (direct_)
        return target_.Row(y);
    const int band = y / BandRows;
    if (band != readyBand_) {
        readyBand_ = band;
        // The band that last used this band's buffer. Without workers it was placed as soon as its
        // rows were done; with them, while it is still being placed from, this thread places the
        // bands waiting.
        const int before = band - int(buffers_.size());
        if (before >= 0 && !workers_.empty()) {
            std::unique_lock lock(mutex_);
            while (lastDone_[std::size_t(band) % buffers_.size()] != before)
                if (!ProcessWaitingBand(lock))
                    changed_.wait(lock);
        }
    }
    return Buffer(band) + std::size_t(y - band * BandRows) * std::size_t(width_);
}

void RowAssembler::RowsDone(int end)
{
    if (direct_ && !colour_)
        return;
    while (submitted_ < BandCount() && std::min((submitted_ + 1) * BandRows, height_) <= end) {
        if (workers_.empty()) {
            ProcessBand(submitted_++);
        } else {
            {
                std::lock_guard lock(mutex_);
                ++submitted_;
            }
            changed_.notify_one();
        }
    }
}

void RowAssembler::Finish()
{
    if (workers_.empty())
        return;
    // Conversion may be slower than decoding: the bands still waiting are shared with the workers.
    std::unique_lock lock(mutex_);
    while (processed_ < submitted_)
        if (!ProcessWaitingBand(lock))
            changed_.wait(lock);
}

bool RowAssembler::ProcessWaitingBand(std::unique_lock<std::mutex>& lock)
{
    if (claimed_ == submitted_)
        return false;
    const int band = claimed_++;
    lock.unlock();
    ProcessBand(band);
    lock.lock();
    ++processed_;
    if (!direct_)
        lastDone_[std::size_t(band) % buffers_.size()] = band;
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
    PlaceRows(placement_, Buffer(band), std::size_t(width_), first, end, width_, target_.Pixels(), colour_);
}

void RowAssembler::Work()
{
    std::unique_lock lock(mutex_);
    while (!abandoned_)
        if (!ProcessWaitingBand(lock))
            changed_.wait(lock);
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
