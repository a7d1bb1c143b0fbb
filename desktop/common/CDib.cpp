/*
 * Holds a bitmap as header, colour table and padded rows stored bottom-up, and paints it through
 * Qt. createHeader comes first, because the sizes of the rows and the buffer derive from it. The
 * bits are then either allocated whole by allocateBits, or appended row by row from the top and
 * turned over by finishTopDownRows. Painting and toImage both go through bitsAsImage, whose result
 * is still upside down, and each flips it.
 */
#include "desktop/common/CDib.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

QRgb toRgb(const RgbQuad& q) { return qRgb(q.red, q.green, q.blue); }

// The colour table as Qt wants it: every index the bit count can address.
QList<QRgb> fullColourTable(std::span<const RgbQuad> table, int bitCount) {
    // A bit count of 4 gives 16 entries; those the table does not supply stay black, so every
    // pixel index finds a colour.
    QList<QRgb> colours(qsizetype{1} << bitCount, qRgb(0, 0, 0));
    const auto n = std::min<std::size_t>(table.size(), static_cast<std::size_t>(colours.size()));
    for (std::size_t i = 0; i < n; ++i) colours[static_cast<qsizetype>(i)] = toRgb(table[i]);
    return colours;
}

// 4-bit rows have no Qt format: widen them to one index a byte.
QImage widenNibbles(const std::uint8_t* bits, int width, int height, std::uint32_t stride) {
    QImage out(width, height, QImage::Format_Indexed8);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bits + static_cast<std::size_t>(y) * stride;
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t b = row[x / 2];
            // The high half of a byte is the left pixel: 0x3A gives index 3, then 10.
            dst[x] = static_cast<uchar>(x % 2 == 0 ? b >> 4 : b & 0x0F);
        }
    }
    return out;
}

}  // namespace

CDib::~CDib() { clear(); }

void CDib::clear() {
    header_.reset();
    colourTable_.clear();
    // clear() on a vector keeps its capacity; this asks for the memory back as well.
    colourTable_.shrink_to_fit();
    bits_.clear();
    bits_.shrink_to_fit();
    imageBytes_ = 0;
    colourCount_ = 0;
    palette_.reset();
}

QSize CDib::getSize() const { return header_ ? QSize(header_->width, header_->height) : QSize(0, 0); }

std::uint64_t CDib::strideFor(std::int64_t width, int bitCount) {
    // Rounds a row up to whole 32-bit words: 10 pixels of 24 bits are 240 bits, hence 8 words or
    // 32 bytes. The 64-bit arithmetic keeps wide rows from overflowing.
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

int CDib::defaultColourCount(int bitCount) {
    switch (bitCount) {
        case 1: return 2;
        case 4: return 16;
        case 8: return 256;
        // Deeper pixels carry their colours directly and need no table.
        default: return 0;
    }
}

std::uint32_t CDib::stride() const {
    return header_ ? static_cast<std::uint32_t>(strideFor(header_->width, header_->bitCount)) : 0;
}

void CDib::createHeader(const BitmapInfoHeader& header, std::size_t colourTableEntries) {
    header_ = header;
    bits_.clear();
    colourTable_.assign(colourTableEntries, RgbQuad{});
    // The header's own size wins when given; otherwise it is row size times height, with a
    // negative height counted as 0.
    imageBytes_ = header.sizeImage != 0
                      ? header.sizeImage
                      : static_cast<std::uint32_t>(strideFor(header.width, header.bitCount) *
                                                   static_cast<std::uint64_t>(std::max(header.height, 0)));
    switch (header.bitCount) {
        case 1: case 4: case 8: case 16: case 24: case 32:
            colourCount_ = header.clrUsed != 0 ? static_cast<int>(header.clrUsed) : defaultColourCount(header.bitCount);
            break;
        // An unsupported bit count leaves the colour count as it was.
        default: break;
    }
}

std::uint32_t CDib::allocateBits() {
    // The palette is built from the colour table here, so the table must be filled between
    // createHeader and this call.
    makePalette();
    bits_.assign(imageBytes_, 0);
    return imageBytes_;
}

// Returns the new row, zeroed, for the caller to fill. The span lasts only until the next append,
// which may move the buffer.
std::span<std::uint8_t> CDib::appendTopDownRow() {
    const std::size_t row = stride();
    const std::size_t size = bits_.size();
    // Doubling the capacity keeps the number of moves low, and the cap at the image size avoids
    // reserving more than the finished bitmap needs.
    if (size + row > bits_.capacity())
        bits_.reserve(std::min<std::size_t>(imageBytes_, std::max(2 * bits_.capacity(), size + row)));
    bits_.resize(size + row);
    return {bits_.data() + size, row};
}

bool CDib::finishTopDownRows() {
    const std::size_t row = stride();
    const std::size_t rows = header_ ? static_cast<std::size_t>(std::max(header_->height, 0)) : 0;
    // Without a header the row size is 0. Too few or too many rows also fail, before anything is
    // swapped.
    if (row == 0 || bits_.size() != row * rows) return false;
    // Swaps rows from both ends inwards: of 5 rows, 0 trades with 4 and 1 with 3, while row 2
    // stays put. Calling it a second time would turn the image back.
    for (std::size_t top = 0; top < rows / 2; ++top) {
        const auto upper = bits_.begin() + static_cast<std::ptrdiff_t>(top * row);
        std::swap_ranges(upper, upper + static_cast<std::ptrdiff_t>(row),
                         bits_.begin() + static_cast<std::ptrdiff_t>((rows - 1 - top) * row));
    }
    return true;
}

bool CDib::makePalette() {
    // Without colours any earlier palette stays in place.
    if (colourCount_ == 0) return false;
    LogicalPalette p;
    // The count comes from the header and may exceed the table, so the smaller of the two bounds
    // the loop.
    const auto n = std::min<std::size_t>(static_cast<std::size_t>(colourCount_), colourTable_.size());
    p.entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) p.entries.push_back(toRgb(colourTable_[i]));
    palette_ = std::move(p);
    return true;
}

bool CDib::setHalftonePalette() {
    // Only for images without a colour table; the halftone palette has no entries of its own, just
    // the flag realizePalette looks at.
    if (colourCount_ != 0) return false;
    palette_ = LogicalPalette{true, {}};
    return true;
}

std::span<const QRgb> CDib::paletteEntries() const {
    return palette_ ? std::span<const QRgb>(palette_->entries) : std::span<const QRgb>();
}

int CDib::realizePalette(bool /*background*/) {
    // Qt paints on true-colour surfaces: realising selects nothing, it only counts.
    if (!palette_) return 0;
    return palette_->halftone ? kHalftoneEntries : static_cast<int>(palette_->entries.size());
}

QImage CDib::bitsAsImage() const {
    if (!header_ || header_->width <= 0 || header_->height <= 0) return {};
    const int w = header_->width;
    const int h = header_->height;
    const std::uint32_t rowBytes = stride();
    // QImage reads straight from the pointer it is given, so a buffer shorter than the header
    // promises is refused here.
    if (bits_.size() < static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(h)) return {};
    const auto* data = bits_.data();
    QImage image;
    switch (header_->bitCount) {
        case 1:
            image = QImage(data, w, h, static_cast<qsizetype>(rowBytes), QImage::Format_Mono);
            image.setColorTable(fullColourTable(colourTable_, 1));
            break;
        case 4:
            image = widenNibbles(data, w, h, rowBytes);
            image.setColorTable(fullColourTable(colourTable_, 4));
            break;
        case 8:
            image = QImage(data, w, h, static_cast<qsizetype>(rowBytes), QImage::Format_Indexed8);
            image.setColorTable(fullColourTable(colourTable_, 8));
            break;
        case 24:
            // The three bytes of a 24-bit pixel lie in the order blue, green, red. This image
            // borrows the buffer, so it must not outlive bits_ or a change to them.
            image = QImage(data, w, h, static_cast<qsizetype>(rowBytes), QImage::Format_BGR888);
            break;
        // Depths such as 16 and 32 leave a null image, which drawStretched reports as false.
        default: break;
    }
    return image;
}

bool CDib::drawStretched(QPainter& painter, QPoint origin, QSize size) const {
    const QImage image = bitsAsImage();
    if (image.isNull()) return false;
    painter.save();
    // Plain pixel copies, no smoothing; the rows are bottom-up, so paint flipped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Moves the origin to the target's bottom edge and turns the y axis upwards, so the first
    // stored row lands at the bottom.
    painter.translate(origin.x(), origin.y() + size.height());
    painter.scale(1.0, -1.0);
    painter.drawImage(QRectF(0, 0, size.width(), size.height()), image, QRectF(0, 0, image.width(), image.height()));
    painter.restore();
    return true;
}

QImage CDib::toImage() const {
    const QImage image = bitsAsImage();
    // Mirroring copies: the result shares nothing with the bits.
    return image.isNull() ? image : image.mirrored(false, true).convertToFormat(QImage::Format_RGB32);
}

bool CDib::drawScaled(QPainter& painter, QSize size) {
    realizePalette(false);
    return drawStretched(painter, QPoint(0, 0), size);
}
