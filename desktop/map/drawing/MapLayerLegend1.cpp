/*
 * Builds a layer's legend in steps that depend on one another: the class count and limits come
 * first, then the shades, which divide the colour by the count, then the labels, which format the
 * limits, and last the panel's rows, which need both shades and labels. All steps share the fixed
 * arrays, of which only the first classCount entries belong to the current legend. Limits come
 * from the configuration or from computeEqualClasses.
 */
#include "desktop/map/drawing/MapLayerLegend1.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "desktop/map/drawing/MapLegendPanel.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/Units.h"
#include "platform/core/Format.h"

namespace {
// The layer colour when no configuration exists: Configuration's default, red.
constexpr int kDefaultLegendColour = 0x0000FF;
}  // namespace

MapLayerLegend1::MapLayerLegend1(int layerIndex) : layer(layerIndex) {}

MapLayerLegend1::~MapLayerLegend1() { freeLabels(); }

void MapLayerLegend1::freeLabels() {
    for (auto& label : classLabel) {
        // Labels are filled from class 0 without gaps, so the first empty one ends the list.
        if (!label) break;
        label.reset();
    }
}

void MapLayerLegend1::computeEqualClasses(float maxValue) {
    classWidth = 1;
    // Written as a negation so that NaN also ends here, with one class of width 1.
    if (!(maxValue > 1.0f)) {
        classCount = 1;
        return;
    }
    float a = maxValue;
    int e = 1;
    for (int i = 1; i <= 9; ++i) {
        if (a < 10) {
            e = i;
            break;
        }
        a /= 10;
    }
    // The value is now scaled to its leading digit. For 37, a is 3.7 and e is 2, giving width 10
    // and four classes; for 70, a is 7, giving width 20 and again four.
    classWidth = a > 5 ? 2 : 1;
    for (int i = 1; i < e; ++i) classWidth *= 10;
    // The classes count in 32-bit integers: larger maxima are held at its end.
    const double top = std::min(static_cast<double>(maxValue), static_cast<double>(INT_MAX) - 1);
    int c = static_cast<int>(top);
    // Rounding up keeps the maximum inside the last class: 30.2 counts as 31 and gets four classes
    // of 10, where 30 would give three and end below it.
    if (static_cast<double>(c) < top) ++c;
    classCount = std::min(c / classWidth + (c % classWidth ? 1 : 0), kMaxClasses);
}

void MapLayerLegend1::buildClasses(MapLegendPanel* panel, float maxValue) {
    freeLabels();
    const Configuration* config = gConfiguration;
    dynamicShading = config && config->getLegendUserClasses(layer) ? 1 : 0;
    classCount = std::clamp(config ? config->getLegendClassCount(layer) : 0, 0, kMaxClasses);
    // A count other than zero also means that config is not null, since without one the count is
    // 0.
    if (classCount != 0 && dynamicShading != 1) {
        // The configuration's arrays have their own size; only the first kMaxClasses entries are
        // taken over.
        std::array<float, Configuration::kMaxLegendClasses> lows{}, highs{};
        config->getShadingClasses(layer, lows, highs);
        std::copy_n(lows.begin(), kMaxClasses, classLower.begin());
        std::copy_n(highs.begin(), kMaxClasses, classUpper.begin());
    } else {
        computeEqualClasses(maxValue);
        for (int k = 0; k < classCount; ++k) {
            classLower.at(index(k)) = static_cast<float>(k * classWidth);
            classUpper.at(index(k)) = static_cast<float>((k + 1) * classWidth);
        }
    }
    buildColours(config ? config->getLegendColor(layer) : kDefaultLegendColour);
    buildLabels(panel);
    if (!panel) return;
    // The extra row is the header, so class k - 1 goes into row k.
    panel->setGridRowCount(classCount + 1);
    for (int k = 1; k <= classCount; ++k)
        panel->selectLegendRow(k, static_cast<unsigned>(classColour.at(index(k - 1))), getClassLabel(k - 1), true);
    panel->redrawGrid();
}

void MapLayerLegend1::buildColours(int colour) {
    const auto c = static_cast<unsigned>(colour);
    const unsigned n = static_cast<unsigned>(std::max(classCount, 1));
    // Each channel runs from near white to its full value in the last class. For red and four
    // classes, green and blue are 192 in class 0 and 0 in class 3, while red stays 255.
    const auto shade = [n](unsigned x, unsigned k) { return 255u - (k + 1) * (255u - x) / n; };
    for (int k = 0; k < classCount; ++k) {
        const auto kk = static_cast<unsigned>(k);
        const unsigned r = shade(c & 0xFFu, kk), g = shade((c >> 8) & 0xFFu, kk), b = shade((c >> 16) & 0xFFu, kk);
        classColour.at(index(k)) = static_cast<int>(r | g << 8 | b << 16);
    }
}

std::string MapLayerLegend1::limitText(float value, bool upper, bool convert) const {
    // A negative limit gives no text, so that side of the label's dash stays empty.
    if (value < 0) return {};
    if (convert) value = layer == 2 ? m3ForDisplay(value, false) : tonnesToTons(value);
    const auto v = static_cast<double>(value);
    // Lower limits are padded on the left and upper ones on the right, so the numbers meet at the
    // dash: 5 becomes "    5.00" or "5.00    ".
    return upper ? trov::strprintf("%-8.2f", v) : trov::strprintf("%8.2f", v);
}

void MapLayerLegend1::buildLabels(const MapLegendPanel* panel) {
    // Stored limits are metric; computed ones are already in display units.
    const bool convert = panel && !panel->isMetric() && dynamicShading == 0;
    for (int k = 0; k < classCount; ++k) {
        const std::string lo = limitText(classLower.at(index(k)), false, convert);
        const std::string hi = limitText(classUpper.at(index(k)), true, convert);
        classLabel.at(index(k)) = lo + " - " + hi;
    }
}
