/*
 * Moves a layer's legend between the configuration and the preference grid, and works out the
 * colours shown for its classes. read and store copy a whole layer; takeLegendRows replaces only
 * the class limits, so colour and dynamic stay as they were. Conversion to and from English units
 * happens only on the way to and from the grid.
 */
#include "desktop/shell/PreferencesLegend.h"

#include <span>

#include "desktop/shell/PreferencesText.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/text/Units.h"

namespace {

constexpr int kRunoffLayer = Configuration::kRunoffLegend;

}  // namespace

LegendLayerPrefs LegendLayerPrefs::read(const Configuration& c, int layer) {
    LegendLayerPrefs l;
    l.colour = c.getLegendColor(layer);
    l.dynamic = c.getLegendUserClasses(layer);
    const int count = c.getLegendClassCount(layer);
    if (count >= 0) {
        l.lows.assign(static_cast<std::size_t>(count), kUnset);
        l.highs.assign(static_cast<std::size_t>(count), kUnset);
        // Both lists are cut to the count this returns, so they stay equally long.
        const int kept = c.getShadingClasses(layer, l.lows, l.highs);
        l.lows.resize(static_cast<std::size_t>(kept));
        l.highs.resize(static_cast<std::size_t>(kept));
    }
    return l;
}

void LegendLayerPrefs::store(Configuration& c, int layer) const {
    c.setLegendColor(layer, colour);
    c.setLegendUserClasses(layer, dynamic);
    // The count comes from lows alone, so highs must have the same length.
    c.setLegendClassCount(layer, classCount());
    c.setShadingClasses(layer, std::span<const float>(lows), std::span<const float>(highs));
}

QColor colourOfRef(int colour) { return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff); }

// Red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023; colourOfRef takes the bytes apart in
// the same order.
int refOfColour(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

std::array<QColor, LegendLayerPrefs::kShownClasses> legendClassColours(const QColor& base, int classes) {
    const int n = classes > 0 ? std::min(classes, LegendLayerPrefs::kShownClasses) : LegendLayerPrefs::kShownClasses;
    // For a base component of 55 and n = 4 the classes get 205, 155, 105 and 55: the last step
    // lands exactly on the base.
    const auto shade = [n](int component, int j) { return 255 - j * (255 - component) / n; };
    std::array<QColor, LegendLayerPrefs::kShownClasses> colours;
    colours.fill(Qt::white);
    for (int j = 1; j <= n; ++j)
        colours[static_cast<std::size_t>(j - 1)] =
            QColor(shade(base.red(), j), shade(base.green(), j), shade(base.blue(), j));
    return colours;
}

std::array<QString, 2> legendHeadings(int layer, bool english) {
    if (layer == kRunoffLayer) {
        if (english) return {"Min(ft^3/yr)", "Max(ft^3/yr)"};
        return {"Min(m^3/yr)", "Max(m^3/yr)"};
    }
    if (english) return {"Min(ton/yr)", "Max(ton/yr)"};
    return {"Min(t/yr)", "Max(t/yr)"};
}

float legendLimitForDisplay(int layer, float value, bool english) {
    // A negative limit means unset and must not be scaled, or kUnset would turn into another
    // number.
    if (!english || value < 0.0f) return value;
    return layer == kRunoffLayer ? m3ForDisplay(value, false) : tonnesToTons(value);
}

float legendLimitFromDisplay(int layer, float value, bool english) {
    if (!english || value < 0.0f) return value;
    return layer == kRunoffLayer ? ft3ToM3(value) : tonsToTonnes(value);
}

void takeLegendRows(LegendLayerPrefs& layer, int layerIndex, const std::vector<LegendRowTexts>& rows, bool english) {
    // With texts in the first and third rows only, the count is 3 and the second row becomes a
    // class with both limits unset.
    std::size_t count = 0;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].low.trimmed().isEmpty() || !rows[r].high.trimmed().isEmpty()) count = r + 1;
    const auto value = [&](const QString& text) {
        if (text.trimmed().isEmpty()) return LegendLayerPrefs::kUnset;
        // kUnset is negative, so it comes through the conversion unchanged.
        return legendLimitFromDisplay(layerIndex, leadingFloat(text).value_or(LegendLayerPrefs::kUnset), english);
    };
    layer.lows.resize(count);
    layer.highs.resize(count);
    for (std::size_t r = 0; r < count; ++r) {
        layer.lows[r] = value(rows[r].low);
        layer.highs[r] = value(rows[r].high);
    }
}
