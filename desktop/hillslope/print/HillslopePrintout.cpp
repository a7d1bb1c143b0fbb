/*
 * Lays out the printout's body as positioned texts and polylines, without painting. One y position
 * runs down the page: each block takes the y to begin at and returns the y of the last line it
 * wrote, and the caller subtracts the gap before the next block. As y grows upwards, moving down
 * means subtracting. The sketch comes last and hangs from wherever the averages ended, so a longer
 * table or section pushes everything below it down; nothing here breaks to a second page.
 */
#include "desktop/hillslope/print/HillslopePrintout.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/config/text/Units.h"
#include "engine/inputs/Slope.h"

namespace {

constexpr int kLeft = 720;
constexpr int kTop = -1440;
// The sketch ends under the header's right edge, so the whole of it stays on the page.
constexpr int kSketchWidth = profile_print::kPrintRightEdge - kLeft;
constexpr int kSketchPositions = 50;
// Twips from kLeft, one for each heading and each cell of a HillslopePrintRow, so the three must
// keep the same count and order. The length column starts at 720 + 2500 = 3220.
constexpr int kColumnOffsets[] = {500, 2500, 3500, 5200, 6500, 8500};
constexpr const char* kStaleNote = "(left out: the inputs changed after the last run)";

class Builder {
public:
    // Holds references to both arguments, so they must outlive the builder.
    Builder(const HillslopePrintInputs& in, const HillslopePrintMetrics& m) : in_(in), m_(m) {}

    HillslopePrintout build() {
        const int lh = m_.lineHeight;
        int y = kTop;
        bold("Project:", 0, y);
        plain(QString::fromStdString(in_.path), m_.descriptionIndent, y);
        y -= 2 * lh;
        const int description = y;
        bold("Description:", 0, y);
        for (const std::string& comment : in_.comments) {
            QString line = QString::fromStdString(comment);
            while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
            plain(line, m_.descriptionIndent, y);
            y -= lh;
        }
        // Keeps at least six lines for the description. With a line height of 200 and the
        // description at -1840, two comments leave y at -2240, and the table still starts at
        // -3040; a sixth comment moves it to -3240.
        y = std::min(description - 6 * lh, y - lh);
        y = profileTable(y);
        y = sections("Soils:", in_.soilRows, y - 2 * lh);
        y = sections("Management:", in_.managementRows, y - 2 * lh);
        y = averages(y - 2 * lh);
        sketch(y);
        // A member is not moved from implicitly on return. The move empties out_, so build()
        // serves once per builder.
        return std::move(out_);
    }

private:
    int profileTable(int y) {
        const int lh = m_.lineHeight;
        const slope& profile = *in_.profile;
        // A profile with segments is listed by segment; otherwise its points are listed, with a
        // heading to match.
        const bool segments = profile.getSegmentCount() > 0;
        const int n = segments ? profile.getSegmentCount() : profile.getPointCount();
        std::vector<float> first(static_cast<std::size_t>(n)), steepness(static_cast<std::size_t>(n));
        if (segments) {
            profile.getSegments(first, steepness);
            plain(in_.metric ? "Segment  Length (m)  Slope %" : "Segment  Length (ft)  Slope %", m_.descriptionIndent,
                  y);
        } else {
            profile.getPointsPercent(first, steepness);
            plain(in_.metric ? "Point  Distance (m)  Slope %" : "Point  Distance (ft)   Slope %", m_.descriptionIndent,
                  y);
        }
        for (int i = 0; i < n; ++i) {
            y -= lh;
            const auto k = static_cast<std::size_t>(i);
            plain(QString::asprintf("%d               %7.2f        %4.1f", i + 1,
                                    static_cast<double>(convertUnits(first[k], in_.metric ? 1 : 0, 0, 1)),
                                    static_cast<double>(steepness[k])),
                  m_.descriptionIndent, y);
        }
        // The last row's y, or the heading's when there are no rows.
        return y;
    }

    int sections(const char* title, const std::vector<HillslopePrintRow>& rows, int y) {
        const int lh = m_.lineHeight;
        bold(title, 0, y);
        y -= lh;
        const bool metric = in_.metric;
        const QString headings[] = {
            QStringLiteral("Name"),
            metric ? QStringLiteral("Len (m)") : QStringLiteral("Len (ft)"),
            metric ? QStringLiteral("Avg. Detach. (t/ha)") : QStringLiteral("Avg. Detach. (t/acre)"),
            metric ? QStringLiteral("Detach. Len (m)") : QStringLiteral("Detach. Len (ft)"),
            metric ? QStringLiteral("Avg. Deposit (t/ha)") : QStringLiteral("Avg. Deposit (t/acre)"),
            metric ? QStringLiteral("Deposit Len. (m)") : QStringLiteral("Deposit Len. (ft)"),
        };
        for (std::size_t c = 0; c < std::size(headings); ++c) plain(headings[c], kColumnOffsets[c], y);
        // Results of other inputs are never shown as this project's: only name and length then.
        const std::size_t shown = in_.resultsStale ? 2 : std::tuple_size_v<HillslopePrintRow>;
        for (const HillslopePrintRow& row : rows) {
            y -= lh;
            for (std::size_t c = 0; c < shown; ++c) plain(row[c], kColumnOffsets[c], y);
        }
        return y;
    }

    int averages(int y) {
        const int lh = m_.lineHeight;
        bold("Annual Averages:", 0, y);
        if (in_.resultsStale) plain(kStaleNote, m_.averagesIndent, y);
        y -= lh;
        static const char* labels[] = {"Average Annual Preciptation:", "Average Annual Runoff:",
                                       "Average Annual Soil Loss:", "Average Annual Sediment Yield:"};
        for (std::size_t i = 0; i < std::size(labels); ++i) {
            // Stepping down before writing leaves a blank line under the title, as y has already
            // moved down once.
            y -= lh;
            bold(labels[i], 500, y);
            if (!in_.resultsStale) plain(in_.averages[i], 500 + m_.averagesIndent, y);
        }
        return y;
    }

    // Three copies of the profile one line apart: management breaks ticked
    // down on the first, the plain profile, soil breaks ticked up on the third;
    // then the distance axis with the break distances and the unit.
    void sketch(int y) {
        const int lh = m_.lineHeight;
        slope& profile = *in_.profile;
        std::vector<float> x(kSketchPositions), elevation(kSketchPositions);
        // Samples the profile at 50 positions; every point and tick of the sketch below sits on
        // one of these samples.
        profile.computeProfile(kSketchPositions, 0, x, elevation);
        const float length = profile.getLength();
        const float drop = profile.getDrop();
        // Scales are twips per unit of length and drop. The width is 11520 - 720 = 10800, so a
        // length of 100 gives 108; a drop of 10 with a line height of 200 gives 13 * 200 / 10 =
        // 260. A zero length or drop gives scale 0 instead of a division by zero, and a flat
        // profile becomes a straight line.
        const double hScale = length > 0 ? kSketchWidth / static_cast<double>(length) : 0;
        const double vScale = drop > 0 ? 13.0 * lh / static_cast<double>(drop) : 0;
        const int origin = y - 4 * lh;
        const auto at = [&](std::size_t i, int base) {
            return QPoint(kLeft + static_cast<int>(x[i] * hScale), base + static_cast<int>(elevation[i] * vScale));
        };
        const auto polyline = [&](int base) {
            QPolygon line;
            for (std::size_t i = 0; i < x.size(); ++i) line << at(i, base);
            out_.lines.push_back(line);
        };
        const auto tick = [&](QPoint p, int dy) { out_.lines.push_back(QPolygon({p, p + QPoint(0, dy)})); };
        // One line down is the distance between the copies, so these end ticks reach the copy
        // below and close the sketch at both sides.
        const auto ends = [&](int base) {
            tick(at(0, base), -lh);
            tick(at(x.size() - 1, base), -lh);
        };

        struct Break {
            int x;
            float distance;
        };
        std::vector<Break> breaks;
        const auto breaksOf = [&](const BreakList* list, int base, int dy) {
            if (!list) return;
            float end = 0;
            std::size_t i = 0;
            // The last section's end is the profile's end, not a break: sections of 30, 50 and 20
            // give breaks at 30 and 80. An empty list gives none.
            for (std::size_t s = 0; s + 1 < list->size(); ++s) {
                end += (*list)[s]->length();
                while (i + 1 < x.size() && x[i] < end) ++i;
                // The tick sits on the first sample at or past the break, or on the last sample,
                // while the label keeps the exact distance. The sample index is not reset between
                // sections because their ends only accumulate.
                tick(at(i, base), dy);
                breaks.push_back({at(i, base).x(), end});
            }
        };
        polyline(origin);
        ends(origin);
        // Management ticks go down one line and soil ticks up one, so both end on the plain
        // profile in the middle.
        breaksOf(in_.managements, origin, -lh);
        polyline(origin - lh);
        ends(origin - lh);
        polyline(origin - 2 * lh);
        breaksOf(in_.soils, origin - 2 * lh, lh);

        // The last point of the lowest copy; the axis goes two lines below it.
        const int footY = origin - 2 * lh + static_cast<int>(elevation.back() * vScale);
        const int axis = footY - 2 * lh;
        const int right = kLeft + static_cast<int>(length * hScale);
        out_.lines.push_back(QPolygon({QPoint(kLeft, axis), QPoint(right, axis)}));
        tick({kLeft, axis}, -lh);
        tick({right, axis}, -lh);
        const int row = axis - 2 * lh;
        plain("0", 0, row);
        // Starts 300 twips left of the axis's end, so the label straddles that end rather than
        // beginning there.
        plain(distance(length), right - kLeft - 300, row);
        for (const Break& b : breaks) {
            plain(distance(b.distance), b.x - kLeft, row);
            // Runs from the axis, which is at row + 2 * lh, down to one line above the label's
            // top.
            out_.lines.push_back(QPolygon({QPoint(b.x, row + lh), QPoint(b.x, row + 2 * lh)}));
        }
        plain(in_.metric ? "Meters (m)" : "Feet (ft)", 5500, row - 2 * lh);
    }

    QString distance(float metres) const {
        return QString::asprintf("%.1f", static_cast<double>(convertUnits(metres, in_.metric ? 1 : 0, 0, 1)));
    }
    void bold(const QString& text, int dx, int y) { out_.texts.push_back({{text, {kLeft + dx, y}, false}, true}); }
    void plain(const QString& text, int dx, int y) { out_.texts.push_back({{text, {kLeft + dx, y}, false}, false}); }

    const HillslopePrintInputs& in_;
    const HillslopePrintMetrics& m_;
    HillslopePrintout out_;
};

}  // namespace

HillslopePrintout buildHillslopePrintout(const HillslopePrintInputs& in, const HillslopePrintMetrics& metrics) {
    // The builder dereferences the profile unchecked, so a missing one ends here with an empty
    // printout.
    if (!in.profile) return {};
    return Builder(in, metrics).build();
}
