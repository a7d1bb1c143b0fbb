/*
 * Assembles gnuplot scripts by joining small pieces of text; nothing here runs gnuplot or opens a
 * file. Image scripts begin with a jpeg terminal and an output path, window scripts with
 * windowHeader. Settings stand ahead of the plot command because they affect only the plots after
 * them, so the order of the pieces matters. The curves are read from the data files named in
 * PlotFiles, and hasSeriesTwo is the one test for whether a second curve, its key and its axis are
 * written.
 */
#include "desktop/plotting/ChartScripts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "desktop/plotting/ChartFiles.h"
#include "desktop/plotting/GnuplotText.h"
#include "desktop/plotting/GraphPlot.h"
#include "platform/core/Format.h"

using chart_files::PlotFiles;
using gnuplot_text::doubleQuoted;
using gnuplot_text::singleQuoted;

namespace chart_scripts {

namespace {

// gnuplot's own window; its Windows terminal is "qt" here, which takes no background option.
std::string windowTerminal(const GraphPlot& plot) {
    // Without a position the option is left out and the window's place is not set by the script.
    const std::string at = plot.windowPosition()
                               ? trov::strprintf(" position %d,%d", plot.windowPosition()->x(), plot.windowPosition()->y())
                               : std::string();
    return "set terminal qt size 600,400" + at + " enhanced font \",10\"\n";
}
constexpr const char* kAutoRanges = "set yrange [*:*]\nset xrange [*:*]\nset grid\n";

// singleQuoted only escapes the text; the surrounding quotes are added here. Text between double
// quotes has to go through doubleQuoted instead, since gnuplot's escape rules differ between the
// two.
std::string quotedPath(const std::string& path) { return "'" + singleQuoted(path) + "'"; }

std::string imageTerminal(int width, int height, int fontSize, const std::string& imagePath) {
    // The terminal comes before the output, because gnuplot opens the output file for the terminal
    // in force.
    return trov::strprintf("set terminal jpeg size %d,%d enhanced font 'Verdana,%d'\n", width, height, fontSize) +
           "set output " + quotedPath(imagePath) + "\n";
}

std::string titleLine(const GraphPlot& plot) {
    // Titles carry names ("field_2"), so gnuplot must not read "_" or "^" as sub- or superscripts.
    return plot.title() ? "set title \"" + doubleQuoted(*plot.title()) + "\" noenhanced\n" : std::string();
}

std::string labelLine(const char* axis, const std::string& text) {
    // Unlike the title, a label has no "noenhanced", so the terminal's enhanced mode applies to
    // its text.
    return std::string("set ") + axis + " \"" + doubleQuoted(text) + "\"\n";
}

std::string axisLabels(const GraphPlot& plot) {
    return labelLine("xlabel", plot.xLabel()) + labelLine("ylabel", plot.yLabel());
}

std::string stylePreamble(int style) {
    if (style == GraphPlot::kBoxes) return "set boxwidth 1\nset style fill solid\nset style line 1 lc rgb \"red\"\n";
    if (style == GraphPlot::kPoints) return "set pointsize 0.2\n";
    return {};
}

// What follows "with" for a style; null for a style that draws nothing.
const char* drawnWith(int style) {
    switch (style) {
        case GraphPlot::kLines: return "lines";
        case GraphPlot::kBoxes: return "boxes";
        case GraphPlot::kPoints: return "points pt 7";
        case GraphPlot::kFilledCurve: return "filledcurves x1";
        default: return nullptr;
    }
}

// When this is true, the PlotFiles must have been reserved with series 2; otherwise seriesTwo is
// empty and the script would name a file with no path.
bool hasSeriesTwo(const GraphPlot& plot) { return plot.pointCount(2) > 0; }

// The series-1 command, without a line break; titled with the y label when series 2 is drawn too.
std::string seriesOneCommand(const GraphPlot& plot, const PlotFiles& files) {
    const char* with = drawnWith(plot.style());
    if (!with) return {};
    // A lone curve needs no key entry, as the y axis label already names it.
    const std::string key = hasSeriesTwo(plot) ? "title '" + singleQuoted(plot.yLabel()) + "'" : "notitle";
    return "plot " + quotedPath(files.seriesOne) + " using 1:2 " + key + " axes x1y1 with " + with +
           " lc rgb \"red\"";
}

std::string seriesTwoTail(const GraphPlot& plot, const PlotFiles& files) {
    // Finishes the line that seriesOneCommand leaves open: either a bare line break or a second
    // curve on the right-hand y axis.
    if (!hasSeriesTwo(plot)) return "\n";
    return ", " + quotedPath(files.seriesTwo) + " using 1:2 title '" + singleQuoted(plot.y2Label()) +
           "' axes x1y2 with lines lc rgb \"blue\"\n";
}

std::string windowPlot(const GraphPlot& plot, const PlotFiles& files) {
    return stylePreamble(plot.style()) + seriesOneCommand(plot, files) + seriesTwoTail(plot, files);
}

std::string windowHeader(const GraphPlot& plot) {
    return windowTerminal(plot) + "set size 1,1\n" + titleLine(plot) + labelLine("xlabel", plot.xLabel());
}

// The range of the y values of both series, "[*:*]" without any.
std::string sharedRange(const GraphPlot& plot) {
    // Both series are pooled before the extremes are taken. With y values 1 and 4 in series 1 and
    // 2 and 9 in series 2, the result is "[1.000000:9.000000]".
    std::vector<float> all(plot.seriesY(1).begin(), plot.seriesY(1).end());
    all.insert(all.end(), plot.seriesY(2).begin(), plot.seriesY(2).end());
    if (all.empty()) return "[*:*]";
    const auto [low, high] = std::minmax_element(all.begin(), all.end());
    return trov::strprintf("[%f:%f]", *low, *high);
}

// Where the profile panel's key goes: its top right corner, unless the profile
// runs through it (a convex slope stays high to the foot) while the bottom left
// corner is free. The key takes about the right half and the top 40 % there.
const char* profileKeyCorner(const GraphPlot& plot) {
    // Series 2 is left out because it is drawn in the lower panel, where this key does not appear.
    std::vector<std::pair<float, float>> points;
    for (int series : {1, 3})
        for (std::size_t i = 0; i < plot.seriesX(series).size() && i < plot.seriesY(series).size(); ++i)
            points.emplace_back(plot.seriesX(series)[i], plot.seriesY(series)[i]);
    if (points.empty()) return "right top";
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    const float width = right->first - left->first, height = high->second - low->second;
    // Guards the divisions below: a single point or a flat line has no width or height. Written as
    // a negated ">", the test catches NaN as well.
    if (!(width > 0) || !(height > 0)) return "right top";
    bool topRight = false, bottomLeft = false;
    for (const auto& [x, y] : points) {
        // Scales the point to 0..1 in both directions. For (0,10), (6,9), (10,2) the middle point
        // becomes u = 0.6, v = 0.875 and occupies the top right; no point lies in the bottom left,
        // so the key goes there. With (4,3) as the middle point, u = 0.4 and v = 0.125 occupy the
        // bottom left and the key stays at the top right.
        const float u = (x - left->first) / width, v = (y - low->second) / height;
        topRight = topRight || (u >= 0.5f && v >= 0.6f);
        bottomLeft = bottomLeft || (u <= 0.5f && v <= 0.4f);
    }
    return topRight && !bottomLeft ? "left bottom" : "right top";
}

// Second plot of the multiplot, so it has to undo what the upper panel set: "set format x" brings
// back the tic numbers that profileScript blanked, and the key moves below the graph. The arrow
// draws the zero line across the full width. The third column reduces each value to its sign: -2
// gives -3, towards the red end of the palette, while 0 and 0.5 give -0.1, towards the green end.
// "unset multiplot" closes the page and must stay last.
std::string profileLowerPanel(const GraphPlot& plot, const PlotFiles& files) {
    return labelLine("ylabel", plot.y2Label()) + "set yrange [*:*]\n" + "set title \"--------------- " +
           doubleQuoted(plot.title().value_or("")) + " ----------------\" noenhanced\n" + labelLine("xlabel", plot.xLabel()) +
           "set format x\n"
           "set key title \"[Erosion regions in red, deposition regions in green]\" outside center bottom "
           "spacing 1.5\n"
           "set key noautotitle\n"
           "set arrow from graph 0, first 0 to graph 1, first 0 nohead lc rgb \"black\" lw 2\n"
           "plot " +
           quotedPath(files.seriesTwo) +
           " using 1:2:($2 < 0 ? -3 : -0.1) axes x1y1 with lines palette lw 5\n"
           "unset multiplot\n";
}

// Needs a third column in the series 1 file, the relative erosion, next to x and elevation. The
// two fills colour the area between columns 2 and 3 according to which is higher, and the two
// lines come after them so that they are drawn on top. The empty file name '' makes gnuplot reuse
// the file named before it.
std::string profilePanels(const GraphPlot& plot, const PlotFiles& files) {
    return "set palette model RGB defined ( -0.1 'light-red', 0.0 'light-red', 0.01 'light-green')\n"
           "unset colorbox\n"
           "plot " +
           quotedPath(files.seriesOne) +
           " using 1:2:3 with filledcurves above lt rgb \"light-red\" title 'Soil Loss Areas' axes x1y1, "
           "'' using 1:2:3 with filledcurves below lt rgb \"light-green\" title 'Soil Deposition Areas' axes x1y1, "
           " '' using 1:2 with lines title 'Elevation Profile" +
           singleQuoted(unitOf(plot.yLabel())) +
           "' lc rgb \"purple\" lw 4, "
           " '' using 1:3 with lines title 'Relative Erosion' lc rgb \"orange\" lw 2\n" +
           profileLowerPanel(plot, files);
}

}  // namespace

std::string unitOf(const std::string& label) {
    // Trailing blanks are ignored, and the last "(" before the closing one is taken. In "Elevation
    // (m) " the ")" is at 12 and the "(" at 10, so three characters from 10 give "(m)". A blank
    // label has no such position and gives an empty text.
    std::size_t end = label.find_last_not_of(' ');
    if (end == std::string::npos || label[end] != ')') return {};
    const std::size_t open = label.rfind('(', end);
    return open == std::string::npos ? std::string() : label.substr(open, end - open + 1);
}

std::string renderScript(const GraphPlot& plot, const PlotFiles& files, const std::string& imagePath,
                         int fontSize) {
    // The plot's style is not consulted here: series 1 is drawn as a line and series 2 as points,
    // both without a key.
    std::string s = imageTerminal(plot.width(), plot.height(), fontSize, imagePath) + titleLine(plot) +
                    axisLabels(plot) + kAutoRanges + "plot " + quotedPath(files.seriesOne) +
                    " using 1:2 notitle with lines";
    s += hasSeriesTwo(plot) ? ", " + quotedPath(files.seriesTwo) + " using 1:2 notitle with points pt 7\n" : "\n";
    return s;
}

std::string labelledScript(const GraphPlot& plot, const PlotFiles& files, const std::string& imagePath,
                           int fontSize) {
    std::string s = imageTerminal(plot.width(), plot.height(), fontSize, imagePath) + titleLine(plot) +
                    axisLabels(plot) + "set yrange [*:*]\nset xrange [0:*]\nset grid\n" +
                    stylePreamble(plot.style());
    const char* with = drawnWith(plot.style());
    // A style that draws nothing leaves a script of settings alone, with no plot command.
    if (!with) return s;
    // Filled curves take no tic labels.
    const char* columns = plot.style() == GraphPlot::kFilledCurve ? "1:2" : "1:2:xtic(1)";
    return s + "plot " + quotedPath(files.seriesOne) + " using " + columns + " notitle axes x1y1 with " + with +
           " lc rgb \"red\"";
}

std::string profileScript(const GraphPlot& plot, const PlotFiles& files, const std::string& imagePath,
                          int fontSize) {
    std::string s = imageTerminal(plot.width(), plot.height() - 10, fontSize, imagePath) +
                    "set size 1,1\n"
                    "set title \"Hillslope Elevation and Relative Erosion\"\n"
                    "set xlabel \"\"\n" +
                    labelLine("ylabel", plot.yLabel()) +
                    "set yrange [*:*]\n"
                    "set xrange [*:*]\n"
                    "set multiplot layout 2,1 columns\n"
                    "set grid\n";
    // The key's corner only matters with two curves, since a single one is plotted with "notitle".
    if (hasSeriesTwo(plot)) s += std::string("set key inside ") + profileKeyCorner(plot) + "\n";
    // A left margin fixed as a share of the whole image lines up the x axes of both panels,
    // however wide their y tic numbers are. The empty tic format hides the upper panel's x
    // numbers, which the lower panel shows for both.
    s += "set lmargin at screen 0.15\nset xtics format ''\n";
    // The two-panel drawing needs both the line style and a second series; other charts fill only
    // the first place of the layout.
    if (plot.style() == GraphPlot::kLines) return s + (hasSeriesTwo(plot) ? profilePanels(plot, files)
                                                                          : seriesOneCommand(plot, files));
    return s + stylePreamble(plot.style()) + seriesOneCommand(plot, files);
}

std::string sharedRangeScript(const GraphPlot& plot, const PlotFiles& files, const std::string& yCaption) {
    const std::string range = sharedRange(plot);
    std::string s = windowHeader(plot) + labelLine("ylabel", yCaption) + "set yrange " + range + "\n" +
                    "set xrange [*:*]\nset grid\n";
    // Series 2 is drawn against the right-hand axis, which would otherwise scale itself; giving it
    // the same range makes equal values of both curves stand at equal height.
    if (hasSeriesTwo(plot)) s += "set y2range " + range + "\nset key inside right top\n";
    return s + windowPlot(plot, files);
}

std::string y2AxisScript(const GraphPlot& plot, const PlotFiles& files) {
    std::string s = windowHeader(plot) + labelLine("ylabel", plot.yLabel()) + kAutoRanges;
    // Here each axis scales itself, so series of very different size both fill the graph; the
    // right-hand tics and label are needed to read the second one.
    if (hasSeriesTwo(plot))
        s += "set y2tics\n" + labelLine("y2label", plot.y2Label()) + "set y2range [*:*]\nset key inside right top\n";
    return s + windowPlot(plot, files);
}

}  // namespace chart_scripts
