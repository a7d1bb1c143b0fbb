// The plot files of a run, from its graphics output: per OFE the crop, residue
// and soil-water series and a yearly water table, then the hillslope's loss,
// precipitation and sediment series.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/inputs/Rotation.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/GraphDataFile.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Format.h"
#include "runner/DailySeries.h"
#include "runner/OutputFile.h"
#include "runner/PostProcessing.h"

namespace fs = std::filesystem;
using namespace daily_series;

namespace {

// A run of exactly 10 years keeps its graphics output; from 11 years on writePlotFiles may remove
// it.
constexpr int kKeptYears = 10;

// The series of one selection of variables, by variable number.
class Selection {
public:
    // Replaces the graph's current selection, reads the chosen variables for one element and
    // copies their values. Because of the copies, an earlier Selection stays usable after a later
    // one has cleared the graph's selection. Column i belongs to the i-th variable of the list.
    Selection(GraphDataFile& graph, std::initializer_list<int> variables, int ofe) : variables_(variables) {
        graph.clearSelection();
        for (int v : variables_) graph.selectVariable(v, ofe);
        graph.readSelected();
        for (std::size_t i = 0; i < variables_.size(); ++i) {
            const auto values = graph.values(static_cast<int>(i));
            series_.emplace_back(values.begin(), values.end());
        }
    }
    // Looks a series up by variable number, not by position: with {22, 20, 17} selected, asking
    // for 17 gives the third column. The variable must be one of those passed to the constructor.
    Series operator[](int variable) const {
        const auto at = std::find(variables_.begin(), variables_.end(), variable);
        return series_[static_cast<std::size_t>(at - variables_.begin())];
    }

private:
    std::vector<int> variables_;
    std::vector<std::vector<float>> series_;
};

// Holds what the plot files of one run share. Each write's outcome goes through note(), so a file
// that fails does not keep the later ones from being written. The project, graph and options are
// held by reference and must outlive the writer.
class PlotWriter {
public:
    PlotWriter(project& p, GraphDataFile& graph, const PlotFileOptions& options)
        : p_(p), graph_(graph), options_(options), years_(graph.years()) {}

    void writeElement(int k, const rotation& r, float area);
    void writeHillslope(int rotationYearCount);
    // False once a file could not be written (each such file has been reported).
    bool allWritten() const { return allWritten_; }

private:
    // Once false, the flag stays false: a failed file followed by a written one still leaves
    // allWritten() false.
    void note(bool written) { allWritten_ = written && allWritten_; }
    // "<stem>_<index>.txt" in the output folder.
    std::string file(const char* stem, int index) const {
        // No separator is put between prefix and stem; the prefix has to bring its own.
        return p_.outputDirPrefix(true) + trov::strprintf("%s_%d.txt", stem, index);
    }
    void writeYearlyTable(int i, const Selection& water, const Selection& plants);

    project& p_;
    GraphDataFile& graph_;
    const PlotFileOptions& options_;
    int years_;
    bool allWritten_ = true;
};

// Writes the files of one element. k counts from 1 as the graph does, the file names from 0, so
// element 1 writes "biomass_plot_0.txt". The variables are read in groups, one Selection at a
// time, and the three lambdas supply the path, the year count and the rotation that their writers
// need, passing each outcome to note().
void PlotWriter::writeElement(int k, const rotation& r, float area) {
    const int i = k - 1;
    const int rotationYearCount = rotationYears(r);
    const auto crop = [&](const char* stem, std::initializer_list<Series> series) {
        note(writeCropPlotSeries(file(stem, i), std::vector<Series>(series), years_, r));
    };
    const auto daily = [&](const char* stem, Series series) {
        note(writeDailyPlotSeries(file(stem, i), series, years_, rotationYearCount));
    };
    const auto value = [&](const char* stem, std::initializer_list<Series> series) {
        note(writeDailyValueSeries(file(stem, i), years_, r, std::vector<Series>(series)));
    };

    const Selection plants(graph_, {22, 20, 17, 18, 23}, k);
    crop("biomass_plot", {plants[22]});
    value("biomass_plot_daily", {plants[22]});
    crop("rootmass_plot", {plants[23]});
    crop("intrcover_plot", {plants[20]});
    daily("rescover_daily_plot", plants[20]);
    crop("canhgt_plot", {plants[17]});
    crop("cancover_plot", {plants[18]});

    if (options_.soilWaterAndVegetation) {
        // Variables 17 and 18 are selected again, since a Selection serves only the variables of
        // its own list.
        const Selection canopy(graph_, {18, 17, 19, 53, 42}, k);
        daily("canopy_cover_daily_plot", canopy[18]);
        daily("canopy_height_daily_plot", canopy[17]);
        daily("leaf_area_index_daily_plot", canopy[19]);
        daily("plant_transpiration_daily_plot", canopy[53]);
        daily("evapotranspiration_daily_plot", canopy[42]);
    }

    const Selection residue(graph_, {28, 29, 30, 31}, k);
    crop("standmass_plot", {residue[28]});
    value("residue_mass_above_gnd_daily", {residue[28], residue[29], residue[30], residue[31]});
    crop("resmass_plot", {residue[29], residue[30], residue[31]});
    note(writeDailyAdditionSeries(file("resmassadded_daily_plot", i), residue[29], years_, r, residue[30],
                                  residue[31]));

    const Selection buried(graph_, {32, 33, 34}, k);
    crop("buriedresmass_plot", {buried[32], buried[33], buried[34]});
    value("residue_mass_below_gnd_daily", {buried[32], buried[33], buried[34]});

    const Selection roots(graph_, {35, 36, 37}, k);
    crop("deadrootmass_plot", {roots[35], roots[36], roots[37]});

    // Without a profile the width is 0, and so is the area, which writePlotFiles computes from the
    // same width.
    const float width = p_.profile() ? p_.profile()->getWidth() : 0.0f;
    // Variable 58 is read only with the soil water option, so water[58] may be used only under the
    // same test, as below.
    const Selection water = options_.soilWaterAndVegetation ? Selection(graph_, {91, 15, 13, 58}, k)
                                                            : Selection(graph_, {91, 15, 13}, k);
    note(writeDailySedimentSeries(file("sed_daily_plot", i), water[91], years_, rotationYearCount, width, area));
    if (options_.soilWaterAndVegetation) {
        daily("soil_water_daily_plot", water[58]);
        note(writeDailySeriesAll(file("soil_water_daily_plot_all", i), water[58], years_));
    }

    // This replaces the graph's selection, but water keeps its own copies, so the yearly table can
    // draw on both.
    const Selection balance(graph_, {53, 54, 55, 43}, k);
    writeYearlyTable(i, water, balance);
}

// One line per simulated year: the year's sums of precipitation, runoff,
// transpiration, soil and residue evaporation and deep percolation.
void PlotWriter::writeYearlyTable(int i, const Selection& water, const Selection& balance) {
    // The order here is the column order of the table. Each entry needs a sum for every simulated
    // year, because the loop below takes element y - 1 without a further check.
    const std::vector<std::vector<float>> sums{sumDailyByYear(water[13], years_),   sumDailyByYear(water[15], years_),
                                               sumDailyByYear(balance[53], years_), sumDailyByYear(balance[54], years_),
                                               sumDailyByYear(balance[55], years_), sumDailyByYear(balance[43], years_)};
    std::string text;
    for (int y = 1; y <= years_; ++y) {
        // The year is padded to four characters and each sum follows a tab, so year 7 starts with
        // "7", three spaces and a tab.
        text += trov::strprintf("%-4d", y);
        for (const auto& s : sums) text += trov::strprintf("\t%f", static_cast<double>(s[static_cast<std::size_t>(y) - 1]));
        text += "\n";
    }
    note(writeOutputFile(file("ofe", i), text));
}

void PlotWriter::writeHillslope(int rotationYearCount) {
    // The hillslope's series are selected under element 1, however many elements the graph has.
    const Selection hill(graph_, {2, 1, 8}, 1);
    const std::string folder = p_.outputDirPrefix(true);
    note(writeHalfMonthSeries(folder + "avgloss_plot_0.txt", hill[2], years_, rotationYearCount));
    note(writeYearlySeries(folder + "avgloss_yearly.txt", hill[2], years_));
    note(writeDailyPlotSeries(folder + "avgloss_daily_plot_0.txt", hill[2], years_, rotationYearCount));
    // The full daily loss series is an extra that the project has to ask for with a positive
    // setting.
    if (p_.dailyLossPlot() > 0) note(writeDailySeriesAll(folder + "raw_loss_daily_plot_0.txt", hill[2], years_));
    note(writeHalfMonthSeries(folder + "precip_plot_0.txt", hill[1], years_, rotationYearCount));
    note(writeYearlySeries(folder + "precip_yearly.txt", hill[1], years_));
    note(writeYearlySeries(folder + "sed_yearly.txt", hill[8], years_));
}

}  // namespace

// Walks the graph's elements, writes the files of each and then those of the whole hillslope.
// Having nothing to do counts as success, so the early returns give true. The test for management
// sections also protects the loop: with 0 sections the index passed to managementBreakAt would be
// -1.
bool writePlotFiles(project& p, const PlotFileOptions& options) {
    if (p.climateMode() != simulation_mode::kContinuous || !p.wantsGraphOutput() || p.managementSectionCount() == 0) return true;
    const std::string graphPath = p.graphFileName(true);
    int years = 0;
    bool written = true;
    {
        // The graph lives in its own block so that it is destroyed before its file may be removed
        // below; years and written are declared outside because they are needed after it.
        GraphDataFile graph(graphPath);
        if (!graph.isOpen()) return true;
        years = graph.years();
        PlotWriter writer(p, graph, options);
        const float width = p.profile() ? p.profile()->getWidth() : 0.0f;
        const int sections = p.managementSectionCount();
        float lengthAbove = 0;
        int rotationYearCount = 1;
        for (int k = 1; k <= graph.ofeCount(); ++k) {
            // Elements past the management sections take the last section's rotation.
            const ProfileBreak& section = *p.managementBreakAt(std::min(k, sections) - 1);
            // Running total of the section lengths, this one included. With sections of 40 and 60
            // and a width of 10, the elements get areas of 400 and 1000; a third element past the
            // sections keeps 1000.
            if (k <= sections) lengthAbove += section.length();
            // An element without a rotation gets no files, which leaves a gap in the file numbers,
            // but its length already counts towards the elements after it.
            if (!section.getRotation()) continue;
            writer.writeElement(k, *section.getRotation(), width * lengthAbove);
            // The hillslope files use the longest rotation found among the elements, and at least
            // 1 year.
            rotationYearCount = std::max(rotationYearCount, rotationYears(*section.getRotation()));
        }
        writer.writeHillslope(rotationYearCount);
        written = writer.allWritten();
    }
    // The graphics output stays while the files made from it are not all there.
    if (written && years > kKeptYears && !options.keepGraphFile) {
        std::error_code ec;
        // remove gives false on an error and also when the file is already gone; either way a
        // message is printed and the result of the run does not change.
        if (!fs::remove(graphPath, ec)) std::printf("Error deleting file. %s\n", graphPath.c_str());
    }
    return written;
}
