// The PNG reader on any bytes. A picture it reads must survive a round trip through the writer
// (pictures of up to a million pixels: compressing larger ones only makes the run slow).

#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "exchange/PictureFileError.h"
#include "exchange/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    try {
        picture = DecodePng(data, size, "fuzz.png");
    } catch (const PictureFileError&) {
        return 0;
    }
    CheckDecodedPicture(picture);
    if (picture.PixelCount() > (std::size_t(1) << 20))
        return 0;
    const std::vector<unsigned char> written = EncodePng(picture, "fuzz.png");
    if (!(DecodePng(written.data(), written.size(), "fuzz.png") == picture))
        std::abort();
    return 0;
}
