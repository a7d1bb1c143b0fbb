// The TIFF loader of CDib: 8-bit grey or palette images and 24-bit RGB images in
// strips, converted row by row into the bottom-up rows. Other layouts (16-bit
// samples, alpha, 1- or 4-bit, tiles, separate planes) are refused.

#include <tiffio.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "desktop/common/CDib.h"

namespace {

struct TiffCloser {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffFile = std::unique_ptr<TIFF, TiffCloser>;

constexpr std::int32_t kPixelsPerMetre = 2834;

struct TiffLayout {
    std::uint32_t width = 0;
    std::uint32_t length = 0;
    std::uint32_t rowsPerStrip = 0;
    std::uint16_t photometric = 0;
    std::uint64_t scanline = 0;
    std::uint32_t bytesPerPixel = 0;
};

std::optional<TiffLayout> cDibTiffReadLayout(TIFF* tif) {
    TiffLayout t;
    std::uint16_t bitsPerSample = 0, samples = 0, planar = PLANARCONFIG_CONTIG;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.length) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &t.photometric))
        return std::nullopt;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    // Without the tag the whole image is one strip.
    if (!TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &t.rowsPerStrip)) t.rowsPerStrip = t.length;
    if (t.width == 0 || t.length == 0 || t.rowsPerStrip == 0 || TIFFIsTiled(tif)) return std::nullopt;
    if (t.width > static_cast<std::uint32_t>(INT32_MAX) || t.length > static_cast<std::uint32_t>(INT32_MAX))
        return std::nullopt;

    t.scanline = TIFFScanlineSize64(tif);
    t.bytesPerPixel = static_cast<std::uint32_t>(t.scanline / t.width);
    const bool grey = t.bytesPerPixel == 1 && samples == 1 &&
                      (t.photometric == PHOTOMETRIC_MINISWHITE || t.photometric == PHOTOMETRIC_MINISBLACK ||
                       t.photometric == PHOTOMETRIC_PALETTE);
    const bool rgb = t.bytesPerPixel == 3 && samples == 3 && t.photometric == PHOTOMETRIC_RGB &&
                     planar == PLANARCONFIG_CONTIG;
    if (bitsPerSample != 8 || !(grey || rgb) || t.scanline != std::uint64_t{t.width} * t.bytesPerPixel)
        return std::nullopt;
    if (CDib::strideFor(t.width, 8 * static_cast<int>(t.bytesPerPixel)) * t.length > CDib::kMaxImageBytes)
        return std::nullopt;
    return t;
}

// The first strip lies in the file and, uncompressed, holds its rows: a row
// buffer is made only for a file that can fill it.
bool firstStripInFile(TIFF* tif, const TiffLayout& t, std::uintmax_t fileSize) {
    int err = 0;
    const std::uint64_t offset = TIFFGetStrileOffsetWithErr(tif, 0, &err);
    const std::uint64_t bytes = err ? 0 : TIFFGetStrileByteCountWithErr(tif, 0, &err);
    if (err || bytes == 0 || offset > fileSize || bytes > fileSize - offset) return false;
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    const std::uint64_t rows = std::min(t.rowsPerStrip, t.length);
    return compression != COMPRESSION_NONE || bytes / t.scanline >= rows;
}

// Colour map values above 255 mark a 16-bit map.
bool fillFromColourMap(TIFF* tif, std::span<RgbQuad> table) {
    std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) || !red || !green || !blue) return false;
    const std::size_t n = table.size();
    const bool wide = std::any_of(red, red + n, [](std::uint16_t v) { return v > 255; }) ||
                      std::any_of(green, green + n, [](std::uint16_t v) { return v > 255; }) ||
                      std::any_of(blue, blue + n, [](std::uint16_t v) { return v > 255; });
    auto component = [wide](std::uint16_t v) {
        return static_cast<std::uint8_t>(wide ? std::uint32_t{v} * 255 / 65535 : v & 0xFF);
    };
    for (std::size_t i = n; i-- > 0;) table[i] = RgbQuad{component(blue[i]), component(green[i]), component(red[i]), 0};
    return true;
}

// Grey images carry a ramp in the direction the photometric value gives.
void fillGreyRamp(std::span<RgbQuad> table, bool whiteIsZero) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto v = static_cast<std::uint8_t>(whiteIsZero ? 255 - i : i);
        table[i] = RgbQuad{v, v, v, 0};
    }
}

void copyRow(const std::uint8_t* from, std::uint8_t* to, std::uint32_t width, std::uint32_t bytesPerPixel) {
    if (bytesPerPixel != 3) {
        std::copy(from, from + std::size_t{width} * bytesPerPixel, to);
        return;
    }
    for (std::uint32_t x = 0; x < width; ++x, from += 3, to += 3) {
        to[0] = from[2];
        to[1] = from[1];
        to[2] = from[0];
    }
}

}  // namespace

int CDib::readTiff(const std::string& path) {
    TiffFile tif(TIFFOpen(path.c_str(), "r"));
    if (!tif) return 0;
    const auto layout = cDibTiffReadLayout(tif.get());
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
    if (!layout || ec || !firstStripInFile(tif.get(), *layout, fileSize)) return 0;
    const TiffLayout& t = *layout;

    BitmapInfoHeader h;
    h.width = static_cast<std::int32_t>(t.width);
    h.height = static_cast<std::int32_t>(t.length);
    h.bitCount = static_cast<std::uint16_t>(8 * t.bytesPerPixel);
    h.xPelsPerMeter = kPixelsPerMetre;
    h.yPelsPerMeter = kPixelsPerMetre;
    createHeader(h, static_cast<std::size_t>(defaultColourCount(h.bitCount)));
    // A load that fails half-way leaves no image, so that nobody draws its remains.
    const auto fail = [this] {
        clear();
        return 0;
    };
    if (t.photometric == PHOTOMETRIC_PALETTE) {
        if (!fillFromColourMap(tif.get(), colourTable_)) return fail();
    } else if (h.bitCount == 8) {
        fillGreyRamp(colourTable_, t.photometric == PHOTOMETRIC_MINISWHITE);
    }
    // No logical palette of its own: the callers' halftone palette applies.
    colourCount_ = 0;
    makePalette();

    // Row by row, the image growing with the rows decoded: a small file stating
    // a large image fails at its first missing row without allocating the rest.
    std::vector<std::uint8_t> line(static_cast<std::size_t>(t.scanline));
    for (std::uint32_t row = 0; row < t.length; ++row) {
        if (TIFFReadScanline(tif.get(), line.data(), row, 0) == -1) return fail();
        copyRow(line.data(), appendTopDownRow().data(), t.width, t.bytesPerPixel);
    }
    // The first row of the file is the last row in memory.
    if (!finishTopDownRows()) return fail();
    return 1;
}
