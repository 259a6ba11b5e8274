// The entry of the module jigsaw-heif.so: the HEIF and AVIF decoders and the thumbnails' reader.
#include "HeifCodec.h"
#include "HeifModule.h"

extern "C" __attribute__((visibility("default"))) const HeifDecoders* JigsawHeifDecoders()
{
    static const HeifDecoders decoders{DecodeHeif, DecodeAvif, DecodeHeifThumbnail};
    return &decoders;
}
