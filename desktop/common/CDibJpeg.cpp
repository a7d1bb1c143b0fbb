// The JPEG loaders: libjpeg decodes scan line by scan line, either into the
// bottom-up rows of a CDib (colour files become 24-bit images, grey files
// 8-bit images with a grey ramp) or straight into a 32-bit QImage. Other
// colour spaces (CMYK, YCCK) are refused.

#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <bit>
#include <memory>
#include <vector>

#include <QImage>

#include "desktop/common/CDib.h"

namespace {

struct JpegError {
    jpeg_error_mgr manager;  // first, so the library's pointer is ours
    std::jmp_buf jump;
    void (*emitMessage)(j_common_ptr, int) = nullptr;  // the library's own
};

extern "C" void jpegErrorExit(j_common_ptr info) {
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Compressed data that ends before the last block would be padded out to the
// stated size: such a file is refused instead, so that a small file stating a
// large image fills none. A file short of its end marker alone still loads.
extern "C" void jpegMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER) jpegErrorExit(info);
    (*reinterpret_cast<JpegError*>(info->err)->emitMessage)(info, level);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Where the decoder's scan lines go: the sink chooses the colour space it
// wants, takes the output size, then hands out one row per scan line, top first.
class JpegSink {
public:
    virtual ~JpegSink() = default;
    // Sets the output colour space; the default leaves the library's.
    virtual void chooseColourSpace(jpeg_decompress_struct&) {}
    // Whether the output the library will give is one this sink takes.
    virtual bool accepts(const jpeg_decompress_struct& info) const = 0;
    virtual void begin(jpeg_decompress_struct& info) = 0;
    virtual JSAMPROW row() = 0;
    virtual void rowDone() {}
    virtual bool finish() = 0;
};

bool withinCap(const jpeg_decompress_struct& info) {
    return CDib::strideFor(info.output_width, 8 * info.output_components) * std::uint64_t{info.output_height} <=
           CDib::kMaxImageBytes;
}

// Bottom-up rows of a 24-bit (blue first) or 8-bit grey image.
class DibSink : public JpegSink {
public:
    explicit DibSink(CDib& dib) : dib_(dib) {}

    bool accepts(const jpeg_decompress_struct& info) const override {
        const bool rgb = info.out_color_space == JCS_RGB && info.output_components == 3;
        const bool grey = info.output_components == 1;
        return (rgb || grey) && !info.quantize_colors && withinCap(info);
    }

    void begin(jpeg_decompress_struct& info) override {
        installHeader(info);
        rowBytes_ = std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
        colour_ = info.output_components == 3;
        scratch_ = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                             static_cast<JDIMENSION>(rowBytes_), 1);
    }

    JSAMPROW row() override { return scratch_[0]; }

    void rowDone() override {
        std::uint8_t* dest = dib_.appendTopDownRow().data();
        const JSAMPLE* src = scratch_[0];
        if (colour_) {
            for (std::size_t x = 0; x < rowBytes_; x += 3) {
                dest[x] = src[x + 2];
                dest[x + 1] = src[x + 1];
                dest[x + 2] = src[x];
            }
        } else {
            std::memcpy(dest, src, rowBytes_);
        }
        std::memset(dest + rowBytes_, 0, dib_.stride() - rowBytes_);
    }

    // Scan line n (from 1) is row height - n in memory.
    bool finish() override { return dib_.finishTopDownRows(); }

private:
    void installHeader(const jpeg_decompress_struct& info) {
        const bool colour = info.output_components == 3;
        BitmapInfoHeader h;
        h.width = static_cast<std::int32_t>(info.output_width);
        h.height = static_cast<std::int32_t>(info.output_height);
        h.bitCount = colour ? 24 : 8;
        if (info.density_unit == 2) {  // dots per centimetre
            h.xPelsPerMeter = info.X_density * 100;
            h.yPelsPerMeter = info.Y_density * 100;
        }
        dib_.clear();
        dib_.createHeader(h, colour ? 0 : 256);
        auto table = dib_.colourTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto v = static_cast<std::uint8_t>(i);
            table[i] = RgbQuad{v, v, v, 0};
        }
        // No bits yet: they grow with the rows decoded.
        dib_.makePalette();
    }

    CDib& dib_;
    JSAMPARRAY scratch_ = nullptr;
    std::size_t rowBytes_ = 0;
    bool colour_ = false;
};

// Rows of a 32-bit image, top first, as the library writes them: no second
// pass. The rows grow as they are decoded (the first reservation is bounded),
// so that a small file stating a large picture holds only what it decodes.
class ImageSink : public JpegSink {
public:
    static constexpr std::size_t kFirstReservation = std::size_t{16} << 20;
    // A 32-bit QImage pixel is one 0xffRRGGBB word.
    static constexpr J_COLOR_SPACE kImageOrder =
        std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

    void chooseColourSpace(jpeg_decompress_struct& info) override {
        if (info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_YCbCr ||
            info.jpeg_color_space == JCS_RGB)
            info.out_color_space = kImageOrder;
    }

    bool accepts(const jpeg_decompress_struct& info) const override {
        return info.out_color_space == kImageOrder && info.output_components == 4 && !info.quantize_colors &&
               withinCap(info);
    }

    void begin(jpeg_decompress_struct& info) override {
        width_ = static_cast<int>(info.output_width);
        height_ = static_cast<int>(info.output_height);
        rowBytes_ = std::size_t{info.output_width} * 4;
        bits_ = std::make_unique<std::vector<std::uint8_t>>();
        bits_->reserve(std::min(rowBytes_ * static_cast<std::size_t>(height_), kFirstReservation));
    }

    JSAMPROW row() override {
        const std::size_t size = bits_->size();
        bits_->resize(size + rowBytes_);
        return bits_->data() + size;
    }

    bool finish() override { return bits_->size() == rowBytes_ * static_cast<std::size_t>(height_); }

    // The image over the decoded rows, which it takes over: no copy.
    QImage takeImage() {
        std::vector<std::uint8_t>* rows = bits_.release();
        return QImage(
            rows->data(), width_, height_, static_cast<qsizetype>(rowBytes_), QImage::Format_RGB32,
            [](void* p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, rows);
    }

private:
    std::unique_ptr<std::vector<std::uint8_t>> bits_;
    std::size_t rowBytes_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// Only trivially destructible locals live here: a decoding error jumps back
// into this frame from inside the library.
bool decode(std::FILE* file, JpegSink& sink) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.emitMessage = error.manager.emit_message;
    error.manager.emit_message = jpegMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    sink.chooseColourSpace(info);
    // The stated size is judged before the library sets up its own buffers
    // (a file of several scans holds every coefficient of the image), and
    // those stay within the same cap.
    jpeg_calc_output_dimensions(&info);
    if (!sink.accepts(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.mem->max_memory_to_use = static_cast<long>(CDib::kMaxImageBytes);
    jpeg_start_decompress(&info);
    sink.begin(info);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = sink.row();
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        sink.rowDone();
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return sink.finish();
}

std::unique_ptr<std::FILE, FileCloser> openForReading(const std::string& path) {
    return std::unique_ptr<std::FILE, FileCloser>(std::fopen(path.c_str(), "rb"));
}

}  // namespace

bool loadJpegIntoDib(const std::string& path, CDib& dib) {
    const auto file = openForReading(path);
    if (!file) return false;
    DibSink sink(dib);
    if (decode(file.get(), sink)) return true;
    // A decode that fails half-way leaves no image, so that nobody draws its remains.
    dib.clear();
    return false;
}

QImage loadJpegImage(const std::string& path) {
    const auto file = openForReading(path);
    if (!file) return {};
    ImageSink sink;
    return decode(file.get(), sink) ? sink.takeImage() : QImage();
}
