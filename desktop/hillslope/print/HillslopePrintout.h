#pragma once
// The body of a hillslope project's printout, between the header and footer
// lines: the project and its description, the profile table, the soil and
// management sections with their results, the annual averages and a sketch
// of the profile with its breaks. Everything is in twips from the page's top
// left corner, y upwards, as texts and polylines the printing draws.

#include <QPolygon>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "desktop/hillslope/print/ProfilePrintLines.h"
#include "engine/projects/hillslope/ProfileBreak.h"

class slope;

struct HillslopePrintText {
    profile_print::ProfilePrintLine line;
    bool bold = false;
};

struct HillslopePrintout {
    std::vector<HillslopePrintText> texts;
    std::vector<QPolygon> lines;
};

// Widths and heights the printing measured in its fonts, in twips.
struct HillslopePrintMetrics {
    int lineHeight = 0;
    int descriptionIndent = 0;  // "Description:XX" in bold
    int averagesIndent = 0;     // "Average Annual Sediment Yield:   " in bold
};

// One section's row as the form's grid shows it: name, length, average
// detachment, detachment length, average deposition, deposition length.
using HillslopePrintRow = std::array<QString, 6>;

struct HillslopePrintInputs {
    std::string path;
    std::vector<std::string> comments;
    slope* profile = nullptr;  // sampled for the sketch
    const BreakList* soils = nullptr;
    const BreakList* managements = nullptr;
    bool metric = true;
    std::vector<HillslopePrintRow> soilRows;
    std::vector<HillslopePrintRow> managementRows;
    std::array<QString, 4> averages;  // precipitation, runoff, soil loss, sediment yield with units
    // The inputs changed after the run the results came from: the results are left out.
    bool resultsStale = false;
};

HillslopePrintout buildHillslopePrintout(const HillslopePrintInputs& in, const HillslopePrintMetrics& metrics);
