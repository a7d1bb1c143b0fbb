// The ".bmp" reader of CDib: file header, info header with colour table, pixel rows.
// Every size the file states is checked against what the image can hold before
// anything is read into it.

#include <QIODevice>

#include <algorithm>
#include <array>
#include <limits>

#include "desktop/common/CDib.h"
#include "platform/core/Reporter.h"

namespace {

constexpr std::size_t kFileHeaderBytes = 14;

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool readExactly(QIODevice& file, void* to, std::uint64_t bytes) {
    if (bytes > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return false;
    const auto n = static_cast<qint64>(bytes);
    return file.read(static_cast<char*>(to), n) == n;
}

// Bytes left in the device, or nothing when it cannot tell (a sequential device).
std::optional<std::uint64_t> bytesLeft(const QIODevice& file) {
    if (file.isSequential()) return std::nullopt;
    return static_cast<std::uint64_t>(std::max<qint64>(file.size() - file.pos(), 0));
}

BitmapInfoHeader parseInfoHeader(const std::uint8_t* p) {
    BitmapInfoHeader h;
    h.size = le32(p);
    h.width = static_cast<std::int32_t>(le32(p + 4));
    h.height = static_cast<std::int32_t>(le32(p + 8));
    h.planes = le16(p + 12);
    h.bitCount = le16(p + 14);
    h.compression = le32(p + 16);
    h.sizeImage = le32(p + 20);
    h.xPelsPerMeter = static_cast<std::int32_t>(le32(p + 24));
    h.yPelsPerMeter = static_cast<std::int32_t>(le32(p + 28));
    h.clrUsed = le32(p + 32);
    h.clrImportant = le32(p + 36);
    return h;
}

// The layouts the image holds: uncompressed, bottom-up, 1, 4, 8 or 24 bits.
bool supportedLayout(const BitmapInfoHeader& h) {
    const bool bits = h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8 || h.bitCount == 24;
    return bits && h.compression == 0 && h.width > 0 && h.height > 0;
}

struct BmpLayout {
    BitmapInfoHeader header;
    std::vector<RgbQuad> colours;
    std::uint64_t rowBytes = 0;  // bytes the rows need
};

// Reads and checks both headers and the colour table; nothing when the file is
// damaged or holds a layout the image cannot.
std::optional<BmpLayout> readLayout(QIODevice& file) {
    std::array<std::uint8_t, kFileHeaderBytes> fileHeader{};
    if (!readExactly(file, fileHeader.data(), fileHeader.size())) return std::nullopt;
    if (fileHeader[0] != 'B' || fileHeader[1] != 'M') return std::nullopt;
    const std::uint64_t dataOffset = le32(fileHeader.data() + 10);
    if (dataOffset < kFileHeaderBytes + BitmapInfoHeader::kSize) return std::nullopt;
    const std::uint64_t blockBytes = dataOffset - kFileHeaderBytes;
    const auto left = bytesLeft(file);
    if ((left && blockBytes > *left) || blockBytes > CDib::kMaxImageBytes) return std::nullopt;

    std::vector<std::uint8_t> block(static_cast<std::size_t>(blockBytes));
    if (!readExactly(file, block.data(), blockBytes)) return std::nullopt;
    BmpLayout layout;
    layout.header = parseInfoHeader(block.data());
    const BitmapInfoHeader& h = layout.header;
    if (h.size < BitmapInfoHeader::kSize || h.size > blockBytes || !supportedLayout(h)) return std::nullopt;

    // The colour table follows the header, whatever version of header it is.
    const std::uint64_t colours =
        h.clrUsed != 0 ? h.clrUsed : static_cast<std::uint64_t>(CDib::defaultColourCount(h.bitCount));
    if (colours > (blockBytes - h.size) / 4) return std::nullopt;
    layout.colours.resize(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < layout.colours.size(); ++i) {
        const std::uint8_t* q = block.data() + h.size + 4 * i;
        layout.colours[i] = RgbQuad{q[0], q[1], q[2], q[3]};
    }

    layout.rowBytes = CDib::strideFor(h.width, h.bitCount) * static_cast<std::uint64_t>(h.height);
    if (h.sizeImage != 0 && h.sizeImage < layout.rowBytes) return std::nullopt;
    const std::uint64_t imageBytes = h.sizeImage != 0 ? h.sizeImage : layout.rowBytes;
    if (imageBytes > CDib::kMaxImageBytes) return std::nullopt;
    const auto pixelsLeft = bytesLeft(file);
    if (pixelsLeft && layout.rowBytes > *pixelsLeft) return std::nullopt;
    // A stated image size may run past the end of the file: the image holds no
    // more than the file can fill (a small file stating a gigabyte allocates none).
    if (pixelsLeft && imageBytes > *pixelsLeft)
        layout.header.sizeImage = static_cast<std::uint32_t>(*pixelsLeft);
    return layout;
}

}  // namespace

bool CDib::read(QIODevice& file) {
    clear();
    if (auto layout = readLayout(file)) {
        createHeader(layout->header, layout->colours.size());
        std::copy(layout->colours.begin(), layout->colours.end(), colourTable_.begin());
        allocateBits();
        // A stated image size beyond the rows may run past the end of the file.
        const auto wanted = static_cast<qint64>(bits_.size());
        const qint64 got = file.read(reinterpret_cast<char*>(bits_.data()), wanted);
        if (got >= 0 && static_cast<std::uint64_t>(got) >= layout->rowBytes) return true;
    }
    clear();
    trov::showErrorBox("Error", "Read error");
    return false;
}
