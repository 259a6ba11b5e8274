#pragma once
// The one picture type of the program: 32 bits per pixel, byte 0 blue, byte 1 green, byte 2 red,
// byte 3 without meaning (kept at 0xFF so that the same memory is a valid QImage::Format_RGB32).
// Rows are packed without padding. Copies are deep.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr std::uint32_t PixelOf(Rgb c)
{
    return 0xFF000000u | (std::uint32_t(c.red) << 16) | (std::uint32_t(c.green) << 8) | c.blue;
}

constexpr Rgb RgbOf(std::uint32_t pixel)
{
    return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
}

constexpr std::uint32_t WhitePixel = 0xFFFFFFFFu;

// A rectangle in whole pixels: left and top inclusive, width and height may be 0.
struct PictureRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Raised when a picture cannot be given the size asked for.
class PictureSizeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Picture {
public:
    // Pictures above this many pixels are refused before anything is allocated (1 GiB of pixels).
    static constexpr std::int64_t MaxPixels = std::int64_t(1) << 28;

    Picture() = default;
    Picture(int width, int height);  // white everywhere
    // A picture whose pixels are left unset, for callers that write every pixel themselves.
    static Picture Uninitialized(int width, int height);

    Picture(const Picture& other);
    Picture& operator=(const Picture& other);
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    std::size_t PixelCount() const { return std::size_t(width_) * std::size_t(height_); }
    std::size_t ByteCount() const { return PixelCount() * 4; }

    std::uint32_t* Pixels() { return pixels_.get(); }
    const std::uint32_t* Pixels() const { return pixels_.get(); }
    std::uint32_t* Row(int y) { return pixels_.get() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* Row(int y) const { return pixels_.get() + std::size_t(y) * std::size_t(width_); }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { Row(y)[x] = pixel; }

    // Gives the picture a new size; every pixel becomes white. Reuses the memory when it is large enough.
    void SetSize(int width, int height);
    // Gives the picture a new size without setting its pixels.
    void SetSizeUninitialized(int width, int height);
    void Clear() { *this = Picture(); }

    friend bool operator==(const Picture& a, const Picture& b);

    // Throws PictureSizeError with a clear sentence when a picture of this size cannot be made.
    static void CheckSize(std::int64_t width, std::int64_t height);

private:
    int width_ = 0;
    int height_ = 0;
    struct PixelRelease {
        void operator()(std::uint32_t* pixels) const;
    };
    std::size_t capacity_ = 0;  // pixels allocated
    std::unique_ptr<std::uint32_t[], PixelRelease> pixels_;
};
