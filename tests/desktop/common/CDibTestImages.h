/*
 * Turns plain spec structs into picture data: a test fills a BmpSpec, TiffSpec or JpegSpec,
 * changes the fields it cares about and passes it to the matching builder. bmpBytes returns bytes
 * in memory, while writeTiff and writeJpeg create a file and return false if it cannot be opened.
 * Missing pixels become zeros in strip TIFFs and JPEGs, but a BMP gets just the rows supplied.
 * putLe and getLe work on little-endian fields, so finished bytes can also be patched.
 */
#pragma once
// Small images made by the tests themselves: BMP bytes laid out by hand, TIFF
// and JPEG files written through libtiff and libjpeg.

#include <cstdio>
// jpeglib.h needs FILE declared before it.
#include <jpeglib.h>
#include <tiffio.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dib_testing {

namespace fs = std::filesystem;

// Overwrites bytes that must already exist, since the string is not grown. The lowest byte goes
// first: 0x0436 in 2 bytes is stored as 0x36, 0x04.
inline void putLe(std::string& s, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline std::uint32_t getLe(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Starts at the highest byte, so each shift makes room for the next lower one. The unsigned
    // cast keeps a byte of 0x80 or more from sign-extending over the bits already gathered.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

struct BmpSpec {
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t bitCount = 8;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> colours;  // 0x00RRGGBB, written as blue, green, red, 0
    std::vector<std::uint8_t> rows;      // bottom-up, padded, as stored
};

// The file bytes: file header, info header (headerSize bytes), colour table, rows.
inline std::string bmpBytes(const BmpSpec& s) {
    const std::size_t tableAt = 14 + s.headerSize;
    // Four bytes per colour: a 40-byte header with 256 colours puts the table at 54 and the rows
    // at 54 + 1024 = 1078.
    const std::size_t dataAt = tableAt + 4 * s.colours.size();
    // The zero fill supplies the fields not written below, among them compression, image size and
    // the fourth byte of each colour.
    std::string b(dataAt + s.rows.size(), '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    putLe(b, 10, static_cast<std::uint32_t>(dataAt), 4);
    putLe(b, 14, s.headerSize, 4);
    putLe(b, 18, static_cast<std::uint32_t>(s.width), 4);
    putLe(b, 22, static_cast<std::uint32_t>(s.height), 4);
    putLe(b, 26, 1, 2);
    putLe(b, 28, s.bitCount, 2);
    putLe(b, 46, static_cast<std::uint32_t>(s.colours.size()), 4);
    for (std::size_t i = 0; i < s.colours.size(); ++i) {
        const std::uint32_t c = s.colours[i];
        b[tableAt + 4 * i] = static_cast<char>(c & 0xFF);
        b[tableAt + 4 * i + 1] = static_cast<char>((c >> 8) & 0xFF);
        b[tableAt + 4 * i + 2] = static_cast<char>((c >> 16) & 0xFF);
    }
    std::copy(s.rows.begin(), s.rows.end(), b.begin() + static_cast<std::ptrdiff_t>(dataAt));
    return b;
}

struct TiffSpec {
    std::uint32_t width = 4;
    std::uint32_t length = 4;
    std::uint16_t bitsPerSample = 8;
    std::uint16_t samples = 1;
    std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    std::uint32_t rowsPerStrip = 0;  // 0: one strip
    bool tiled = false;
    std::vector<std::uint16_t> red, green, blue;  // colour map of a palette image
    std::vector<std::uint8_t> pixels;             // top-down rows as the file stores them
};

inline bool writeTiff(const fs::path& path, const TiffSpec& s) {
    TIFF* t = TIFFOpen(path.c_str(), "w");
    if (!t) return false;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, s.width);
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, s.length);
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, s.bitsPerSample);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, s.samples);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, s.photometric);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    if (s.samples == 4) {
        const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    // libtiff takes the map length from the bits per sample set above, so each of the three
    // vectors must hold that many entries, 256 for 8 bits.
    if (!s.red.empty()) TIFFSetField(t, TIFFTAG_COLORMAP, s.red.data(), s.green.data(), s.blue.data());
    // Rounds the bits of a row up to whole bytes: 16 one-bit pixels take 2 bytes.
    const tmsize_t scanline = (static_cast<tmsize_t>(s.width) * s.bitsPerSample * s.samples + 7) / 8;
    std::vector<std::uint8_t> data = s.pixels;
    data.resize(static_cast<std::size_t>(scanline) * s.length);
    bool ok = true;
    if (s.tiled) {
        TIFFSetField(t, TIFFTAG_TILEWIDTH, 16u);
        TIFFSetField(t, TIFFTAG_TILELENGTH, 16u);
        // Only tile 0 is written, and blank, so a tiled spec ignores its pixels and is complete
        // only up to 16 x 16.
        std::vector<std::uint8_t> tile(static_cast<std::size_t>(TIFFTileSize(t)));
        ok = TIFFWriteEncodedTile(t, 0, tile.data(), static_cast<tmsize_t>(tile.size())) != -1;
    } else {
        const std::uint32_t rps = s.rowsPerStrip ? s.rowsPerStrip : s.length;
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rps);
        for (std::uint32_t row = 0, strip = 0; row < s.length; row += rps, ++strip) {
            // The last strip may be shorter: 40 rows in strips of 16 give 16, 16 and 8.
            const std::uint32_t rows = std::min(rps, s.length - row);
            ok = ok && TIFFWriteEncodedStrip(t, strip, data.data() + row * static_cast<std::size_t>(scanline),
                                             rows * scanline) != -1;
        }
    }
    TIFFClose(t);
    return ok;
}

struct JpegSpec {
    int width = 3;
    int height = 2;
    int components = 3;  // 1 grey, 3 colour, 4 CMYK
    int densityUnit = 0;
    int xDensity = 1;
    int yDensity = 1;
    bool progressive = false;
    std::vector<std::uint8_t> pixels;  // top-down rows of `components` samples
};

inline bool writeJpeg(const fs::path& path, const JpegSpec& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. Its standard handler ends the process on a fatal error, so such an error does
    // not come back as false.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(s.width);
    c.image_height = static_cast<JDIMENSION>(s.height);
    c.input_components = s.components;
    c.in_color_space = s.components == 1 ? JCS_GRAYSCALE : s.components == 3 ? JCS_RGB : JCS_CMYK;
    // Needs in_color_space, and resets quality, sampling and density, so the settings below must
    // come after it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    // Equal sampling factors keep the colour components at full resolution; otherwise neighbouring
    // pixels would share averaged colour.
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    c.density_unit = static_cast<UINT8>(s.densityUnit);
    c.X_density = static_cast<UINT16>(s.xDensity);
    c.Y_density = static_cast<UINT16>(s.yDensity);
    if (s.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<std::uint8_t> data = s.pixels;
    const std::size_t rowBytes = static_cast<std::size_t>(s.width * s.components);
    data.resize(rowBytes * static_cast<std::size_t>(s.height));
    // jpeg_write_scanlines advances next_scanline, which both picks the next row and ends the
    // loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = data.data() + c.next_scanline * rowBytes;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return true;
}

}  // namespace dib_testing
