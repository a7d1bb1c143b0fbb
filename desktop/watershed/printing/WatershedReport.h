#pragma once
// The printed pages of a watershed's results, on numbers: the texts of the
// header, the watershed, hillslope, channel and impoundment blocks and the
// footer at their twips positions (y upwards from the top of their page), and
// the scale bar of the printed map. Rows that do not fit on the page go on to
// the next one, under their block's heading again.

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "desktop/hillslope/print/ProfilePrintLines.h"

class ProjectNet;

namespace watershed_report {

inline constexpr int kTextLeft = 720;
inline constexpr int kTextTop = -5550;
inline constexpr int kMapTop = 200;      // the map's band starts this far below the top
inline constexpr int kMapHeight = 5300;  // and is this high

struct Metrics {
    int lineHeight = 0;         // the bold font's height and external leading
    int descriptionIndent = 0;  // the width of "Description:XX"
    // The width of a bold text; none: no text is too long for its column.
    std::function<int(const std::string&)> boldWidth;
    // The height of the printable page; 0: one page however long the report.
    int pageHeight = 0;
};

struct Text {
    profile_print::ProfilePrintLine line;
    bool bold = false;
    int page = 0;  // from 0; the map and the title are on the first
};

std::vector<Text> reportTexts(const ProjectNet& watershed, bool metric, const Metrics& metrics,
                              const std::string& timestamp);
int pageCount(const std::vector<Text>& texts);

// The bar below the printed map's top right corner: two sections of
// `sectionLength` map pixels labelled 0, `labels[1]` and `labels[2]`, the
// labels saying the length the sections cover on the ground.
struct ScaleBar {
    double sectionLength = 0;
    int value = 0;  // metres or feet of one section
    std::array<QString, 3> labels;
};
// devicePerMapPixel: the printed map's scale; metresPerPixel: the map's.
ScaleBar scaleBar(double devicePerMapPixel, float metresPerPixel, bool metric);
// "%dm" below 100 m, "%3.1fkm" from there; "%dft".
QString scaleLabel(int value, bool metric);

}  // namespace watershed_report
