// The JPEG reader on any bytes.

#include <cstdint>

#include "FuzzCheck.h"
#include "exchange/JpegCodec.h"
#include "exchange/PictureFileError.h"

// Decodes the input once; a PictureFileError still returns 0, so libFuzzer may keep refused inputs
// in its corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        CheckDecodedPicture(DecodeJpeg(data, size, "fuzz.jpg"));
    } catch (const PictureFileError&) {
    }
    return 0;
}
