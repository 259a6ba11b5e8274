#include "CodecLimits.h"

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
    if (pixels / maxPixelsPerByte > std::int64_t(compressedBytes))
        throw PictureFileError("The picture \"" + name + "\" cannot be read: it claims " + std::to_string(width) +
                               " x " + std::to_string(height) + " pixels, far more than its " +
                               std::to_string(compressedBytes) + " bytes of data can hold.");
}

PictureFileError NotEnoughMemory(const std::string& name)
{
    return PictureFileError("The picture \"" + name + "\" cannot be read: there is not enough memory.");
}
