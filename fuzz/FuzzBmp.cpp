// The bitmap reader on any bytes. A picture it reads must survive a round trip through the writer.

#include <cstdint>
#include <cstdlib>

#include "FuzzCheck.h"
#include "exchange/BmpCodec.h"
#include "exchange/PictureFileError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Picture picture;
    try {
        picture = DecodeBmp(data, size, "fuzz.bmp");
    } catch (const PictureFileError&) {
        return 0;
    }
    CheckDecodedPicture(picture);
    const std::vector<unsigned char> written = EncodeBmp(picture, 24, "fuzz.bmp");
    if (!(DecodeBmp(written.data(), written.size(), "fuzz.bmp") == picture))
        std::abort();
    return 0;
}
