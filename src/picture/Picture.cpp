/*
 * Manages the memory behind a picture: one block of pixels, its capacity and the width and height
 * laid over it. Constructors, copies and resizing go through SetSizeUninitialized, which checks
 * the size and decides whether the block is kept or replaced. Moves hand the block over and leave
 * the source empty.
 */
#include "Picture.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace {

// Large pictures live on huge pages where the system offers them: the first touch of a fresh
// 96 MB picture then costs a few dozen page faults instead of tens of thousands.
constexpr std::size_t HugePage = std::size_t(2) << 20;

// aligned_alloc wants a size that is a multiple of the alignment, hence the rounding up: 5 MiB of
// pixels take 6 MiB. Huge pages start at 4 MiB, a picture of 1024 x 1024. madvise is only a hint,
// so its result is not looked at.
std::uint32_t* AllocatePixels(std::size_t count)
{
    const std::size_t bytes = count * 4;
    void* memory = nullptr;
    if (bytes >= 2 * HugePage) {
        memory = std::aligned_alloc(HugePage, (bytes + HugePage - 1) / HugePage * HugePage);
        if (memory)
            madvise(memory, (bytes + HugePage - 1) / HugePage * HugePage, MADV_HUGEPAGE);
    } else {
        memory = std::malloc(bytes);
    }
    if (!memory)
        throw PictureSizeError("There is not enough memory for a picture of " + std::to_string(count) + " pixels.");
    return static_cast<std::uint32_t*>(memory);
}

}  // namespace

// Both ways of allocating are released by free; delete[] would not match either.
void Picture::PixelRelease::operator()(std::uint32_t* pixels) const
{
    std::free(pixels);
}

void Picture::CheckSize(std::int64_t width, std::int64_t height)
{
    if (width < 0 || height < 0)
        throw PictureSizeError("A picture cannot have a negative size (" + std::to_string(width) + " x " +
                               std::to_string(height) + ").");
    // Dividing avoids a product that could overflow, and the test of width keeps zero out of the
    // divisor. At width 20000 the limit is 13421 rows.
    if (width > 0 && height > MaxPixels / width)
        throw PictureSizeError("A picture of " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels is too large: at most " + std::to_string(MaxPixels) +
                               " pixels are allowed.");
}

Picture::Picture(int width, int height)
{
    SetSize(width, height);
}

Picture Picture::Uninitialized(int width, int height)
{
    Picture p;
    p.SetSizeUninitialized(width, height);
    return p;
}

Picture::Picture(const Picture& other)
{
    *this = other;
}

Picture& Picture::operator=(const Picture& other)
{
    // memcpy must not be given overlapping ranges, so a copy onto itself is skipped.
    if (this != &other) {
        SetSizeUninitialized(other.width_, other.height_);
        if (PixelCount() > 0)
            std::memcpy(pixels_.get(), other.pixels_.get(), ByteCount());
    }
    return *this;
}

Picture::Picture(Picture&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      pixels_(std::move(other.pixels_))
{
}

Picture& Picture::operator=(Picture&& other) noexcept
{
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    pixels_ = std::move(other.pixels_);
    return *this;
}

void Picture::SetSizeUninitialized(int width, int height)
{
    CheckSize(width, height);
    const std::size_t count = std::size_t(width) * std::size_t(height);
    // The block stays while the new count is between a quarter of the capacity and all of it: with
    // 1000 pixels allocated, 250 fit in place and 249 get a smaller block. A count of 0 keeps the
    // memory.
    if (count > capacity_ || (count > 0 && count < capacity_ / 4)) {
        // The old block goes first, so that two large ones are not held at once; its pixels are
        // lost.
        pixels_.reset();
        capacity_ = 0;
        if (count > 0) {
            pixels_.reset(AllocatePixels(count));
            capacity_ = count;
        }
    }
    width_ = width;
    height_ = height;
}

void Picture::SetSize(int width, int height)
{
    SetSizeUninitialized(width, height);
    std::fill_n(pixels_.get(), PixelCount(), WhitePixel);
}

// Byte 3 is compared too, unlike in HashPixels.
bool operator==(const Picture& a, const Picture& b)
{
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           (a.PixelCount() == 0 || std::memcmp(a.pixels_.get(), b.pixels_.get(), a.ByteCount()) == 0);
}
