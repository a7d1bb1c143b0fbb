#pragma once
// The legend of one result layer of the watershed map as the WaterShed page
// edits it: base colour, equal-interval ("dynamic") shading, and the class
// limits (metric: t/yr for soil loss and sediment yield, m3/yr for runoff; a
// negative limit is unset). Also the shades of the classes and the unit texts
// and conversions of the page's grid.

#include <QColor>
#include <QString>

#include <array>
#include <vector>

class Configuration;

struct LegendLayerPrefs {
    static constexpr int kShownClasses = 5;
    static constexpr float kUnset = -1.0f;

    int colour = 255;  // 0x00BBGGRR, as the profile keeps it
    bool dynamic = false;
    std::vector<float> lows, highs;  // one per class

    int classCount() const { return static_cast<int>(lows.size()); }

    static LegendLayerPrefs read(const Configuration& configuration, int layer);
    void store(Configuration& configuration, int layer) const;
};

QColor colourOfRef(int colour);
int refOfColour(const QColor& colour);

// The shades of the five grid rows for n classes (5 steps when none): class n is
// the base colour, lower classes lighter, rows above n white.
std::array<QColor, LegendLayerPrefs::kShownClasses> legendClassColours(const QColor& base, int classes);

// The grid's minimum and maximum headings of the layer.
std::array<QString, 2> legendHeadings(int layer, bool english);
// A stored metric limit as the grid shows it, and back; unset limits stay unset.
float legendLimitForDisplay(int layer, float value, bool english);
float legendLimitFromDisplay(int layer, float value, bool english);

// One grid row's minimum and maximum texts.
struct LegendRowTexts {
    QString low, high;
};
// The classes the grid rows hold: as many as up to the last row with a text;
// an empty or unreadable text is unset.
void takeLegendRows(LegendLayerPrefs& layer, int layerIndex, const std::vector<LegendRowTexts>& rows, bool english);
