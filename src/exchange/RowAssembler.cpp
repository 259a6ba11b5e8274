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
      direct_(!colour && (orientation < 2 || orientation > 8))
{
    target.SetSizeUninitialized(placement_.UprightWidth(), placement_.UprightHeight());
    int workers = 0;
    if (!direct_ && target.PixelCount() >= ParallelPixels)
        workers = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, MostWorkers);
    if (!direct_) {
        bandRows_.resize(std::size_t(BandCount()));
        // Without workers a band is placed as soon as its rows are done, and its buffer used again:
        // there are two, as a decoder may ask for the rows of the next band before the last of this
        // one is done. With workers, two for each and two more, or as many as fit in BufferBytes.
        const std::size_t bandBytes = std::max<std::size_t>(1, std::size_t(BandRows) * std::size_t(storedWidth) * 4);
        if (workers > 0)
            mostBuffers_ = std::max(std::size_t(2 * workers + 2), BufferBytes / bandBytes);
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
    // A decoder that is handed fewer rows than it asked for asks again for some of the same.
    while (readyBand_ < band)
        bandRows_[std::size_t(++readyBand_)] = TakeBuffer();
    return bandRows_[std::size_t(band)] + std::size_t(y - band * BandRows) * std::size_t(width_);
}

std::uint32_t* RowAssembler::TakeBuffer()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!freeBuffers_.empty()) {
            std::uint32_t* buffer = freeBuffers_.back();
            freeBuffers_.pop_back();
            return buffer;
        }
        if (buffers_.size() < mostBuffers_ || workers_.empty()) {
            lock.unlock();
            buffers_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(BandRows) *
                                                                                 std::size_t(width_)));
            return buffers_.back().get();
        }
        // Every buffer is in use: this thread places the bands waiting until one comes free.
        if (!ProcessWaitingBand(lock))
            changed_.wait(lock);
    }
}

void RowAssembler::RowsDone(int end)
{
    if (direct_)
        return;
    while (submitted_ < BandCount() && std::min((submitted_ + 1) * BandRows, height_) <= end) {
        if (workers_.empty()) {
            ProcessBand(submitted_);
            freeBuffers_.push_back(bandRows_[std::size_t(submitted_)]);
            ++submitted_;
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
    freeBuffers_.push_back(bandRows_[std::size_t(band)]);
    changed_.notify_all();
    return true;
}

void RowAssembler::ProcessBand(int band)
{
    const int first = band * BandRows;
    const int end = std::min(first + BandRows, height_);
    PlaceRows(placement_, bandRows_[std::size_t(band)], std::size_t(width_), first, end, width_, target_.Pixels(),
              colour_);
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
