/*
 * Feeds CDib and the JPEG loaders with generated pictures and checks sizes, stored bytes, palettes
 * and drawn pixels. BMP bytes are read from a memory buffer, while TIFF and JPEG pictures pass
 * through files in the fixture's temporary directory. Good pictures are painted into a QImage or
 * inspected through bits(), and refused ones must leave the CDib without image bytes. The bitmap
 * keeps its bottom row first, so memory row 0 is the lowest row of the picture.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <sys/resource.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "desktop/common/CDib.h"
#include "platform/core/Reporter.h"
#include "support/TestSupport.h"
#include "tests/desktop/common/CDibTestImages.h"
#include "tests/desktop/common/DesktopTestApp.h"

namespace {

using namespace dib_testing;
using testing_support::readText;
using testing_support::TempDir;
using testing_support::writeText;

class CDibTest : public desktop_testing::QtTest {
protected:
    TempDir dir;

    bool readBmp(CDib& dib, const std::string& bytes) {
        // The QBuffer only points at this array, so the array is declared first and outlives it.
        QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        return dib.read(buffer);
    }

    // Runs a loader that may let its library write to standard error.
    template <class F>
    auto quietly(F f) {
        // The captured text is thrown away. GoogleTest allows one capture of standard error at a
        // time, so f must not call quietly itself.
        testing::internal::CaptureStderr();
        auto result = f();
        testing::internal::GetCapturedStderr();
        return result;
    }

    static QImage paint(const CDib& dib, QSize size) {
        QImage out(size, QImage::Format_RGB32);
        // Magenta occurs in none of the pictures painted here, so a pixel that drawStretched
        // leaves out shows up as a wrong colour.
        out.fill(Qt::magenta);
        QPainter p(&out);
        EXPECT_TRUE(dib.drawStretched(p, QPoint(0, 0), size));
        return out;
    }
};

// A 2 x 2 8-bit image: bottom row indexes 0 1, top row 2 3.
BmpSpec eightBit() {
    BmpSpec s;
    s.colours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    // Pads the table with black to the 256 entries of an 8-bit picture. The rows below hold two
    // index bytes and two padding bytes each, because a BMP row is a multiple of four bytes.
    s.colours.resize(256);
    s.rows = {0, 1, 0, 0, 2, 3, 0, 0};
    return s;
}

TEST_F(CDibTest, EmptyImageHasNoSizeAndDrawsNothing) {
    // With nothing loaded, each query must still answer: sizes are zero, and the drawing and
    // palette calls report that they did nothing.
    CDib dib;
    EXPECT_EQ(dib.getSize(), QSize(0, 0));
    EXPECT_EQ(dib.getImageBytes(), 0u);
    QImage out(4, 4, QImage::Format_RGB32);
    QPainter p(&out);
    EXPECT_FALSE(dib.drawStretched(p, QPoint(0, 0), QSize(4, 4)));
    EXPECT_FALSE(dib.makePalette());
    EXPECT_EQ(dib.realizePalette(false), 0);
}

TEST_F(CDibTest, ReadsAnEightBitBmpWithItsPaletteAndDrawsItUpright) {
    trov::RecordingReporter rec;
    CDib dib;
    ASSERT_TRUE(readBmp(dib, bmpBytes(eightBit())));
    EXPECT_TRUE(rec.empty());
    EXPECT_EQ(dib.getSize(), QSize(2, 2));
    // Two rows of four bytes; the padding counts towards the size.
    EXPECT_EQ(dib.getImageBytes(), 8u);
    EXPECT_EQ(dib.colourCount(), 256);
    ASSERT_TRUE(dib.hasPalette());
    EXPECT_EQ(dib.paletteEntries()[1], qRgb(255, 0, 0));
    // Its own palette stays: no halftone palette for an image with colours.
    EXPECT_FALSE(dib.setHalftonePalette());
    EXPECT_FALSE(dib.hasHalftonePalette());
    EXPECT_EQ(dib.realizePalette(true), 256);

    // Doubling the size turns each source pixel into a 2 x 2 block, so the four corners show the
    // four indexes: 2 and 3 above, 0 and 1 below.
    const QImage out = paint(dib, QSize(4, 4));
    EXPECT_EQ(out.pixel(0, 0), qRgb(0, 255, 0));  // top row, index 2
    EXPECT_EQ(out.pixel(3, 0), qRgb(0, 0, 255));
    EXPECT_EQ(out.pixel(0, 3), qRgb(0, 0, 0));  // bottom row, index 0
    EXPECT_EQ(out.pixel(3, 3), qRgb(255, 0, 0));
}

TEST_F(CDibTest, ReadsOneFourAndTwentyFourBitRows) {
    struct Case {
        const char* name;
        BmpSpec spec;
        QRgb topLeft, topRight;
    };
    BmpSpec one;
    one.bitCount = 1;
    one.colours = {0x000000, 0xFFFFFF};
    // The leftmost pixel is the highest bit: 0x40 is binary 01000000 and 0x80 is 10000000, of
    // which only the first two bits are pixels.
    one.rows = {0x40, 0, 0, 0, 0x80, 0, 0, 0};  // bottom: 0 1, top: 1 0
    BmpSpec four;
    four.bitCount = 4;
    four.colours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    four.colours.resize(16);
    // The left pixel is the high half of the byte, so 0x23 gives indexes 2 and 3, green and blue,
    // in the top row.
    four.rows = {0x01, 0, 0, 0, 0x23, 0, 0, 0};
    BmpSpec rgb;
    rgb.width = 3;
    rgb.bitCount = 24;
    // Blue, green, red per pixel; 9 bytes and 3 of padding a row.
    rgb.rows = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0};
    // In the 24-bit picture the second stored row is the top one. Its first pixel, 255, 0, 0, is
    // blue because blue is stored first, and its last, 0, 0, 255, is red.
    const Case cases[] = {
        {"1 bit", one, qRgb(255, 255, 255), qRgb(0, 0, 0)},
        {"4 bit", four, qRgb(0, 255, 0), qRgb(0, 0, 255)},
        {"24 bit", rgb, qRgb(0, 0, 255), qRgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        ASSERT_TRUE(readBmp(dib, bmpBytes(c.spec)));
        const QImage out = paint(dib, dib.getSize());
        EXPECT_EQ(out.pixel(0, 0), c.topLeft);
        EXPECT_EQ(out.pixel(dib.getSize().width() - 1, 0), c.topRight);
    }
    CDib dib;
    ASSERT_TRUE(readBmp(dib, bmpBytes(rgb)));
    // Three pixels take 9 bytes, rounded up to 12. Having no palette of its own, this picture
    // accepts the halftone one, unlike the 8-bit BMP.
    EXPECT_EQ(dib.stride(), 12u);
    EXPECT_FALSE(dib.hasPalette());
    EXPECT_TRUE(dib.setHalftonePalette());
    EXPECT_TRUE(dib.hasHalftonePalette());
}

TEST_F(CDibTest, ColourTableFollowsALongerHeader) {
    BmpSpec s = eightBit();
    // Moves the table from 54 to 14 + 124 = 138. A reader that assumed 40 header bytes would find
    // zeros at entry 3 and get black instead of blue.
    s.headerSize = 124;
    CDib dib;
    ASSERT_TRUE(readBmp(dib, bmpBytes(s)));
    EXPECT_EQ(dib.paletteEntries()[3], qRgb(0, 0, 255));
}

TEST_F(CDibTest, DamagedOrUnsupportedBmpIsRefusedWithReadError) {
    const std::string good = bmpBytes(eightBit());
    // The rows begin at 1078 and take 8 bytes, so keeping 5 of them leaves one whole row and a
    // single byte of the next.
    const std::size_t dataAt = 14 + 40 + 1024;
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // Each case spoils one thing in a valid file. The patched offsets are the header fields: 10
    // data offset, 14 header size, 18 width, 22 height, 28 bit count, 30 compression, 34 image
    // size and 46 colour count. A negative height means top-down rows. An image size of 0, as in
    // the good file, is accepted, but 4 is less than the 8 bytes the rows need.
    const Case cases[] = {
        {"empty file", [](std::string& b) { b.clear(); }},
        {"cut in the file header", [](std::string& b) { b.resize(10); }},
        {"cut in the info header", [](std::string& b) { b.resize(30); }},
        {"cut in the colour table", [](std::string& b) { b.resize(500); }},
        {"cut in the rows", [&](std::string& b) { b.resize(dataAt + 5); }},
        {"no signature", [](std::string& b) { b[0] = 'X'; }},
        {"data offset inside the file header", [](std::string& b) { putLe(b, 10, 20, 4); }},
        {"data offset beyond the file", [](std::string& b) { putLe(b, 10, 0x7FFFFFFF, 4); }},
        {"header size too small", [](std::string& b) { putLe(b, 14, 12, 4); }},
        {"header size beyond the data offset", [](std::string& b) { putLe(b, 14, 5000, 4); }},
        {"32 bits", [](std::string& b) { putLe(b, 28, 32, 2); }},
        {"16 bits", [](std::string& b) { putLe(b, 28, 16, 2); }},
        {"bit count 0", [](std::string& b) { putLe(b, 28, 0, 2); }},
        {"compressed", [](std::string& b) { putLe(b, 30, 1, 4); }},
        {"top-down rows", [](std::string& b) { putLe(b, 22, static_cast<std::uint32_t>(-2), 4); }},
        {"width 0", [](std::string& b) { putLe(b, 18, 0, 4); }},
        {"huge width", [](std::string& b) { putLe(b, 18, 0x7FFFFFFF, 4); }},
        {"more colours than the table", [](std::string& b) { putLe(b, 46, 100000, 4); }},
        {"image size below the rows", [](std::string& b) { putLe(b, 34, 4, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = good;
        c.damage(bytes);
        // A new reporter for each case, so that an error recorded earlier cannot satisfy the check
        // below.
        trov::RecordingReporter rec;
        CDib dib;
        EXPECT_FALSE(readBmp(dib, bytes));
        EXPECT_TRUE(rec.hasError("Error", "Read error"));
        EXPECT_EQ(dib.getImageBytes(), 0u);
        EXPECT_EQ(dib.header(), nullptr);
    }
}

TEST_F(CDibTest, ColourJpegIsTwentyFourBitsBlueFirstWithZeroPadding) {
    JpegSpec s;  // 3 x 2: top row red, bottom row blue
    s.pixels = {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255};
    ASSERT_TRUE(writeJpeg(dir / "c.jpg", s));
    CDib dib;
    ASSERT_TRUE(loadJpegIntoDib((dir / "c.jpg").string(), dib));
    ASSERT_NE(dib.header(), nullptr);
    EXPECT_EQ(dib.header()->bitCount, 24);
    EXPECT_EQ(dib.stride(), 12u);
    EXPECT_EQ(dib.getImageBytes(), 24u);
    EXPECT_TRUE(dib.colourTable().empty());
    EXPECT_FALSE(dib.hasPalette());
    // JPEG is lossy even at quality 100, so the colours below are tested against limits and not
    // for exact values.
    const auto bits = dib.bits();
    // Memory row 0 is the bottom (blue) row, stored blue, green, red.
    EXPECT_GT(bits[0], 200);
    EXPECT_LT(bits[2], 50);
    // Byte 12 starts the second memory row; within a pixel, offset 0 is blue and 2 is red.
    EXPECT_GT(bits[12 + 2], 200);  // top row: red
    EXPECT_LT(bits[12 + 0], 50);
    // Three pixels fill bytes 0 to 8 of a row, which leaves 9 to 11 as padding.
    for (std::size_t row : {0u, 1u})
        for (std::size_t pad = 9; pad < 12; ++pad) EXPECT_EQ(bits[row * 12 + pad], 0);
    EXPECT_TRUE(dib.setHalftonePalette());
}

TEST_F(CDibTest, GreyJpegIsEightBitsWithAGreyRamp) {
    JpegSpec s;
    s.components = 1;
    s.width = 5;
    s.pixels = {0, 64, 128, 192, 255, 0, 64, 128, 192, 255};
    ASSERT_TRUE(writeJpeg(dir / "g.jpg", s));
    CDib dib;
    ASSERT_TRUE(loadJpegIntoDib((dir / "g.jpg").string(), dib));
    EXPECT_EQ(dib.header()->bitCount, 8);
    // Five one-byte pixels are rounded up to the next multiple of four.
    EXPECT_EQ(dib.stride(), 8u);
    ASSERT_EQ(dib.colourTable().size(), 256u);
    // One entry from the middle stands for the ramp: index 77 must be grey level 77.
    EXPECT_EQ(dib.colourTable()[77].red, 77);
    EXPECT_EQ(dib.colourTable()[77].blue, 77);
    // The ramp counts as the picture's own palette, so the halftone palette is refused, as for the
    // 8-bit BMP.
    ASSERT_TRUE(dib.hasPalette());
    EXPECT_EQ(dib.paletteEntries().size(), 256u);
    EXPECT_FALSE(dib.setHalftonePalette());
    EXPECT_FALSE(dib.hasHalftonePalette());
}

// The 32-bit image, whether decoded straight from a JPEG or made from the
// bitmap, shows exactly what the bitmap draws: upright, in its colours.
TEST_F(CDibTest, UprightImagesShowWhatTheBitmapDraws) {
    JpegSpec colour;  // 3 x 2: top row red, bottom row blue
    colour.pixels = {255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255};
    JpegSpec grey;
    grey.components = 1;
    grey.width = 5;
    // The second row runs the other way from the first, so a vertical or a horizontal flip would
    // change the picture.
    grey.pixels = {0, 64, 128, 192, 255, 255, 192, 128, 64, 0};
    for (const JpegSpec& spec : {colour, grey}) {
        SCOPED_TRACE(spec.components);
        ASSERT_TRUE(writeJpeg(dir / "p.jpg", spec));
        CDib dib;
        ASSERT_TRUE(loadJpegIntoDib((dir / "p.jpg").string(), dib));
        // Painted at its own size, so no scaling takes part and the images can be compared
        // exactly.
        const QImage drawn = paint(dib, dib.getSize());
        EXPECT_EQ(dib.toImage(), drawn);
        const QImage straight = loadJpegImage((dir / "p.jpg").string());
        // QImage equality includes the format, and paint() draws into Format_RGB32, so the loader
        // has to return the same one.
        EXPECT_EQ(straight.format(), QImage::Format_RGB32);
        EXPECT_EQ(straight, drawn);
    }
    CDib bmp;
    ASSERT_TRUE(readBmp(bmp, bmpBytes(eightBit())));
    EXPECT_EQ(bmp.toImage(), paint(bmp, bmp.getSize()));
    EXPECT_TRUE(CDib().toImage().isNull());
}

TEST_F(CDibTest, JpegResolutionOnlyForDotsPerCentimetre) {
    struct Case {
        int unit, x, y;
        std::int32_t wantX, wantY;
    };
    // Unit 2 is dots per centimetre, so 28 becomes 2800 per metre. Unit 1, dots per inch, and unit
    // 0, a bare aspect ratio, both leave the fields at 0.
    for (const Case& c : {Case{1, 72, 72, 0, 0}, Case{2, 28, 30, 2800, 3000}, Case{0, 1, 1, 0, 0}}) {
        SCOPED_TRACE(c.unit);
        JpegSpec s;
        s.densityUnit = c.unit;
        s.xDensity = c.x;
        s.yDensity = c.y;
        ASSERT_TRUE(writeJpeg(dir / "d.jpg", s));
        CDib dib;
        ASSERT_TRUE(loadJpegIntoDib((dir / "d.jpg").string(), dib));
        EXPECT_EQ(dib.header()->xPelsPerMeter, c.wantX);
        EXPECT_EQ(dib.header()->yPelsPerMeter, c.wantY);
    }
}

TEST_F(CDibTest, BadJpegGivesFalse) {
    JpegSpec colour;
    colour.width = 16;
    colour.height = 16;
    ASSERT_TRUE(writeJpeg(dir / "good.jpg", colour));
    const std::string good = readText(dir / "good.jpg");
    // This file is complete and well formed; its four-component colour model is what gets it
    // refused.
    JpegSpec cmyk;
    cmyk.components = 4;
    ASSERT_TRUE(writeJpeg(dir / "cmyk.jpg", cmyk));
    // The first 100 bytes end among the quantization tables, before the frame header that states
    // the size.
    writeText(dir / "cut.jpg", good.substr(0, 100));
    writeText(dir / "text.jpg", "not a picture at all");
    writeText(dir / "empty.jpg", "");
    for (const char* name : {"missing.jpg", "cmyk.jpg", "cut.jpg", "text.jpg", "empty.jpg"}) {
        SCOPED_TRACE(name);
        CDib dib;
        EXPECT_FALSE(quietly([&] { return loadJpegIntoDib((dir / name).string(), dib); }));
        EXPECT_EQ(dib.getImageBytes(), 0u);
        EXPECT_TRUE(quietly([&] { return loadJpegImage((dir / name).string()); }).isNull());
    }
    // Cut inside the pixel data: refused, not padded out to its stated size.
    JpegSpec tall = colour;
    tall.height = 128;
    ASSERT_TRUE(writeJpeg(dir / "tall.jpg", tall));
    const std::string tallBytes = readText(dir / "tall.jpg");
    writeText(dir / "short.jpg", tallBytes.substr(0, tallBytes.size() / 2));
    CDib dib;
    EXPECT_FALSE(quietly([&] { return loadJpegIntoDib((dir / "short.jpg").string(), dib); }));
    EXPECT_EQ(dib.header(), nullptr);
    EXPECT_TRUE(quietly([&] { return loadJpegImage((dir / "short.jpg").string()); }).isNull());
    // Only the end marker missing: every row is there.
    writeText(dir / "noend.jpg", good.substr(0, good.size() - 2));
    // The end marker is the last two bytes of a JPEG. The same dib was refused a picture just
    // above and must still be able to take this one.
    EXPECT_TRUE(quietly([&] { return loadJpegIntoDib((dir / "noend.jpg").string(), dib); }));
    EXPECT_EQ(dib.getSize(), QSize(16, 16));
    EXPECT_EQ(quietly([&] { return loadJpegImage((dir / "noend.jpg").string()); }).size(), QSize(16, 16));
}

// The peak memory of the process so far, in bytes.
std::int64_t peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss counts kilobytes. It is a high-water mark of resident memory: it does not
    // fall when memory is freed, and memory reserved but not touched does not show.
    return std::int64_t{usage.ru_maxrss} * 1024;
}

// A file of a few hundred bytes whose header states a picture of hundreds of
// megabytes (within the cap) or of many gigabytes (beyond it) is refused
// without the memory for it ever being taken.
TEST_F(CDibTest, SmallFilesStatingHugePicturesAreRefusedWithoutTheirMemory) {
    JpegSpec baseline;
    baseline.width = 16;
    baseline.height = 16;
    JpegSpec progressive = baseline;
    progressive.progressive = true;
    // The frame header's height and width, big-endian after its marker.
    const auto jpegStating = [&](const JpegSpec& spec, std::uint16_t width, std::uint16_t height) {
        EXPECT_TRUE(writeJpeg(dir / "small.jpg", spec));
        std::string bytes = readText(dir / "small.jpg");
        // Looks for the first frame header, FF C0 for baseline or FF C2 for progressive. Two
        // marker bytes, a two-byte length and a precision byte come before the height at offset 5
        // and the width at 7. A side of 18000 is 0x4650 and is stored as 46 50. The loop bound
        // keeps offset 8 inside the file.
        for (std::size_t at = 0; at + 9 < bytes.size(); ++at)
            if (bytes[at] == '\xFF' && (bytes[at + 1] == '\xC0' || bytes[at + 1] == '\xC2')) {
                bytes[at + 5] = static_cast<char>(height >> 8);
                bytes[at + 6] = static_cast<char>(height & 0xFF);
                bytes[at + 7] = static_cast<char>(width >> 8);
                bytes[at + 8] = static_cast<char>(width & 0xFF);
                break;
            }
        return bytes;
    };
    // The directory's width and length (tags 256 and 257, short or long values).
    const auto tiffStating = [&](const TiffSpec& spec, std::uint32_t width, std::uint32_t length) {
        EXPECT_TRUE(writeTiff(dir / "small.tif", spec));
        std::string bytes = readText(dir / "small.tif");
        const auto le = [&](std::size_t at, int n) { return getLe(bytes, at, n); };
        // Bytes 4 to 7 of a TIFF file hold the offset of the first directory, which starts with a
        // two-byte entry count. Each entry takes 12 bytes: tag, type, count and, at offset 8, the
        // value. Reading them as little-endian relies on libtiff writing in the byte order of the
        // machine, so the test needs a little-endian one.
        const std::size_t ifd = le(4, 4);
        for (std::size_t e = 0; e < le(ifd, 2); ++e) {
            const std::size_t entry = ifd + 2 + 12 * e;
            // Type 3 is a 16-bit value, so two bytes are patched; otherwise the value takes four.
            const int size = le(entry + 2, 2) == 3 ? 2 : 4;
            if (le(entry, 2) == 256) putLe(bytes, entry + 8, width, size);
            if (le(entry, 2) == 257) putLe(bytes, entry + 8, length, size);
        }
        return bytes;
    };
    TiffSpec grey;
    grey.width = 64;
    grey.length = 64;
    TiffSpec rowStrips;  // 64 kB in strips of a row
    rowStrips.width = 1024;
    rowStrips.length = 64;
    rowStrips.rowsPerStrip = 1;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"baseline.jpg", jpegStating(baseline, 18000, 18000)},        // 972 MB
        {"progressive.jpg", jpegStating(progressive, 18000, 18000)},  // its coefficients twice that
        {"beyond.jpg", jpegStating(progressive, 65000, 65000)},       // 12 GB
        {"wide.tif", tiffStating(grey, 30000, 30000)},                 // 900 MB
        {"rows.tif", tiffStating(rowStrips, 1024, 1'000'000)},        // 1 GB, its rows from the 65th missing
        {"beyond.tif", tiffStating(grey, 65000, 65000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(dir / c.name, c.bytes);
        // Taken after the picture bytes are built and written, so their memory is already part of
        // the peak and is not charged to the loader.
        const std::int64_t before = peakMemory();
        CDib dib;
        // The loaders report success differently, true for JPEG and 1 for TIFF, and are brought to
        // one bool here.
        const bool read = quietly([&] {
            return std::string_view(c.name).ends_with(".jpg") ? loadJpegIntoDib((dir / c.name).string(), dib)
                                                               : dib.readTiff((dir / c.name).string()) == 1;
        });
        EXPECT_FALSE(read);
        EXPECT_EQ(dib.header(), nullptr);
        if (std::string_view(c.name).ends_with(".jpg")) {
            EXPECT_TRUE(quietly([&] { return loadJpegImage((dir / c.name).string()); }).isNull());
        }
        // 64 << 20 is 64 MiB, far below the 972 MB of an 18000 x 18000 colour picture. For JPEG
        // names the peak is read after both loaders, so the limit covers the two together.
        EXPECT_LT(peakMemory() - before, std::int64_t{64} << 20);
    }
    // The small files themselves still load, the progressive one too.
    for (const JpegSpec& spec : {baseline, progressive}) {
        // Loading the unpatched files shows that the refusals above come from the stated sizes and
        // not from the encoding.
        ASSERT_TRUE(writeJpeg(dir / "small.jpg", spec));
        CDib dib;
        EXPECT_TRUE(loadJpegIntoDib((dir / "small.jpg").string(), dib));
        EXPECT_EQ(dib.getSize(), QSize(16, 16));
    }
}

TEST_F(CDibTest, TiffPaletteKeepsByteValuesAndScalesSixteenBitOnes) {
    struct Case {
        const char* name;
        std::uint16_t top;  // the largest map value
        std::uint16_t sample;
        std::uint8_t want;
    };
    // The largest value in the map decides how it is read: up to 255 the entries are taken as
    // bytes, while 65535 makes them 16-bit. Then 32768 * 255 / 65535 is 127.5, cut down to 127; a
    // plain shift by 8 would give 128 and fail.
    for (const Case& c : {Case{"byte map", 255, 200, 200}, Case{"16-bit map", 65535, 32768, 127},
                          Case{"16-bit map top", 65535, 65535, 255}}) {
        SCOPED_TRACE(c.name);
        TiffSpec s;
        s.photometric = PHOTOMETRIC_PALETTE;
        s.red.assign(256, 0);
        s.green.assign(256, 0);
        s.blue.assign(256, 0);
        s.red[1] = c.sample;
        s.blue[255] = c.top;
        // Each of the 4 x 4 pixels is index 1, so the painted corner shows the entry under test.
        s.pixels.assign(16, 1);
        ASSERT_TRUE(writeTiff(dir / "p.tif", s));
        CDib dib;
        ASSERT_EQ(dib.readTiff((dir / "p.tif").string()), 1);
        EXPECT_EQ(dib.colourTable()[1].red, c.want);
        EXPECT_EQ(dib.colourTable()[255].blue, 255);
        // No palette of its own: the halftone palette applies.
        EXPECT_EQ(dib.colourCount(), 0);
        EXPECT_FALSE(dib.hasPalette());
        EXPECT_TRUE(dib.setHalftonePalette());
        EXPECT_EQ(paint(dib, QSize(4, 4)).pixel(0, 0), qRgb(c.want, 0, 0));
    }
}

TEST_F(CDibTest, RgbTiffIsStoredBlueFirstWithItsFirstRowLast) {
    TiffSpec s;
    s.width = 2;
    s.length = 2;
    s.samples = 3;
    s.photometric = PHOTOMETRIC_RGB;
    s.pixels = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    ASSERT_TRUE(writeTiff(dir / "rgb.tif", s));
    CDib dib;
    ASSERT_EQ(dib.readTiff((dir / "rgb.tif").string()), 1);
    EXPECT_EQ(dib.header()->bitCount, 24);
    // writeTiff stores no resolution, so this value is supplied by the reader.
    EXPECT_EQ(dib.header()->xPelsPerMeter, 2834);
    const auto bits = dib.bits();
    // Two pixels take 6 bytes, padded to 8, so the second memory row starts at byte 8 and its last
    // two bytes are left out of the comparison.
    ASSERT_EQ(dib.stride(), 8u);
    // The first row of the file, with each triple reversed: 10, 20, 30 is stored as 30, 20, 10.
    const std::vector<std::uint8_t> last(bits.begin() + 8, bits.begin() + 14);
    EXPECT_EQ(last, (std::vector<std::uint8_t>{30, 20, 10, 60, 50, 40}));
    const std::vector<std::uint8_t> first(bits.begin(), bits.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::uint8_t>{90, 80, 70, 120, 110, 100}));
}

TEST_F(CDibTest, TiffStripsOfSixteenRowsFillEveryRow) {
    TiffSpec s;
    s.width = 3;
    s.length = 40;
    s.rowsPerStrip = 16;
    // Each pixel holds the number of its row, so a row that is missing or misplaced shows as a
    // wrong value.
    for (std::uint8_t row = 0; row < 40; ++row) s.pixels.insert(s.pixels.end(), 3, row);
    ASSERT_TRUE(writeTiff(dir / "strips.tif", s));
    TIFF* t = TIFFOpen((dir / "strips.tif").c_str(), "r");
    ASSERT_NE(t, nullptr);
    // 40 rows make strips of 16, 16 and 8. Confirming the count first makes sure that several
    // strips, with a short last one, are really being read.
    EXPECT_EQ(TIFFNumberOfStrips(t), 3u);
    TIFFClose(t);
    CDib dib;
    ASSERT_EQ(dib.readTiff((dir / "strips.tif").string()), 1);
    // The stride is 4 for three one-byte pixels, and offset 2 is the last of them. Memory row 0
    // must hold 39 and memory row 39 must hold 0.
    for (std::size_t memoryRow = 0; memoryRow < 40; ++memoryRow)
        EXPECT_EQ(dib.bits()[memoryRow * 4 + 2], 39 - memoryRow) << memoryRow;
}

TEST_F(CDibTest, GreyTiffRampFollowsThePhotometricValue) {
    const std::uint16_t photometrics[] = {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_MINISWHITE};
    for (std::uint16_t photometric : photometrics) {
        TiffSpec s;
        s.photometric = photometric;
        ASSERT_TRUE(writeTiff(dir / "grey.tif", s));
        CDib dib;
        ASSERT_EQ(dib.readTiff((dir / "grey.tif").string()), 1);
        // The colour table carries the difference: sample 0 looks up black in one file and white
        // in the other.
        EXPECT_EQ(dib.colourTable()[0].green, photometric == PHOTOMETRIC_MINISBLACK ? 0 : 255);
    }
}

TEST_F(CDibTest, UnsupportedOrDamagedTiffGivesZero) {
    struct Case {
        const char* name;
        TiffSpec spec;
    };
    TiffSpec sixteen;
    sixteen.bitsPerSample = 16;
    TiffSpec rgba;
    rgba.samples = 4;
    rgba.photometric = PHOTOMETRIC_RGB;
    TiffSpec oneBit;
    oneBit.width = 16;
    oneBit.bitsPerSample = 1;
    TiffSpec fourBit;
    fourBit.bitsPerSample = 4;
    fourBit.photometric = PHOTOMETRIC_PALETTE;
    // libtiff copies 2^4 = 16 entries per channel for a 4-bit palette, so the vectors must be that
    // long.
    fourBit.red.assign(16, 0);
    fourBit.green.assign(16, 0);
    fourBit.blue.assign(16, 0);
    TiffSpec tiled;
    // Exactly the one tile that writeTiff produces, so the file is complete and its tiled layout
    // is the reason for the refusal.
    tiled.width = 16;
    tiled.length = 16;
    tiled.tiled = true;
    TiffSpec separated;
    separated.samples = 4;
    separated.photometric = PHOTOMETRIC_SEPARATED;
    const Case cases[] = {{"16-bit samples", sixteen}, {"RGBA", rgba},   {"1 bit", oneBit},
                          {"4-bit palette", fourBit},  {"tiles", tiled}, {"CMYK", separated}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(quietly([&] { return writeTiff(dir / "bad.tif", c.spec); }));
        CDib dib;
        EXPECT_EQ(quietly([&] { return dib.readTiff((dir / "bad.tif").string()); }), 0);
        EXPECT_EQ(dib.getImageBytes(), 0u);
    }

    TiffSpec big;
    big.width = 64;
    big.length = 64;
    ASSERT_TRUE(writeTiff(dir / "big.tif", big));
    std::string moved = readText(dir / "big.tif");
    // The strip offset of the directory (tag 273, one value) now points past the end.
    const auto le = [&](std::size_t at, int n) { return getLe(moved, at, n); };
    const std::size_t ifd = le(4, 4);
    // Walks the 12-byte directory entries to the strip offset. With rowsPerStrip at 0 the 64 rows
    // form one strip, so the offset sits in the entry itself and can be overwritten there.
    for (std::size_t e = 0; e < le(ifd, 2); ++e) {
        const std::size_t entry = ifd + 2 + 12 * e;
        if (le(entry, 2) == 273) putLe(moved, entry + 8, static_cast<std::uint32_t>(moved.size() + 1000), 4);
    }
    writeText(dir / "moved.tif", moved);
    // A TIFF header takes eight bytes, so six cut it off within the directory offset.
    writeText(dir / "head.tif", moved.substr(0, 6));
    // The explicit length carries the text past the NUL, which belongs to the little-endian TIFF
    // signature. The file therefore starts like a TIFF, and what follows the signature is wrong.
    writeText(dir / "text.tif", std::string("II*\0 not really", 16));
    writeText(dir / "empty.tif", "");
    for (const char* name : {"moved.tif", "missing.tif", "head.tif", "text.tif", "empty.tif"}) {
        SCOPED_TRACE(name);
        CDib dib;
        EXPECT_EQ(quietly([&] { return dib.readTiff((dir / name).string()); }), 0);
        // Nothing half-read is left to draw.
        EXPECT_EQ(dib.header(), nullptr);
        EXPECT_EQ(dib.getImageBytes(), 0u);
    }
}

}  // namespace
