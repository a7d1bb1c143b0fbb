#pragma once
// The kept renderings of our pictures as premultiplied 32-bit pixels, side by
// side rows of each, compiled in by the build from icons/<side>/<name>.png
// (make_icon_pixels.cpp): drawn without decoding a file.

#include <cstddef>
#include <cstdint>

namespace trov::resources {

struct OwnIconPixels {
    const char* name;
    int side;
    const std::uint32_t* pixels;
};

extern const OwnIconPixels kOwnIconPixels[];
extern const std::size_t kOwnIconPixelCount;

}  // namespace trov::resources
