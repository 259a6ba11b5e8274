#include "Picture.h"

#include <algorithm>
#include <cstring>
#include <utility>

void Picture::CheckSize(std::int64_t width, std::int64_t height)
{
    if (width < 0 || height < 0)
        throw PictureSizeError("A picture cannot have a negative size (" + std::to_string(width) + " x " +
                               std::to_string(height) + ").");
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
    if (count > capacity_ || (count > 0 && count < capacity_ / 4)) {
        pixels_.reset();
        capacity_ = 0;
        if (count > 0) {
            pixels_ = std::make_unique_for_overwrite<std::uint32_t[]>(count);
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

bool operator==(const Picture& a, const Picture& b)
{
    return a.width_ == b.width_ && a.height_ == b.height_ &&
           (a.PixelCount() == 0 || std::memcmp(a.pixels_.get(), b.pixels_.get(), a.ByteCount()) == 0);
}
