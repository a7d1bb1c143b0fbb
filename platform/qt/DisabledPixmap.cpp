#include "platform/qt/DisabledPixmap.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace trov::qt {

namespace {

using Shades = std::array<QRgb, 256>;

// The shade of each grey in the window colour.
Shades shadesOf(const QColor& window) {
    const int red = window.red(), green = window.green(), blue = window.blue();
    // Black up to the window colour, then on to white.
    const auto shade = [](int channel, int i) {
        return i < 128 ? (channel * (i << 1)) >> 8 : std::min(channel + ((i - 128) << 1), 255);
    };
    int intensity = (77 * red + 150 * green + 28 * blue) / 255;
    // Shaded darker for a bright colour, lighter for a dark one, for contrast.
    constexpr int factor = 191;
    if ((red - factor > green && red - factor > blue) || (green - factor > red && green - factor > blue) ||
        (blue - factor > red && blue - factor > green))
        intensity = std::min(255, intensity + 91);
    else if (intensity <= 128)
        intensity -= 51;
    Shades byGrey{};
    for (int grey = 0; grey < 256; ++grey) {
        const int i = grey / 3 + (130 - intensity / 3);
        byGrey[static_cast<std::size_t>(grey)] = qRgb(shade(red, i), shade(green, i), shade(blue, i));
    }
    return byGrey;
}

}  // namespace

QPixmap disabledPixmap(const QPixmap& pixmap, const QColor& window) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // One window colour serves a toolbar's pictures, and mostly every one.
    thread_local std::optional<std::pair<QRgb, Shades>> last;
    if (!last || last->first != window.rgb()) last.emplace(window.rgb(), shadesOf(window));
    const Shades& byGrey = last->second;
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = (byGrey[static_cast<std::size_t>(qGray(line[x]))] & RGB_MASK) | (line[x] & ~RGB_MASK);
    }
    return QPixmap::fromImage(std::move(image));
}

}  // namespace trov::qt
