#pragma once
// Size checks shared by the readers, made before any pixel memory is allocated.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <system_error>

#include "PictureFileError.h"
#include "picture/Picture.h"

// The most pixels that one byte of compressed data can stand for in a real file. Run-length bitmaps
// reach about 127 on a flat picture, GIF's LZW at most 2731, Huffman-coded JPEG at most 512: a file
// that claims more pixels than this allows is lying about its size, and is refused before its
// claimed size is allocated.
constexpr std::int64_t MaxPixelsPerCompressedByte = 4096;

// Throws PictureFileError naming the file when a picture of width x height cannot be made.
void CheckDecodedSize(std::int64_t width, std::int64_t height, const std::string& name);

// As CheckDecodedSize, and also refuses a size that compressedBytes of data cannot fill, at most
// maxPixelsPerByte pixels to each byte (formats whose coding allows more give their own bound).
void CheckCompressedSize(std::int64_t width, std::int64_t height, std::size_t compressedBytes,
                         const std::string& name, std::int64_t maxPixelsPerByte = MaxPixelsPerCompressedByte);

// The refusal of a picture that does not fit in the memory left: "The picture "NAME" cannot be read:
// there is not enough memory." Running out of memory says nothing about the file.
PictureFileError NotEnoughMemory(const std::string& name);

// Whether `bytes` more of memory can be had now. They are mapped for a moment without being touched,
// so that they cost nothing, and given back: a limit on the process's address space or data, or a
// system that keeps strict account of the memory it has promised, refuses them here as it would
// refuse the allocations themselves later.
bool MemoryCanBeHad(std::uint64_t bytes);

// The memory that a thread which a library starts takes for its stack.
std::uint64_t ThreadStackBytes();

// Whether a library's error is a thread it could not start: the system had no memory left for the
// thread's stack.
bool IsThreadShortage(const std::system_error& error);

// Runs a reader and turns memory that runs out on the way (in the picture's allocation, in the
// reader's own, or for the stack of a thread that a decoder starts) into NotEnoughMemory.
template <typename Read>
Picture ReadWithinMemory(const std::string& name, Read read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemory(name);
    } catch (const PictureSizeError&) {
        // Sizes are checked with their own sentence before anything is allocated: what is left is
        // the allocation failing.
        throw NotEnoughMemory(name);
    } catch (const std::system_error& error) {
        if (IsThreadShortage(error))
            throw NotEnoughMemory(name);
        throw;
    }
}
