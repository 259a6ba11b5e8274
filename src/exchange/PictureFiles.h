#pragma once
// Picture files by the kind of their name: Windows bitmap, GIF, JPEG, PNG, and WebP, HEIC and AVIF
// (read only). Every reader hands back the picture upright and in sRGB. The
// kind is decided by the name alone, never by the content; a file whose content does not match its
// name is refused by the reader of its kind.

#include <cstddef>
#include <string>
#include <vector>

#include "JpegCodec.h"
#include "picture/Picture.h"

enum PictureFileKindCode : int {
    PictureFileOther = 0,
    PictureFileBitmap = 1,
    PictureFileGif = 2,
    PictureFileJpg = 3,
    PictureFileJpeg = 4,
    PictureFileNoExtension = 5,
    PictureFilePng = 6,
    PictureFileWebp = 7,
    PictureFileHeic = 8,
    PictureFileHeif = 9,
    PictureFileAvif = 10,
    PictureFileTemporary = 100,
};

// The kind of a file name. The upper-cased name (letters a to z only) is searched for ".BMP", ".GIF",
// ".JPG", ".JPEG", "TMP", ".PNG", ".WEBP", ".HEIC", ".HEIF" and ".AVIF"; the first of these whose
// first occurrence ends the name
// gives the kind. A name without any "." is PictureFileNoExtension, every other name
// PictureFileOther. Looks at the name only.
int PictureFileKind(const std::string& name);

// Whether LoadPictureFromFile reads a file of this kind (temporary files only where the caller
// allows them); for every other kind it hands back an empty picture.
bool IsReadablePictureKind(int kind, bool temporaryAllowed);

// The one sentence that refuses a name of no readable kind: it names the file and the kinds this
// program reads. The board, the picture editor and the command line all use it.
std::string UnreadableKindSentence(const std::string& name);

struct LoadedPicture {
    int kind = PictureFileOther;  // PictureFileKind of the name
    Picture picture;              // empty when the name is of no readable kind
};

// Reads a picture by the kind of its name: bitmaps, GIF (first frame), JPEG, PNG, WebP (first frame),
// HEIC and AVIF (the primary picture); transparent pixels are laid on white, the EXIF orientation or
// HEIF transform is applied and a colour profile converted to sRGB. Memory that runs out is told as
// "not enough memory", never as a fault of the file. A temporary file (kind 100) is read as a bitmap when
// temporaryAllowed, and is otherwise left unread like every other kind: the picture is then empty and
// the file is not touched.
// Throws PictureFileError when the file cannot be read or is not a picture of its kind.
LoadedPicture LoadPictureFromFile(const std::string& name, bool temporaryAllowed);

// Writes the picture in the format of its name's kind: a 24-bit bitmap, a one-frame GIF of at most
// 256 colours, a progressive JPEG of quality 100, or an 8-bit colour PNG that keeps every pixel.
// Returns false, writing nothing, for any other kind (WebP included). Throws PictureFileError when
// the file cannot be written; the file that was there is then left as it was.
bool WritePictureFile(const Picture& picture, const std::string& name);

// The single writers, for commands that choose the format themselves.
void WriteBitmapFile(const Picture& picture, const std::string& name, int bitsPerPixel);  // 24 or 32
void WriteGifFile(const Picture& picture, const std::string& name);
void WriteJpegFile(const Picture& picture, const std::string& name, JpegScan scan);
void WritePngFile(const Picture& picture, const std::string& name);

// The whole content of a file. Throws PictureFileError when it cannot be read or is larger than any
// picture file this program could use.
std::vector<unsigned char> ReadWholeFile(const std::string& name);

// Writes the bytes under the name: first to a new file beside it, which then replaces the old file
// in one step, so that a failed write never destroys what was there. A name that is not a regular
// file (a device such as /dev/null) is written in place. Throws PictureFileError on failure, after
// removing the unfinished file.
void ReplaceFileContents(const std::string& name, const unsigned char* data, std::size_t size);
