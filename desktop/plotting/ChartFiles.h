#pragma once
// Where a chart's files live: the gnuplot program (the install's own first, then
// the one on the PATH), the image "plot.jpg" in the runs folder, and the
// temporary data and script files "GA_", "GB_", "GC_" ... ".tmp". These go in
// the gnuplot folder; an install without one, or with a read-only one, gets
// them in the runs folder instead. Nothing deletes them while the program runs:
// removeChartTempFiles, called at the next start, does.

#include <optional>
#include <string>

namespace chart_files {

// "<install>/gnuplot/bin/gnuplot" when it can be run, else "gnuplot" from the PATH.
std::optional<std::string> findGnuplotProgram();
// Where findGnuplotProgram looked, for a message.
std::string gnuplotSearchText();

// "<runs>/plot.jpg", one image for all charts.
std::string imagePath();

// The temporary files of one plot, each made fresh and empty: series 1 data
// (GA), series 2 data (GB, only when asked for) and the script (GC).
struct PlotFiles {
    std::string folder;
    std::string seriesOne, seriesTwo, script;
};
// Nothing when neither the gnuplot folder nor the runs folder takes a new file.
std::optional<PlotFiles> reservePlotFiles(bool withSeriesTwo);

// Deletes every "GA_*.tmp", "GB_*.tmp" and "GC_*.tmp" of the gnuplot folder and
// of the runs folder; returns how many were deleted.
int removeChartTempFiles();

}  // namespace chart_files
