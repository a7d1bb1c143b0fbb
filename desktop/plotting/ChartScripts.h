#pragma once
// The gnuplot scripts of the plot routines, built from a chart and the paths of
// its files. Every text from the chart is escaped for the quotes it stands in.

#include <string>

class GraphPlot;

namespace chart_files {
struct PlotFiles;
}

namespace chart_scripts {

// The image routines; the image goes to imagePath.
std::string renderScript(const GraphPlot& plot, const chart_files::PlotFiles& files, const std::string& imagePath,
                         int fontSize);
std::string labelledScript(const GraphPlot& plot, const chart_files::PlotFiles& files, const std::string& imagePath,
                           int fontSize);
std::string profileScript(const GraphPlot& plot, const chart_files::PlotFiles& files, const std::string& imagePath,
                          int fontSize);

// The window routines.
std::string sharedRangeScript(const GraphPlot& plot, const chart_files::PlotFiles& files,
                              const std::string& yCaption);
std::string y2AxisScript(const GraphPlot& plot, const chart_files::PlotFiles& files);

// The unit of an axis label, as the label writes it at its end ("(m)" of
// "Elevation (m)"); empty when it names none.
std::string unitOf(const std::string& label);

}  // namespace chart_scripts
