// The HEIF reader (HEIC and AVIF files) on any bytes.

#include <cstdint>

#include "FuzzCheck.h"
#include "exchange/HeifCodec.h"
#include "exchange/PictureFileError.h"

// dav1d, the AV1 decoder under libheif, leaves a few bytes unfreed on some damaged files: a fault
// of that library, not of this program, and no danger to it. Every other leak still counts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdav1d.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        CheckDecodedPicture(DecodeHeif(data, size, "fuzz.heic"));
    } catch (const PictureFileError&) {
    }
    return 0;
}
