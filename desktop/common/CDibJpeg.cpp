// The JPEG loader: libjpeg decodes scan line by scan line straight into the
// bottom-up rows of the image. Colour files become 24-bit images, grey files
// 8-bit images with a grey ramp; other colour spaces (CMYK, YCCK) are refused.

#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstring>
#include <memory>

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

bool fitsImage(const jpeg_decompress_struct& info) {
    const bool rgb = info.out_color_space == JCS_RGB && info.output_components == 3;
    const bool grey = info.output_components == 1;
    const std::uint64_t bytes =
        CDib::strideFor(info.output_width, 8 * info.output_components) * std::uint64_t{info.output_height};
    return (rgb || grey) && !info.quantize_colors && bytes <= CDib::kMaxImageBytes;
}

void installHeader(const jpeg_decompress_struct& info, CDib& dib) {
    const bool colour = info.output_components == 3;
    BitmapInfoHeader h;
    h.width = static_cast<std::int32_t>(info.output_width);
    h.height = static_cast<std::int32_t>(info.output_height);
    h.bitCount = colour ? 24 : 8;
    if (info.density_unit == 2) {  // dots per centimetre
        h.xPelsPerMeter = info.X_density * 100;
        h.yPelsPerMeter = info.Y_density * 100;
    }
    dib.clear();
    dib.createHeader(h, colour ? 0 : 256);
    auto table = dib.colourTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        table[i] = RgbQuad{v, v, v, 0};
    }
    // No bits yet: they grow with the rows decoded.
    dib.makePalette();
}

// Only trivially destructible locals live here: a decoding error jumps back
// into this frame from inside the library.
bool decode(std::FILE* file, CDib& dib) {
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
    // The stated size is judged before the library sets up its own buffers
    // (a file of several scans holds every coefficient of the image), and
    // those stay within the same cap.
    jpeg_calc_output_dimensions(&info);
    if (!fitsImage(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.mem->max_memory_to_use = static_cast<long>(CDib::kMaxImageBytes);
    jpeg_start_decompress(&info);
    installHeader(info, dib);

    const std::size_t rowBytes = std::size_t{info.output_width} * static_cast<std::size_t>(info.output_components);
    const std::size_t stride = dib.stride();
    const bool colour = info.output_components == 3;
    JSAMPARRAY buffer = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                  static_cast<JDIMENSION>(rowBytes), 1);
    while (info.output_scanline < info.output_height) {
        if (jpeg_read_scanlines(&info, buffer, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return false;
        }
        std::uint8_t* dest = dib.appendTopDownRow().data();
        const JSAMPLE* src = buffer[0];
        if (colour) {
            for (std::size_t x = 0; x < rowBytes; x += 3) {
                dest[x] = src[x + 2];
                dest[x + 1] = src[x + 1];
                dest[x + 2] = src[x];
            }
        } else {
            std::memcpy(dest, src, rowBytes);
        }
        std::memset(dest + rowBytes, 0, stride - rowBytes);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Scan line n (from 1) is row height - n in memory.
    return dib.finishTopDownRows();
}

}  // namespace

bool loadJpegIntoDib(const std::string& path, CDib& dib) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    if (decode(file.get(), dib)) return true;
    // A decode that fails half-way leaves no image, so that nobody draws its remains.
    dib.clear();
    return false;
}
