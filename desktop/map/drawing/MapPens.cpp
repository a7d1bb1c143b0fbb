/*
 * Keeps one set of pens for the whole program and hands it out in two ways. createMapPens fills
 * the set from the configuration and deleteMapPens empties it; the get functions return pointers
 * into the set, or null, while mapPen and mapHairlinePen return copies and make a default pen when
 * the slot is empty. Drawing through the copies therefore works before the first createMapPens.
 */
#include "desktop/map/drawing/MapPens.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"

namespace {

struct PenSet {
    std::array<std::optional<QPen>, kMapPenCount> pens;
    std::optional<QPen> hairline;
    int hillWidth = kDefaultHillBorderWidth;
    int channelWidth = kDefaultChannelBorderWidth;
};

PenSet& current() {
    static PenSet set;
    return set;
}

QPen solidPen(QColor colour, int width) {
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// A stored width of 12 becomes 10 and a negative one 0.
int clampWidth(int width) { return std::clamp(width, 0, kMaxBorderWidth); }

QColor penColour(int index) {
    static constexpr std::array<QRgb, kMapPenCount> colours = {0xFF0000, 0xFF0000, 0x008000, 0xFF0000,
                                                               0x0000FF, 0x00FF00, 0xFFFF00};
    // QColor ignores the alpha byte of a QRgb, so these values give opaque colours. The index must
    // be in range, or at() throws.
    return QColor(colours.at(static_cast<size_t>(index)));
}

int penWidth(int index, int hill, int channel) { return index < 3 ? hill : channel; }

}  // namespace

void createMapPens() {
    // Clearing first drops the old pens, so pointers taken from getMapPen earlier are no longer
    // valid after this.
    deleteMapPens();
    int hill = kDefaultHillBorderWidth, channel = kDefaultChannelBorderWidth;
    if (gConfiguration) {
        gConfiguration->getBorderThickness(3, hill);
        gConfiguration->getBorderThickness(4, channel);
    }
    PenSet& set = current();
    set.hillWidth = clampWidth(hill);
    set.channelWidth = clampWidth(channel);
    for (int i = 0; i < kMapPenCount; ++i)
        set.pens.at(static_cast<size_t>(i)) = solidPen(penColour(i), penWidth(i, set.hillWidth, set.channelWidth));
    set.hairline = solidPen(QColor(0xFF0000), 0);
}

void deleteMapPens() {
    PenSet& set = current();
    for (auto& pen : set.pens) pen.reset();
    set.hairline.reset();
    // The widths go back with the pens, so that the width functions agree with the default pens
    // mapPen then makes.
    set.hillWidth = kDefaultHillBorderWidth;
    set.channelWidth = kDefaultChannelBorderWidth;
}

const QPen* getMapPen(int index) {
    if (index < 0 || index >= kMapPenCount) return nullptr;
    const auto& pen = current().pens.at(static_cast<size_t>(index));
    return pen ? &*pen : nullptr;
}

const QPen* getMapHairlinePen() {
    const auto& pen = current().hairline;
    return pen ? &*pen : nullptr;
}

QPen mapPen(int index) {
    // The index is replaced before both uses below, so -1 or 7 gives pen 0 from the set as well as
    // from the defaults.
    if (index < 0 || index >= kMapPenCount) index = 0;
    // The copy stays usable when the set is rebuilt, unlike the pointer.
    if (const QPen* pen = getMapPen(index)) return *pen;
    return solidPen(penColour(index), penWidth(index, kDefaultHillBorderWidth, kDefaultChannelBorderWidth));
}

QPen mapHairlinePen() {
    if (const QPen* pen = getMapHairlinePen()) return *pen;
    return solidPen(QColor(0xFF0000), 0);
}

int mapHillBorderWidth() { return current().hillWidth; }
int mapChannelBorderWidth() { return current().channelWidth; }
