#pragma once
// Helpers shared by the picture-file tests: a scratch folder, whole-file reads and writes, pictures
// made on the spot, and a measure of how close two pictures are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <zlib.h>

#include "picture/Picture.h"
#include "support/ScratchFolder.h"

inline std::vector<unsigned char> ReadBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Smooth colour gradients with a little noise and a few hard edges, like a small photograph.
inline Picture PhotoLikePicture(int width, int height, std::uint32_t seed = 1)
{
    Picture picture = Picture::Uninitialized(width, height);
    std::uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 29) - 4;
            int red = 255 * x / std::max(1, width - 1);
            int green = 255 * y / std::max(1, height - 1);
            int blue = 128 + int(100 * std::sin((x + 2 * y) * 0.05));
            if (x > width / 3 && x < width / 2 && y > height / 4 && y < 3 * height / 4) {
                red = 240;
                green = 220;
                blue = 20;
            }
            auto clamp = [noise](int v) { return std::uint8_t(std::min(255, std::max(0, v + noise))); };
            picture.SetPixel(x, y, PixelOf({clamp(red), clamp(green), clamp(blue)}));
        }
    return picture;
}

// Peak signal-to-noise ratio over the three colour channels, in decibels (infinity when equal).
inline double Psnr(const Picture& a, const Picture& b)
{
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Rgb p = RgbOf(a.Pixel(x, y));
            const Rgb q = RgbOf(b.Pixel(x, y));
            sum += (p.red - q.red) * (p.red - q.red) + (p.green - q.green) * (p.green - q.green) +
                   (p.blue - q.blue) * (p.blue - q.blue);
        }
    if (sum == 0)
        return INFINITY;
    const double mean = sum / (3.0 * double(a.PixelCount()));
    return 10 * std::log10(255.0 * 255.0 / mean);
}

// The largest difference of any colour channel between two pictures, in levels; 256, more than any
// channel can differ, when their sizes differ.
inline int LargestDifference(const Picture& a, const Picture& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.PixelCount(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(int((a.Pixels()[i] >> shift) & 0xFF) -
                                                 int((b.Pixels()[i] >> shift) & 0xFF)));
    return largest;
}

// The address space this process takes now, in bytes: what a limit on it is counted from.
inline std::uint64_t AddressSpaceInUse()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmSize:") {
            std::uint64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

inline std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

inline std::uint16_t Le16(const std::vector<unsigned char>& b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

inline std::uint32_t Be32(const std::vector<unsigned char>& b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           std::uint32_t(b[at + 3]);
}

// Appends v as `size` bytes, most significant first.
inline void PutBe(std::vector<unsigned char>& b, std::uint32_t v, int size)
{
    for (int i = size - 1; i >= 0; --i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// Appends v as `size` bytes, least significant first.
inline void PutLe(std::vector<unsigned char>& b, std::uint32_t v, int size)
{
    for (int i = 0; i < size; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// EXIF data (TIFF data) holding one entry in its first directory: the orientation, as a short.
inline std::vector<unsigned char> ExifWithOrientation(int orientation, bool bigEndian = false)
{
    std::vector<unsigned char> b;
    auto put = [&](std::uint32_t v, int size) { bigEndian ? PutBe(b, v, size) : PutLe(b, v, size); };
    const unsigned char order = bigEndian ? 'M' : 'I';
    b.push_back(order);
    b.push_back(order);
    put(42, 2);
    put(8, 4);       // the first directory follows the header
    put(1, 2);       // one entry
    put(0x0112, 2);  // orientation
    put(3, 2);       // a short
    put(1, 4);       // one of them
    put(std::uint32_t(orientation), 2);
    put(0, 2);
    put(0, 4);  // no further directory
    return b;
}

// A PNG chunk: length, type, data and the checksum over type and data.
inline std::vector<unsigned char> PngChunk(const char* type, const std::vector<unsigned char>& data)
{
    std::vector<unsigned char> b;
    PutBe(b, std::uint32_t(data.size()), 4);
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    PutBe(b, std::uint32_t(crc32(0, b.data() + 4, uInt(data.size() + 4))), 4);
    return b;
}

// The bytes with `piece` put in at offset `at`.
inline std::vector<unsigned char> Insert(std::vector<unsigned char> file, std::size_t at,
                                         const std::vector<unsigned char>& piece)
{
    file.insert(file.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
    return file;
}

// Where the first chunk after a PNG file's signature and header chunk starts.
constexpr std::size_t AfterPngHeader = 8 + 25;
