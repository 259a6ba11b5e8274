#pragma once
// HEIC and AVIF are read by the module jigsaw-heif.so (HeifCodec and libheif), loaded at the first
// such picture (ProgramModules.h).

#include <cstddef>
#include <string>
#include <vector>

#include "picture/Picture.h"

using PictureDecoder = Picture (*)(const unsigned char* data, std::size_t size, const std::string& name);

using ThumbnailDecoder = Picture (*)(const unsigned char* data, std::size_t size, const std::string& name,
                                     int leastSide);

// What the module offers: DecodeHeif, DecodeAvif and DecodeHeifThumbnail (HeifCodec.h).
struct HeifDecoders {
    PictureDecoder heif;
    PictureDecoder avif;
    ThumbnailDecoder thumbnail;
};

// The module's entry, which hands out its decoders.
inline const char* const HeifModuleFile = "jigsaw-heif.so";
inline const char* const HeifModuleEntry = "JigsawHeifDecoders";

// The decoders of the module, from the first of `folders` that holds it. Raises PictureFileError
// naming the picture file `name` and the missing module when none does.
HeifDecoders LoadHeifDecoders(const std::string& name, const std::vector<std::string>& folders);
