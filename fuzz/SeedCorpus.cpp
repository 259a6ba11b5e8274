// Writes the fuzzers' seed corpus: small pictures in every variety that the readers know, made here
// with the program's own writers, giflib, libjpeg, libpng, libwebp and libheif, and by hand for the
// bitmap forms the program never writes and the EXIF blocks. Usage: fuzz_seeds FOLDER (makes
// FOLDER/bmp, FOLDER/gif, FOLDER/jpeg, FOLDER/png, FOLDER/webp and FOLDER/heif).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <libheif/heif.h>
#include <zlib.h>
#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "exchange/BmpCodec.h"
#include "exchange/GifCodec.h"
#include "exchange/JpegCodec.h"
#include "exchange/PngCodec.h"

namespace {

using Bytes = std::vector<unsigned char>;
// Set once in main before the first seed is made, since Save builds each path from it.
std::filesystem::path Root;

// The folder for `kind` is made on demand, so no caller prepares it. A file of the same name is
// replaced, so names within one kind must differ.
void Save(const char* kind, const std::string& name, const Bytes& bytes)
{
    std::filesystem::create_directories(Root / kind);
    std::ofstream out(Root / kind / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Picture Gradient(int width, int height)
{
    // The picture is asked for uninitialized, so the loops must set every pixel. The first two
    // samples stay below 255: at width 7 the last column gives 6 * 255 / 7 = 218.
    Picture picture = Picture::Uninitialized(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, PixelOf({std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height),
                                            std::uint8_t((x * y * 7) & 0xFF)}));
    return picture;
}

// Writes the low `size` bytes of v, least significant first: 0x07E0 in four bytes becomes E0 07 00
// 00. It overwrites and never grows the vector, so b must already reach at + size.
void Put(Bytes& b, std::size_t at, std::uint32_t v, int size)
{
    for (int i = 0; i < size; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// A bitmap with an info or OS/2 header of headerSize bytes (12 for the core header). `tables`
// follow the header (bit fields, palette); masks go inside headers of 52 bytes and more.
Bytes Bitmap(std::uint32_t headerSize, int width, int height, int bits, std::uint32_t compression,
             std::uint32_t colorsUsed, const Bytes& tables, const Bytes& pixels,
             std::vector<std::uint32_t> masks = {})
{
    // The file header takes the first 14 bytes, so a field at offset n of the info header lies at
    // 14 + n. Fields not written below stay zero.
    Bytes b(14 + headerSize);
    b[0] = 'B';
    b[1] = 'M';
    Put(b, 14, headerSize, 4);
    // The core header stores width and height in 16 bits each, which moves the later fields
    // forward: the bit count is at 24 here and at 28 in the longer headers.
    if (headerSize == 12) {
        Put(b, 18, std::uint32_t(width), 2);
        Put(b, 20, std::uint32_t(height), 2);
        Put(b, 22, 1, 2);
        Put(b, 24, std::uint32_t(bits), 2);
    } else {
        Put(b, 18, std::uint32_t(width), 4);
        // A negative height marks rows stored from the top down; the cast keeps its two's
        // complement form, so -4 is written as 0xFFFFFFFC.
        Put(b, 22, std::uint32_t(height), 4);
        Put(b, 26, 1, 2);
        Put(b, 28, std::uint32_t(bits), 2);
        // A field is written only when the header reaches that far: compression ends at byte 34 =
        // 14 + 20, colorsUsed at byte 50 = 14 + 36. The 16-byte OS/2 header gets neither, as Put
        // would run past the end of b.
        if (headerSize >= 20)
            Put(b, 30, compression, 4);
        if (headerSize >= 36)
            Put(b, 46, colorsUsed, 4);
        // The masks stop where the header does. A 52-byte header ends at byte 66 and takes three
        // (at 54, 58 and 62), 108 and 124 bytes also take a fourth, and 40 bytes take none, so
        // there the masks must come in `tables`.
        for (std::size_t i = 0; i < masks.size() && 54 + 4 * i + 4 <= 14 + headerSize; ++i)
            Put(b, 54 + 4 * i, masks[i], 4);
    }
    b.insert(b.end(), tables.begin(), tables.end());
    // Must run between the two inserts, when b ends where the pixels begin: a 40-byte header with
    // two four-byte colours gives 14 + 40 + 8 = 62. The file size below needs the pixels in place.
    Put(b, 10, std::uint32_t(b.size()), 4);
    b.insert(b.end(), pixels.begin(), pixels.end());
    Put(b, 2, std::uint32_t(b.size()), 4);
    return b;
}

Bytes Palette(int entries, int entrySize)
{
    Bytes p;
    for (int i = 0; i < entries; ++i) {
        // Samples wrap at 256: entry 24 has 255 - 264 = -9 as its second byte, stored as 247.
        p.insert(p.end(), {std::uint8_t(i * 37), std::uint8_t(255 - i * 11), std::uint8_t(i * 5)});
        if (entrySize == 4)
            p.push_back(0);
    }
    return p;
}

Bytes Rows(int width, int height, int bits)
{
    // Bitmap rows are padded to whole groups of 32 bits: 9 pixels of 4 bits are 36 bits, (36 + 31)
    // / 32 = 2 groups, so 8 bytes.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    Bytes pixels(std::size_t(rowBytes * height));
    // The bytes run 3, 32, 61 and so on, wrapping at 256, and the padding at the end of a row is
    // filled the same way.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t(i * 29 + 3);
    return pixels;
}

Bytes Words(std::initializer_list<std::uint32_t> words)
{
    Bytes b(words.size() * 4);
    std::size_t at = 0;
    for (std::uint32_t w : words) {
        Put(b, at, w, 4);
        at += 4;
    }
    return b;
}

void BitmapSeeds()
{
    const Picture picture = Gradient(7, 5);
    Save("bmp", "rgb24.bmp", EncodeBmp(picture, 24, "seed"));
    Save("bmp", "rgb32.bmp", EncodeBmp(picture, 32, "seed"));
    // 1 << bits colours give every index in Rows an entry. Nine pixels do not fill whole bytes at
    // 1, 2 or 4 bits, so the row's last used byte is a partial one.
    for (int bits : {1, 2, 4, 8})
        Save("bmp", "pal" + std::to_string(bits) + ".bmp",
             Bitmap(40, 9, 3, bits, 0, 0, Palette(1 << bits, 4), Rows(9, 3, bits)));
    // Five colours are declared and stored, yet the second byte from Rows is 32, so the picture
    // holds indexes beyond its palette.
    Save("bmp", "pal8short.bmp", Bitmap(40, 9, 3, 8, 0, 5, Palette(5, 4), Rows(9, 3, 8)));
    Save("bmp", "pal8core.bmp", Bitmap(12, 9, 3, 8, 0, 0, Palette(256, 3), Rows(9, 3, 8)));
    Save("bmp", "pal4os2v2.bmp", Bitmap(16, 9, 3, 4, 0, 0, Palette(16, 4), Rows(9, 3, 4)));
    Save("bmp", "pal8os2v2.bmp", Bitmap(64, 9, 3, 8, 0, 0, Palette(256, 4), Rows(9, 3, 8)));
    // Bitmap gets the height with its sign, Rows without it, because Rows sizes its buffer from
    // the number.
    Save("bmp", "topdown.bmp", Bitmap(40, 6, -4, 24, 0, 0, {}, Rows(6, 4, 24)));
    Save("bmp", "rgb16.bmp", Bitmap(40, 6, 4, 16, 0, 0, {}, Rows(6, 4, 16)));
    // Behind a 40-byte header the masks are a table of their own; the seeds with longer headers
    // pass them as the last argument instead.
    Save("bmp", "rgb16-565.bmp", Bitmap(40, 6, 4, 16, 3, 0, Words({0xF800, 0x07E0, 0x001F}), Rows(6, 4, 16)));
    // Ten bits for each colour, with the top two bits unused, so samples are wider than a byte and
    // cross byte borders.
    Save("bmp", "rgb32bf.bmp",
         Bitmap(40, 6, 4, 32, 3, 0, Words({0x000003FF, 0x000FFC00, 0x3FF00000}), Rows(6, 4, 32)));
    Save("bmp", "rgba32abf.bmp",
         Bitmap(40, 6, 4, 32, 6, 0, Words({0xFF0000, 0xFF00, 0xFF, 0xFF000000}), Rows(6, 4, 32)));
    // The three colour masks start at the second byte because the fourth mask, 0xFF, claims the
    // lowest one.
    Save("bmp", "rgb32v5.bmp", Bitmap(124, 6, 4, 32, 3, 0, {}, Rows(6, 4, 32), {0xFF00, 0xFF0000, 0xFF000000, 0xFF}));
    Save("bmp", "rgb16v4.bmp", Bitmap(108, 6, 4, 16, 3, 0, {}, Rows(6, 4, 16), {0x0F00, 0x00F0, 0x000F, 0xF000}));
    Save("bmp", "rgb32h52.bmp", Bitmap(52, 6, 4, 32, 3, 0, {}, Rows(6, 4, 32), {0xFF0000, 0xFF00, 0xFF}));
    // Pixels of 24 bits need no palette, but three colours still lie before them, so the pixels
    // start at 14 + 124 + 12 = 150 and not right behind the header.
    Save("bmp", "rgb24v5pal.bmp", Bitmap(124, 6, 4, 24, 0, 3, Palette(3, 4), Rows(6, 4, 24)));
    // Run-length codes: runs, a literal (padded), a move, ends of row and the end of the picture.
    Save("bmp", "rle8.bmp",
         Bitmap(40, 8, 4, 8, 1, 4, Palette(4, 4), {3, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 2, 1, 6, 2, 0, 0, 2, 3, 0, 1}));
    // The run 5, 0x12 alternates its two nibbles (1, 2, 1, 2, 1) and the literal of three takes 3,
    // 1, 2 from two bytes, an even count that needs no padding. Together they fill the row of
    // eight.
    Save("bmp", "rle4.bmp",
         Bitmap(40, 8, 4, 4, 2, 4, Palette(4, 4), {5, 0x12, 0, 3, 0x31, 0x20, 0, 0, 8, 0x33, 0, 0, 0, 2, 1, 1, 0, 1}));
    // Each run carries three bytes of colour. The first row is a run of two and a literal of three
    // pixels, whose nine bytes are padded to ten; the second is one run of five.
    Save("bmp", "rle24.bmp",
         Bitmap(64, 5, 2, 24, 4, 0, {}, {2, 10, 20, 30, 0, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 5, 200, 100, 50, 0, 1}));
}

int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    // giflib compares this count with the length it asked for and takes a smaller one as a failed
    // write.
    return length;
}

// `transparent` is a palette index, or -1 for none. Nothing ties the frame's rectangle to the
// screen size, so a frame may be smaller than the screen or reach past it.
struct GifFrame {
    int left, top, width, height;
    bool interlace;
    int transparent;
    bool localColours;
};

Bytes MakeGif(int width, int height, const std::vector<GifFrame>& frames, bool comment)
{
    Bytes bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
    // True selects GIF89a, the version that has the comment and graphics control extensions
    // written below.
    EGifSetGifVersion(gif, true);
    // giflib makes colour maps only with a power of two entries, so a change of the 8 must keep to
    // that, and the % 8 of the pixels must follow it.
    ColorMapObject* map = GifMakeMapObject(8, nullptr);
    for (int i = 0; i < 8; ++i)
        map->Colors[i] = {std::uint8_t(i * 30), std::uint8_t(255 - i * 30), std::uint8_t(i * 9)};
    EGifPutScreenDesc(gif, width, height, 3, 0, map);
    if (comment)
        EGifPutComment(gif, "seed");
    for (const GifFrame& f : frames) {
        // A control block applies to the image after it, so it must be written before that image's
        // description. The delay counts hundredths of a second: 10 is a tenth.
        if (f.transparent >= 0) {
            GraphicsControlBlock control{};
            control.TransparentColor = f.transparent;
            control.DelayTime = 10;
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
        }
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, f.interlace, f.localColours ? map : nullptr);
        std::vector<GifPixelType> line(std::size_t(f.width));
        for (int y = 0; y < f.height; ++y) {
            // Keeps every index inside the map of eight: row 1 of a six-pixel frame is 3, 4, 5, 6,
            // 7, 0.
            for (int x = 0; x < f.width; ++x)
                line[std::size_t(x)] = GifPixelType((x + 3 * y) % 8);
            EGifPutLine(gif, line.data(), f.width);
        }
    }
    // Closing writes the trailer through AppendBytes and frees gif, so `bytes` is complete only
    // after this. The map was made here and is freed here, after its last use.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

void GifSeeds()
{
    Save("gif", "few-colours.gif", EncodeGif(Gradient(8, 4), "seed"));
    // Each of the 24 * 16 = 384 pixels has its own colour, more than the 256 a GIF palette can
    // hold; the 8 by 4 picture above has 32 and fits.
    Save("gif", "many-colours.gif", EncodeGif(Gradient(24, 16), "seed"));
    Save("gif", "interlaced.gif", MakeGif(6, 11, {{0, 0, 6, 11, true, -1, false}}, false));
    // The first frame covers the screen and has a clear index; the second is a 3 by 3 patch at (1,
    // 1) with its own palette.
    Save("gif", "animated.gif", MakeGif(6, 5, {{0, 0, 6, 5, false, 2, false}, {1, 1, 3, 3, false, -1, true}}, true));
    Save("gif", "small-frame.gif", MakeGif(10, 8, {{3, 2, 4, 4, false, 1, true}}, false));
    // The frame spans columns 2 to 6 of a screen four wide, so a reader has to clip it.
    Save("gif", "wide-frame.gif", MakeGif(4, 4, {{2, 1, 5, 3, true, -1, false}}, true));
}

// The defaults describe a plain colour JPEG, so a variant names only what differs. Designated
// initializers must follow the order of these fields.
struct JpegSettings {
    const char* name;
    J_COLOR_SPACE input = JCS_RGB;
    J_COLOR_SPACE stored = JCS_YCbCr;
    bool progressive = false;
    bool arithmetic = false;
    bool fullColour = false;  // no halving of the colour resolution
    int quality = 90;
    unsigned restart = 0;
};

Bytes MakeJpeg(const JpegSettings& s, int width, int height)
{
    // Must match the input colour space, as it sizes both the sample rows and what libjpeg reads
    // from each.
    const int components = s.input == JCS_CMYK ? 4 : s.input == JCS_GRAYSCALE ? 1 : 3;
    Bytes samples(std::size_t(width * height * components));
    // The second term is the row number times 40, so rows differ: at width 17 with three
    // components, sample 51 opens row 1 and gives (663 ^ 40) & 0xFF = 191.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::uint8_t((i * 13) ^ (i / std::size_t(width * components) * 40));
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The standard handler prints the message and exits the process on an error, so no call below
    // checks for failure.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the memory with malloc and may replace it as it grows;
    // pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components;
    info.in_color_space = s.input;
    // The order counts: the defaults depend on in_color_space, and jpeg_set_colorspace resets the
    // sampling factors, so the loop that sets them to 1 has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, s.stored);
    jpeg_set_quality(&info, s.quality, TRUE);
    if (s.fullColour)
        for (int c = 0; c < info.num_components; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.arith_code = s.arithmetic;
    // Counted in coded blocks (MCUs): 1 puts a restart point after every one, 0 means none.
    info.restart_interval = s.restart;
    // The scan script is built from the components and the stored colour space, so both must be
    // settled by now.
    if (s.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = samples.data() + std::size_t(info.next_scanline) * std::size_t(width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The copy comes before the free; jpeg_destroy_compress does not release the buffer, which
    // belongs to the caller.
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// TIFF data whose first directory holds the orientation 6 and a second entry.
const Bytes& ExifBlock()
{
    // Little-endian TIFF of 38 bytes: the directory starts at offset 8 with a count of 2, then two
    // entries of 12 bytes and a zero for no further directory. The text "cam" with its end fits
    // the four value bytes, so no offset is needed.
    static const Bytes block = {'I', 'I', 42, 0, 8, 0, 0, 0, 2, 0,        //
                                0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0,  // orientation
                                0x0F, 0x01, 2, 0, 4, 0, 0, 0, 'c', 'a', 'm', 0, 0, 0, 0, 0};
    return block;
}

void JpegSeeds()
{
    const Picture picture = Gradient(24, 16);
    Save("jpeg", "progressive.jpg", EncodeJpeg(picture, JpegScan::Progressive, "seed"));
    Save("jpeg", "sequential.jpg", EncodeJpeg(picture, JpegScan::Sequential, "seed"));
    const JpegSettings variants[] = {
        {.name = "grey.jpg", .input = JCS_GRAYSCALE, .stored = JCS_GRAYSCALE},
        {.name = "grey-progressive.jpg", .input = JCS_GRAYSCALE, .stored = JCS_GRAYSCALE, .progressive = true},
        {.name = "rgb-stored.jpg", .stored = JCS_RGB},
        {.name = "full-colour.jpg", .fullColour = true},
        {.name = "arithmetic.jpg", .arithmetic = true},
        {.name = "arithmetic-progressive.jpg", .progressive = true, .arithmetic = true},
        {.name = "restarts.jpg", .restart = 1},
        {.name = "low-quality.jpg", .quality = 20},
        {.name = "cmyk.jpg", .input = JCS_CMYK, .stored = JCS_CMYK},
        {.name = "ycck-progressive.jpg", .input = JCS_CMYK, .stored = JCS_YCCK, .progressive = true},
    };
    // 17 by 11 is no multiple of 8 or 16, so every variant has partly filled blocks at the right
    // and bottom edges.
    for (const JpegSettings& s : variants)
        Save("jpeg", s.name, MakeJpeg(s, 17, 11));
    // A photograph to be turned a quarter: an EXIF block behind the start marker.
    Bytes turned = EncodeJpeg(picture, JpegScan::Sequential, "seed");
    // The length counts its own two bytes, the six of the Exif mark and the block: 2 + 6 + 38 =
    // 46, but not the marker. Its high byte is fixed at 0, so the block may not exceed 247 bytes.
    Bytes segment = {0xFF, 0xE1, 0, std::uint8_t(2 + 6 + ExifBlock().size()), 'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), ExifBlock().begin(), ExifBlock().end());
    turned.insert(turned.begin() + 2, segment.begin(), segment.end());
    Save("jpeg", "orientation.jpg", turned);
}

void AppendPngBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

struct PngForm {
    const char* name;
    int colourType;
    int depth;
    bool interlace = false;
    bool transparent = false;  // a tRNS chunk: palette alphas, or one clear grey or colour
};

Bytes MakePng(const PngForm& f, int width, int height)
{
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng's default flush takes the I/O pointer for a FILE, and here it points to a vector, so
    // an empty flush is given.
    png_set_write_fn(png, &bytes, AppendPngBytes, [](png_structp) {});
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), f.depth, f.colourType,
                 f.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Capped at 8 bits, because a PNG palette has at most 256 entries and depth 16 would ask for
    // 65536.
    const int entries = 1 << std::min(f.depth, 8);
    std::vector<png_color> palette(std::size_t(entries), png_color{});
    // Written with static_cast because std::size_t(entries) in its place would make this line
    // declare a function.
    std::vector<png_byte> alphas(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        palette[std::size_t(i)] = {png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)};
        // Spreads the alphas over the whole range: four entries give 0, 85, 170 and 255.
        alphas[std::size_t(i)] = png_byte(i * 255 / std::max(1, entries - 1));
    }
    if (f.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), entries);
    if (f.transparent) {
        png_color_16 clear{};
        clear.gray = clear.red = clear.blue = 1;
        // A palette takes one alpha per entry from the list; grey and RGB pictures take the single
        // colour in `clear`, with a count of 0.
        png_set_tRNS(png, info, alphas.data(), f.colourType == PNG_COLOR_TYPE_PALETTE ? entries : 0, &clear);
    }
    png_set_gAMA(png, info, 0.45455);
    png_text comment{};
    // Compressed text makes a reader of this chunk inflate it, apart from the picture data.
    comment.compression = PNG_TEXT_COMPRESSION_zTXt;
    comment.key = const_cast<png_charp>("Comment");
    comment.text = const_cast<png_charp>("a seed for the fuzzer");
    png_set_text(png, info, &comment, 1);
    // Writes the chunks that go before the pixels, so whatever is set on `info` for them must be
    // set above.
    png_write_info(png, info);
    const int channels = f.colourType == PNG_COLOR_TYPE_RGB_ALPHA ? 4
                         : f.colourType == PNG_COLOR_TYPE_RGB     ? 3
                         : f.colourType == PNG_COLOR_TYPE_GA      ? 2
                                                                  : 1;
    // Rounds up to whole bytes: 11 pixels of 1 bit need (11 + 7) / 8 = 2, and 11 of RGB at 16 bits
    // need 66.
    const std::size_t rowBytes = (std::size_t(width) * std::size_t(channels * f.depth) + 7) / 8;
    std::vector<Bytes> rows(static_cast<std::size_t>(height), Bytes(rowBytes));
    std::vector<png_bytep> pointers;
    // `rows` already has its full size, so the pointers collected here stay valid until the
    // picture is written.
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t i = 0; i < rowBytes; ++i)
            rows[y][i] = std::uint8_t(i * 29 + y * 71 + 3);
        pointers.push_back(rows[y].data());
    }
    // Takes full rows even for an interlaced picture and makes the Adam7 passes itself.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void PngSeeds()
{
    Save("png", "ours.png", EncodePng(Gradient(24, 16), "seed"));
    const PngForm forms[] = {
        {"grey1.png", PNG_COLOR_TYPE_GRAY, 1},
        {"grey2-interlaced.png", PNG_COLOR_TYPE_GRAY, 2, true},
        {"grey4-clear.png", PNG_COLOR_TYPE_GRAY, 4, false, true},
        {"grey8.png", PNG_COLOR_TYPE_GRAY, 8},
        {"grey16-clear.png", PNG_COLOR_TYPE_GRAY, 16, true, true},
        {"palette1.png", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette2-alphas.png", PNG_COLOR_TYPE_PALETTE, 2, false, true},
        {"palette4-interlaced.png", PNG_COLOR_TYPE_PALETTE, 4, true},
        {"palette8-alphas.png", PNG_COLOR_TYPE_PALETTE, 8, true, true},
        {"rgb8-clear.png", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgb16-interlaced.png", PNG_COLOR_TYPE_RGB, 16, true},
        {"grey-alpha8.png", PNG_COLOR_TYPE_GA, 8},
        {"grey-alpha16.png", PNG_COLOR_TYPE_GA, 16, true},
        {"rgba8-interlaced.png", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"rgba16.png", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    };
    // Eleven pixels leave a partial last byte at depths 1, 2 and 4, and neither side is a multiple
    // of Adam7's eight.
    for (const PngForm& f : forms)
        Save("png", f.name, MakePng(f, 11, 9));
    // The same EXIF block in an eXIf chunk after the header.
    Bytes turned = EncodePng(Gradient(12, 7), "seed");
    // A PNG chunk is a big-endian length, a type, the data and a checksum. The length counts the
    // data alone, 38 here, and only its low byte is filled, so the block must stay under 256
    // bytes.
    Bytes chunk = {0, 0, 0, std::uint8_t(ExifBlock().size()), 'e', 'X', 'I', 'f'};
    chunk.insert(chunk.end(), ExifBlock().begin(), ExifBlock().end());
    // The checksum covers type and data but not the length, hence the skip of four bytes; it is
    // then appended highest byte first.
    const uLong crc = crc32(0, chunk.data() + 4, uInt(chunk.size() - 4));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk.push_back(std::uint8_t(crc >> shift));
    // 33 is the 8-byte signature plus the header chunk: 4 for the length, 4 for the type, 13 of
    // data and 4 for the checksum.
    turned.insert(turned.begin() + 33, chunk.begin(), chunk.end());
    Save("png", "orientation.png", turned);
}

// Blue, green, red and alpha samples of a gradient whose alpha falls to the right.
Bytes Bgra(int width, int height)
{
    // At width 13 the alpha goes from 255 down to 255 - 3060 / 13 = 20, so no pixel is fully
    // clear.
    Bytes samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            samples.insert(samples.end(), {std::uint8_t(x * 20), std::uint8_t(y * 30), std::uint8_t(200 - x * 10),
                                           std::uint8_t(255 - x * 255 / width)});
    return samples;
}

void WebpSeeds()
{
    const int width = 13;
    const int height = 7;
    const Bytes samples = Bgra(width, height);
    // Copies the encoder's buffer and then frees it. Each encode call below puts a new buffer in
    // `output`, so the previous one has to pass through here first.
    auto save = [](const char* name, std::uint8_t* output, std::size_t size) {
        Save("webp", name, Bytes(output, output + size));
        WebPFree(output);
    };
    std::uint8_t* output = nullptr;
    std::size_t size = WebPEncodeBGRA(samples.data(), width, height, width * 4, 80, &output);
    save("lossy-alpha.webp", output, size);
    size = WebPEncodeLosslessBGRA(samples.data(), width, height, width * 4, &output);
    save("lossless-alpha.webp", output, size);
    Bytes opaque = samples;
    // Alpha is the fourth byte of each pixel, so the loop starts at 3 and steps by 4.
    for (std::size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    size = WebPEncodeBGRA(opaque.data(), width, height, width * 4, 60, &output);
    save("lossy.webp", output, size);
    size = WebPEncodeLosslessBGRA(opaque.data(), width, height, width * 4, &output);
    save("lossless.webp", output, size);

    // An animation of two frames.
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* animation = WebPAnimEncoderNew(width, height, &options);
    WebPConfig config;
    WebPConfigInit(&config);
    WebPPicture frame;
    WebPPictureInit(&frame);
    // The frame must have the size given to WebPAnimEncoderNew, and use_argb has to be set before
    // the import, which fills the ARGB or the YUV planes according to it.
    frame.width = width;
    frame.height = height;
    frame.use_argb = 1;
    WebPPictureImportBGRA(&frame, samples.data(), width * 4);
    WebPAnimEncoderAdd(animation, &frame, 0, &config);
    WebPPictureImportBGRA(&frame, opaque.data(), width * 4);
    WebPAnimEncoderAdd(animation, &frame, 100, &config);
    // Times are in milliseconds. The null frame adds no picture but ends the last one: the frames
    // start at 0 and 100, so each lasts 100.
    WebPAnimEncoderAdd(animation, nullptr, 200, nullptr);
    WebPData assembled;
    WebPDataInit(&assembled);
    WebPAnimEncoderAssemble(animation, &assembled);
    Save("webp", "animation.webp", Bytes(assembled.bytes, assembled.bytes + assembled.size));
    WebPDataClear(&assembled);
    WebPPictureFree(&frame);
    WebPAnimEncoderDelete(animation);
}

heif_error AppendHeifBytes(heif_context*, const void* data, std::size_t size, void* userdata)
{
    auto* out = static_cast<Bytes*>(userdata);
    out->insert(out->end(), static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// A small HEIF file coded with HEVC or AV1, with or without alpha, in sRGB or Display P3.
void HeifSeed(heif_compression_format format, const char* name, bool alpha, bool displayP3)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    // An encoder may be absent from the installed libheif. That seed is then skipped with a
    // message and the others are still made; only the context exists to be freed here.
    if (heif_context_get_encoder_for_format(context, format, &encoder).code != heif_error_Ok) {
        std::fprintf(stderr, "no encoder for %s\n", name);
        heif_context_free(context);
        return;
    }
    heif_encoder_set_lossy_quality(encoder, 60);
    const int width = 24;
    const int height = 16;
    heif_image* image = nullptr;
    heif_image_create(width, height, heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                      &image);
    heif_image_add_plane(image, heif_channel_interleaved, width, height, 8);
    int stride = 0;
    std::uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // libheif chooses the stride, which may exceed width * channels, so rows are reached
            // through it.
            std::uint8_t* p = plane + y * stride + x * channels;
            p[0] = std::uint8_t(x * 10);
            p[1] = std::uint8_t(y * 15);
            p[2] = std::uint8_t(200 - x * 5);
            if (alpha)
                p[3] = std::uint8_t(255 - x * 10);
        }
    // The profile has to be on the image before the encoding below to be stored with it.
    if (displayP3) {
        heif_color_profile_nclx* nclx = heif_nclx_color_profile_alloc();
        heif_nclx_color_profile_set_color_primaries(nclx, 12);
        heif_nclx_color_profile_set_transfer_characteristics(nclx, 13);
        heif_image_set_nclx_color_profile(image, nclx);
        heif_nclx_color_profile_free(nclx);
    }
    heif_context_encode_image(context, image, encoder, nullptr, nullptr);
    Bytes bytes;
    heif_writer writer{1, AppendHeifBytes};
    // `bytes` reaches AppendHeifBytes as its userdata, and the file is complete when this returns.
    heif_context_write(context, &writer, &bytes);
    Save("heif", name, bytes);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

void HeifSeeds()
{
    HeifSeed(heif_compression_HEVC, "hevc.heic", false, false);
    HeifSeed(heif_compression_HEVC, "hevc-alpha-p3.heic", true, true);
    HeifSeed(heif_compression_AV1, "av1.avif", false, true);
}

}  // namespace

// The HEVC encoder keeps a few buffers for the whole run: its own, not this program's.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its exact C name and reads one pattern per line; leaks
    // whose stack passes through a matching library are not reported.
    return "leak:libx265.so\n";
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    Root = argv[1];
    BitmapSeeds();
    GifSeeds();
    JpegSeeds();
    PngSeeds();
    WebpSeeds();
    HeifSeeds();
    return 0;
}
