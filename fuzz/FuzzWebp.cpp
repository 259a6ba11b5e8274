// The WebP reader on any bytes.

#include <cstdint>

#include "FuzzCheck.h"
#include "exchange/PictureFileError.h"
#include "exchange/WebpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // PictureFileError is the expected end for malformed bytes; any other exception escapes, and
    // libFuzzer reports it as a crash.
    try {
        CheckDecodedPicture(DecodeWebp(data, size, "fuzz.webp"));
    } catch (const PictureFileError&) {
    }
    return 0;
}
