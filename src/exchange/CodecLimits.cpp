/*
 * Refuses pictures whose claimed size is impossible or more than their data can hold, and builds
 * errors that name the picture. The check for compressed data goes through the plain size check
 * first, so both refuse an impossible size in the same words. The remaining functions ask the
 * system about memory and thread stacks, or sort its errors, and keep no state between calls.
 */
#include "CodecLimits.h"

#include <pthread.h>
#include <sys/mman.h>

#include "PictureFileError.h"
#include "picture/Picture.h"

void CheckDecodedSize(std::int64_t width, std::int64_t height, const std::string& name)
{
    try {
        Picture::CheckSize(width, height);
    } catch (const PictureSizeError& e) {
        throw PictureFileError("The picture \"" + name + "\" cannot be read: " + e.what());
    }
}

void CheckCompressedSize(std::int64_t width, std::int64_t height, std::size_t compressedBytes,
                         const std::string& name, std::int64_t maxPixelsPerByte)
{
    CheckDecodedSize(width, height, name);
    const std::int64_t pixels = width * height;  // cannot overflow after CheckDecodedSize
    // Dividing rounds down and avoids multiplying the byte count: 10 bytes at 4096 pixels each let
    // 45,055 pixels pass and refuse 45,056.
    if (pixels / maxPixelsPerByte > std::int64_t(compressedBytes))
        throw PictureFileError("The picture \"" + name + "\" cannot be read: it claims " + std::to_string(width) +
                               " x " + std::to_string(height) + " pixels, far more than its " +
                               std::to_string(compressedBytes) + " bytes of data can hold.");
}

PictureFileError NotEnoughMemory(const std::string& name)
{
    return PictureFileError("The picture \"" + name + "\" cannot be read: there is not enough memory.");
}

bool MemoryCanBeHad(std::uint64_t bytes)
{
    if (bytes == 0)
        return true;
    // Must come before the casts to size_t, which would cut a larger number down and try too small
    // a mapping.
    if (bytes > SIZE_MAX)
        return false;
    void* memory = mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                        -1, 0);
    if (memory == MAP_FAILED)
        return false;
    munmap(memory, std::size_t(bytes));
    return true;
}

std::uint64_t ThreadStackBytes()
{
    constexpr std::uint64_t Usual = std::uint64_t(8) << 20;  // the stack size limit that most systems set
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0)
        return Usual;
    std::size_t stack = 0;
    std::size_t guard = 0;
    const bool known = pthread_attr_getstacksize(&attributes, &stack) == 0 &&
                       pthread_attr_getguardsize(&attributes, &guard) == 0 && stack > 0;
    // The attributes are released whether or not both reads succeeded.
    pthread_attr_destroy(&attributes);
    return known ? std::uint64_t(stack) + guard : Usual;
}

bool IsThreadShortage(const std::system_error& error)
{
    return error.code() == std::errc::resource_unavailable_try_again ||
           error.code() == std::errc::not_enough_memory;
}
