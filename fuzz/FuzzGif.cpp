// The GIF reader on any bytes.

#include <cstdint>

#include "FuzzCheck.h"
#include "exchange/GifCodec.h"
#include "exchange/PictureFileError.h"

// Decodes the input once and passes on PictureFileError or fully opaque pixels; any other
// exception escapes and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        CheckDecodedPicture(DecodeGif(data, size, "fuzz.gif"));
    } catch (const PictureFileError&) {
    }
    return 0;
}
