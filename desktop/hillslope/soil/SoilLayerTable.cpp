/*
 * Turns a soil's layers into grid texts and typed texts back into layers, with one column table
 * deciding order, header, format and getter for both directions. Cells are rounded when shown, so
 * noteShown records the full value behind each text in a ShownValues. noteConvertedDepths carries
 * those records over a change of units, and storeLayers consults them so that an untouched cell
 * does not lose digits. For this to work, note the texts when they are shown and after each
 * conversion, before storing.
 */
#include "desktop/hillslope/soil/SoilLayerTable.h"

#include <algorithm>
#include <array>
#include <optional>

#include "desktop/hillslope/soil/SoilEditValues.h"
#include "desktop/hillslope/fields/ShownValues.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Soil.h"
#include "engine/inputs/SoilVersion.h"
#include "platform/core/Format.h"

namespace {

// This and kOrganic index both a Row and kSoilLayerTableColumns, which leave out the grid's
// "Layer" column; the grid column is one higher.
constexpr int kDepth = 0;
constexpr int kOrganic = 3;
constexpr int kAllValues = 11;

constexpr int kFourDigits = -1;  // "%0.4g"

// One value column. The getter is a member pointer, so a single loop can read any column from a
// layer.
struct Column {
    const char* header;
    int decimals;  // "%.*f", or kFourDigits
    float (soilLayer::*get)() const;
};

std::string cellText(const Column& col, float value) {
    const auto v = static_cast<double>(value);
    return col.decimals == kFourDigits ? soil_edit::format4g(v) : trov::strprintf("%.*f", col.decimals, v);
}

// The value columns in grid order; a layout shows the first 6, 10 or 11.
constexpr std::array<Column, kAllValues> kSoilLayerTableColumns = {{
    {"Depth(mm)", kFourDigits, &soilLayer::getDepth},
    {"Sand(%)", 1, &soilLayer::getSand},
    {"Clay(%)", 1, &soilLayer::getClay},
    {"Organic(%)", 3, &soilLayer::getOrganic},
    {"CEC(meq/100g)", 1, &soilLayer::getCec},
    {"Rock(%)", 1, &soilLayer::getRock},
    {"BulkDen(gm/cc)", kFourDigits, &soilLayer::getBulkDensity},
    {"HyrCond(mm/hr)", kFourDigits, &soilLayer::getKsat},
    {"FieldCap(mm/mm)", kFourDigits, &soilLayer::getFieldCapacity},
    {"WiltPt(mm/mm)", kFourDigits, &soilLayer::getWiltingPoint},
    {"Anistrophy Ratio", kFourDigits, &soilLayer::getAnisotropy},
}};

// Drops the "Layer" column: 7, 11 and 12 grid columns leave 6, 10 and 11 values.
int valueColumns(int layout) { return SoilLayerTable::columnCount(layout) - 1; }

// A row shorter than the layout counts as having blank cells, so callers need not check its
// length.
std::optional<float> cellNumber(const SoilLayerTable::Row& row, int column) {
    if (column >= static_cast<int>(row.size())) return std::nullopt;
    return scanFloat(row[static_cast<std::size_t>(column)]);
}

}  // namespace

int SoilLayerTable::layoutOf(const soil& s) { return soilLayerLayout(s.getVersionMajor()); }

int SoilLayerTable::columnCount(int layout) {
    if (layout == kSoilLayout10) return 11;
    if (layout == kSoilLayout11) return 12;
    return 7;
}

std::vector<std::string> SoilLayerTable::headers(int layout, bool english) {
    std::vector<std::string> h{"Layer"};
    for (int c = 0; c < valueColumns(layout); ++c) h.emplace_back(kSoilLayerTableColumns[static_cast<std::size_t>(c)].header);
    // Index 1 is the depth, after "Layer". No other header changes, since depth is the only column
    // that switches units.
    if (english) h[1] = "Depth(in)";
    return h;
}

SoilLayerTable::Rows SoilLayerTable::rowsOf(const soil& s) {
    const int columns = valueColumns(layoutOf(s));
    // All ten rows get their full width here, so the rows below the last layer hold empty texts
    // rather than missing cells.
    Rows rows(kMaxLayers, Row(static_cast<std::size_t>(columns)));
    // Layers past the tenth have no grid row and are left out.
    const int layers = std::min(s.getLayerCount(), kMaxLayers);
    for (int r = 0; r < layers; ++r) {
        const soilLayer& layer = s.layers()[static_cast<std::size_t>(r)];
        for (int c = 0; c < columns; ++c) {
            const Column& col = kSoilLayerTableColumns[static_cast<std::size_t>(c)];
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cellText(col, (layer.*col.get)());
        }
    }
    return rows;
}

// A gap ends the count: depths "200", "", "400" give 1, and the third row is ignored by
// organicTooLow and storeLayers as well.
int SoilLayerTable::layerCount(const Rows& rows) {
    int n = 0;
    while (n < static_cast<int>(rows.size()) && n < kMaxLayers && cellNumber(rows[static_cast<std::size_t>(n)], kDepth))
        ++n;
    return n;
}

bool SoilLayerTable::organicTooLow(const Rows& rows) {
    const int n = layerCount(rows);
    for (int r = 0; r < n; ++r) {
        const auto organic = cellNumber(rows[static_cast<std::size_t>(r)], kOrganic);
        // An unreadable organic cell is passed over here, because storeLayers fills it from the
        // row above.
        if (organic && *organic < kLeastOrganic) return true;
    }
    return false;
}

// This works on the shown text, so each conversion rounds to four digits. Keep a copy of the rows
// from before the call, as noteConvertedDepths needs both.
void SoilLayerTable::convertDepths(Rows& rows, int count, bool toEnglish) {
    for (int r = 0; r < count && r < static_cast<int>(rows.size()); ++r) {
        Row& row = rows[static_cast<std::size_t>(r)];
        if (!row.empty()) row[kDepth] = soil_edit::convertShown(row[kDepth], soil_edit::SoilQuantity::Depth, toEnglish);
    }
}

// The flag passed to note is false because these texts are metric. The lookup in storeLayers must
// use the same kind and flag to find them.
void SoilLayerTable::noteShown(const soil& s, ShownValues& shown) {
    const Rows rows = rowsOf(s);
    const int layers = std::min(s.getLayerCount(), kMaxLayers);
    for (int r = 0; r < layers; ++r) {
        const soilLayer& layer = s.layers()[static_cast<std::size_t>(r)];
        const Row& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(row.size()); ++c)
            shown.note(shownKind(c), false, row[static_cast<std::size_t>(c)],
                       (layer.*kSoilLayerTableColumns[static_cast<std::size_t>(c)].get)());
    }
}

void SoilLayerTable::noteConvertedDepths(const Rows& before, const Rows& after, bool toEnglish, ShownValues& shown) {
    for (std::size_t r = 0; r < before.size() && r < after.size(); ++r) {
        if (before[r].empty() || after[r].empty()) continue;
        const std::string& old = before[r][kDepth];
        const auto value = scanFloat(old);
        if (!value) continue;
        // Fallback for an old text that was never noted, such as one the user typed: its own
        // number, brought to millimetres.
        const float metric = toEnglish ? *value : soil_edit::toMetric(soil_edit::SoilQuantity::Depth, *value);
        // The old text is looked up under the system it was in, hence !toEnglish, and the new text
        // is noted under the other one. If 200.04 mm was shown as "200" and then as "7.876", the
        // inch text still stands for 200.04.
        shown.note(shownKind(kDepth), toEnglish, after[r][kDepth], shown.storedOr(shownKind(kDepth), !toEnglish, old, metric));
    }
}

// Values are settled in three steps for each row: read or carry down the typed numbers, convert an
// English depth, then put back the noted value of any cell whose text is unchanged. The soil's own
// layout decides how many columns are read; the remaining values stay 0. With no readable first
// depth the soil ends up with no layers.
void SoilLayerTable::storeLayers(const Rows& rows, bool english, soil& s, const ShownValues* shown) {
    const int n = layerCount(rows);
    const int columns = valueColumns(layoutOf(s));
    s.setLayerCount(n);
    // Declared outside the loop on purpose: a cell that does not read as a number leaves the
    // previous row's entry standing, which is how it takes the value above.
    std::array<float, kAllValues> values{};
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < columns; ++c)
            if (const auto v = cellNumber(rows[static_cast<std::size_t>(r)], c)) values[static_cast<std::size_t>(c)] = *v;
        // A separate copy, so the converted depth and the kept values go into this layer only and
        // what carries down is the number as typed.
        std::array<float, kAllValues> stored = values;
        if (english) {
            const float mm = soil_edit::toMetric(soil_edit::SoilQuantity::Depth, values[kDepth]);
            // Rounding through the text form removes conversion noise: 7.874 in is 199.9996 mm and
            // is stored as 200.
            stored[kDepth] = scanFloat(soil_edit::format4g(static_cast<double>(mm))).value_or(mm);
        }
        if (shown) {
            const Row& row = rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c) {
                // Only the depth is ever noted as an English text; the other columns are looked up
                // as metric in both systems.
                const bool converted = c == kDepth && english;
                if (const auto kept = shown->storedFor(shownKind(c), converted, row[static_cast<std::size_t>(c)]))
                    stored[static_cast<std::size_t>(c)] = *kept;
            }
        }
        // Layers are numbered from 1 in this call.
        s.setLayer11(r + 1, stored[0], stored[1], stored[2], stored[3], stored[4], stored[5], stored[6], stored[7],
                     stored[8], stored[9], stored[10]);
    }
}
