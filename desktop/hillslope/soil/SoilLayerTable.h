#pragma once
// The rows of the soil editor's layer grid: its columns for a soil's layer
// layout, the cell texts of a soil's layers, the layer count and organic-matter
// check of what the user typed, and taking the typed rows into a soil.
// Rows hold the texts of the value columns (grid columns 1 on), metric or English
// depths as the grid shows them.

#include <string>
#include <vector>

class ShownValues;
class soil;

class SoilLayerTable {
public:
    static constexpr int kMaxLayers = 10;
    static constexpr int kGridRows = kMaxLayers + 1;  // with the header row
    static constexpr float kLeastOrganic = 0.0000001f;

    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    // The layout code of a soil's layer lines: 7777, 7778 or a version's six values.
    static int layoutOf(const soil& s);
    // Grid columns with the "Layer" column: 7 for the current layouts, 11 for 7777, 12 for 7778.
    static int columnCount(int layout);
    // The header row, "Layer" first; "Depth(in)" with English units.
    static std::vector<std::string> headers(int layout, bool english);

    // Ten rows of texts in the cell formats, metric; rows below the last layer empty.
    static Rows rowsOf(const soil& s);
    // The rows from row 1 on whose depth reads as a number, up to the first that does not.
    static int layerCount(const Rows& rows);
    // True when one of those layers has organic matter that reads as a number below 0.0000001.
    static bool organicTooLow(const Rows& rows);
    // The depths of the first `count` rows to the other unit system ("%0.4g").
    static void convertDepths(Rows& rows, int count, bool toEnglish);
    // The kind under which a value column's shown texts are noted (ShownValues).
    static constexpr int kShownKindBase = 100;
    static int shownKind(int column) { return kShownKindBase + column; }
    // Notes the metric texts of rowsOf(s) with the values they show.
    static void noteShown(const soil& s, ShownValues& shown);
    // Notes the depth texts after a conversion of the shown depths: each new text
    // shows the value behind the old one.
    static void noteConvertedDepths(const Rows& before, const Rows& after, bool toEnglish, ShownValues& shown);
    // Replaces the soil's layers by the typed ones. A cell that does not read as a
    // number takes the value of the row above (0 in the first row); English
    // depths become millimetres of four significant digits. A cell still as the
    // form showed it keeps the value it showed.
    static void storeLayers(const Rows& rows, bool english, soil& s, const ShownValues* shown = nullptr);
};
