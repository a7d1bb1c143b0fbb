#pragma once
// An in-memory device-independent bitmap: a 40-byte info header, a colour table
// and bottom-up pixel rows padded to 4 bytes, as the BMP format lays them out.
// Filled from BMP, TIFF and JPEG files and drawn stretched into a rectangle.

#include <QPoint>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QImage;
class QIODevice;
class QPainter;

struct BitmapInfoHeader {
    static constexpr std::uint32_t kSize = 40;
    std::uint32_t size = kSize;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;  // 0 = uncompressed RGB
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

struct RgbQuad {
    std::uint8_t blue = 0;
    std::uint8_t green = 0;
    std::uint8_t red = 0;
    std::uint8_t reserved = 0;
};

class CDib {
public:
    // Larger pixel data is refused by the loaders rather than allocated.
    static constexpr std::uint64_t kMaxImageBytes = std::uint64_t{1} << 30;

    CDib() = default;
    virtual ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    // Drops header, colour table, bits and palette.
    void clear();
    QSize getSize() const;
    std::uint32_t getImageBytes() const { return imageBytes_; }

    // Reads a ".bmp" image from the device's current position. A damaged or
    // unsupported file shows "Read error" and leaves the image empty.
    bool read(QIODevice& file);
    // Loads an 8-bit (grey or palette) or 24-bit RGB TIFF, strip by strip; 1 or 0.
    int readTiff(const std::string& path);

    bool makePalette();
    // Gives an image without colour entries the halftone palette; false when it has its own.
    bool setHalftonePalette();
    // Number of palette entries realised; 0 without a palette.
    int realizePalette(bool background);
    // Stretches the whole image into the rectangle at origin with the given size.
    bool drawStretched(QPainter& painter, QPoint origin, QSize size) const;
    bool drawScaled(QPainter& painter, QSize size);
    // The picture upright in a 32-bit image of its own; null when there is none.
    QImage toImage() const;

    // Installs a header and a colour table of the given entries (zeroed), computing
    // the image bytes and the colour count; the bits are not allocated yet.
    void createHeader(const BitmapInfoHeader& header, std::size_t colourTableEntries);
    // Makes the palette and allocates the (zeroed) pixel bits; returns the image bytes.
    std::uint32_t allocateBits();
    // For loaders that decode the top row first: the bits grow by a zeroed row
    // at a time (never reserving past the whole image), so that a small file
    // stating a large image holds no more than the rows it really decodes.
    std::span<std::uint8_t> appendTopDownRow();
    // Turns the appended rows bottom-up; false unless every row of the height came.
    bool finishTopDownRows();

    const BitmapInfoHeader* header() const { return header_ ? &*header_ : nullptr; }
    std::span<const RgbQuad> colourTable() const { return colourTable_; }
    std::span<RgbQuad> colourTable() { return colourTable_; }
    std::span<const std::uint8_t> bits() const { return bits_; }
    std::span<std::uint8_t> bits() { return bits_; }
    int colourCount() const { return colourCount_; }
    void setColourCount(int count) { colourCount_ = count; }
    // Bytes of one pixel row, padded to a multiple of 4.
    std::uint32_t stride() const;

    bool hasPalette() const { return palette_.has_value(); }
    bool hasHalftonePalette() const { return palette_ && palette_->halftone; }
    std::span<const QRgb> paletteEntries() const;

    // Bytes of a row of the given width and bit count, padded to 4.
    static std::uint64_t strideFor(std::int64_t width, int bitCount);
    // Colour entries implied by a bit count: 2, 16, 256, else 0.
    static int defaultColourCount(int bitCount);

private:
    struct LogicalPalette {
        bool halftone = false;
        std::vector<QRgb> entries;
    };
    static constexpr int kHalftoneEntries = 256;
    // The bits as Qt sees them (rows still bottom-up, sharing the bits); null when unusable.
    QImage bitsAsImage() const;

    std::optional<BitmapInfoHeader> header_;
    std::vector<RgbQuad> colourTable_;
    std::vector<std::uint8_t> bits_;
    std::uint32_t imageBytes_ = 0;
    int colourCount_ = 0;
    std::optional<LogicalPalette> palette_;
};

// Decodes a JPEG file into the image: 24-bit for colour, 8-bit grey otherwise.
// A missing file or a decoding error gives false (the library's message goes to
// standard error).
bool loadJpegIntoDib(const std::string& path, CDib& dib);
// The same decoding (and the same limits) straight into an upright 32-bit
// image, the form painters draw from without converting; null when it fails.
QImage loadJpegImage(const std::string& path);
