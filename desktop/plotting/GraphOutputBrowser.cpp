/*
 * Keeps a list of graphics files and a fixed number of graph slots, each with its file, its chosen
 * rows and its chart window. loadCurrentFile reads the file of the current slot and rebuilds
 * variables_, the list that the row numbers refer to. Since loaded_, variables_ and problem_
 * describe only the current slot, changing current_ calls for a reload. The select methods only
 * store choices; show() reads the chosen data and draws it.
 */
#include "desktop/plotting/GraphOutputBrowser.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "desktop/plotting/GraphOutputCheck.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

namespace {

// gnuplot styles of the style rows Line, Scatter, Bar, Area.
constexpr std::array<int, 4> kStyleCodes{GraphPlot::kLines, GraphPlot::kPoints, GraphPlot::kBoxes,
                                         GraphPlot::kFilledCurve};

// The file name without folder and extension is the row's identity, compared in any letter case:
// runs/Farm.prj and old/farm.prj share a row.
std::string rowNameOf(const std::string& projectPath) {
    return fs::path(trov::normalizeSeparators(projectPath)).stem().string();
}

bool sameName(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string xAxisCaption(const std::string& name) {
    constexpr std::size_t kCompared = 16;
    // Only the first 16 characters are compared, so a name cut off after "Days In Simulati" gets
    // the full caption too.
    if (name.size() >= kCompared && ::strncasecmp(name.c_str(), "Days In Simulation", kCompared) == 0)
        return "Days In Simulation (Julian)";
    return name;
}

}  // namespace

GraphOutputBrowser::GraphOutputBrowser(OptionTest isOptionOn) : isOptionOn_(std::move(isOptionOn)) {
    // Without a configuration each variable is offered.
    if (!isOptionOn_) isOptionOn_ = [](int i) { return !gConfiguration || gConfiguration->isGraphicsOptionOn(i); };
}

int GraphOutputBrowser::ofeCount() const {
    const GraphSlot& s = slots_[static_cast<std::size_t>(current_)];
    return loaded_ && s.graphicsFile ? std::max(1, s.graphicsFile->ofeCount()) : 1;
}

void GraphOutputBrowser::addGraphicsFile(const std::string& projectPath, const std::string& graphPath,
                                         bool graphics) {
    if (!graphics) return;
    const std::string name = rowNameOf(projectPath);
    for (int i = 0; i < fileCount(); ++i)
        if (sameName(files_[static_cast<std::size_t>(i)].name, name)) {
            // The row keeps its index, so slots that refer to it stay valid and only need the new
            // data.
            files_[static_cast<std::size_t>(i)].path = graphPath;
            rerun(i);
            return;
        }
    if (fileCount() >= kMaxFiles) return;
    files_.push_back({name, graphPath});
    const int index = fileCount() - 1;
    if (index > 0) {
        // The first file goes to the current slot, later ones to the first slot not yet displayed,
        // so a visible graph does not lose its file.
        const auto free = std::find_if(slots_.begin(), slots_.end(), [](const GraphSlot& s) { return !s.displayed; });
        if (free == slots_.end()) return;  // the user picks a graph for it
        current_ = static_cast<int>(free - slots_.begin());
    }
    current().fileIndex = index;
    loadCurrentFile();
}

// A new run of a listed project: every graph of its file takes the new output.
void GraphOutputBrowser::rerun(int fileIndex) {
    const int before = current_;
    std::optional<std::string> failure;  // one box for all the graphs that lost their data
    for (int s = 0; s < kSlotCount; ++s) {
        GraphSlot& slot = slots_[static_cast<std::size_t>(s)];
        if (slot.fileIndex != fileIndex) continue;
        // Loading and selecting work on the current slot, so each affected slot becomes current in
        // turn.
        current_ = s;
        loadCurrentFile();
        if (!slot.displayed) continue;
        if (loaded_)
            show(slot);
        else if (!failure)
            failure = problem_;
    }
    // variables_ now belongs to the last slot visited, so the user's slot is loaded again. If that
    // was the last one visited, or no slot uses the file, its data is still in place.
    if (current_ != before) {
        current_ = before;
        loadCurrentFile();
    }
    if (failure) showNoDataBox(*failure);
}

void GraphOutputBrowser::selectGraph(int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    current_ = slot;
    loadCurrentFile();
}

void GraphOutputBrowser::selectFile(int fileIndex) {
    if (fileIndex < 0 || fileIndex >= fileCount()) return;
    current().fileIndex = fileIndex;
    loadCurrentFile();
}

void GraphOutputBrowser::loadCurrentFile() {
    GraphSlot& s = current();
    // Cleared first, so that an early return leaves no names or problem text from another file.
    loaded_ = false;
    problem_.clear();
    variables_.clear();
    if (s.fileIndex < 0 || s.fileIndex >= fileCount()) {
        s.graphicsFile.reset();
        return;
    }
    const std::string& path = filePath(s.fileIndex);
    auto file = std::make_unique<GraphDataFile>(path);
    if (auto why = graph_output::problemWith(path, *file)) {
        // No chart of this slot may show an earlier run's data.
        problem_ = *why;
        s.graphicsFile.reset();
        return;
    }
    loaded_ = true;
    // Hill variables come first in a common numbering and OFE variables follow: with 5 hill
    // variables, OFE variable 2 has index 7. Rows hold this index because options that are off
    // leave gaps.
    const int hill = file->hillVariableCount();
    for (int i = 0; i < hill; ++i)
        if (isOptionOn_(i)) variables_.push_back({file->hillVariableName(i).value_or(""), i});
    for (int j = 0; j < file->ofeVariableCount(); ++j)
        if (isOptionOn_(hill + j)) variables_.push_back({file->ofeVariableName(j).value_or(""), hill + j});
    // Must come before the clamp below, since ofeCount() reads the slot's file.
    s.graphicsFile = std::move(file);

    const int rows = static_cast<int>(variables_.size());
    if (s.displayed) {
        // A new run may offer fewer variables or elements than the graph had.
        if (s.xRow >= rows) s.xRow = 0;
        if (s.yRow >= rows) s.yRow = 0;
        // The y2 list has one row more than the others, row 0 for none. With 3 variables row 3 is
        // still valid, hence > here and >= above.
        if (s.y2Row > rows) s.y2Row = 0;
        s.ofe = std::clamp(s.ofe, 1, ofeCount());
    } else {
        takeDefaults(s);
    }
    // The same row can now mean another variable, so the variable indices are worked out again
    // from the rows.
    selectX(s.xRow);
    selectY(s.yRow);
    selectY2(s.y2Row);
}

void GraphOutputBrowser::takeDefaults(GraphSlot& s) {
    // Variable 0 is the default for x; if its option is off, the first row offered is taken.
    const auto first = std::find_if(variables_.begin(), variables_.end(), [](const Variable& v) { return v.index == 0; });
    s.xRow = first == variables_.end() ? 0 : static_cast<int>(first - variables_.begin());
    s.yRow = 0;
    s.y2Row = 0;
    s.styleRow = 0;
    s.ofe = 1;
}

int GraphOutputBrowser::variableAt(int row) const {
    return row >= 0 && row < static_cast<int>(variables_.size()) ? variables_[static_cast<std::size_t>(row)].index : 0;
}

// Row 0 means no second variable and gives -1; row 3 is the third variable, at position 2.
int GraphOutputBrowser::y2VariableAt(int row) const {
    return row >= 1 && row <= static_cast<int>(variables_.size()) ? variables_[static_cast<std::size_t>(row - 1)].index
                                                                    : -1;
}

const std::string& GraphOutputBrowser::nameAt(int row) const {
    static const std::string none;
    return row >= 0 && row < static_cast<int>(variables_.size()) ? variables_[static_cast<std::size_t>(row)].name
                                                                   : none;
}

void GraphOutputBrowser::selectX(int row) {
    if (!loaded_) return;
    current().xRow = row;
    current().xVariable = variableAt(row);
}

void GraphOutputBrowser::selectY(int row) {
    current().yRow = row;
    current().yVariable = variableAt(row);
}

void GraphOutputBrowser::selectY2(int row) {
    current().y2Row = row;
    current().y2Variable = y2VariableAt(row);
}

void GraphOutputBrowser::selectStyle(int row) {
    current().styleRow = std::clamp(row, 0, static_cast<int>(kStyleNames.size()) - 1);
}

void GraphOutputBrowser::setOfe(int ofe) {
    // A number out of range is ignored and the earlier choice stays.
    if (ofe >= 1 && ofe <= ofeCount()) current().ofe = ofe;
}

void GraphOutputBrowser::showNoDataBox(const std::string& problem) {
    trov::showErrorBox(kNoDataCaption, problem.empty() ? std::string(kNoDataText)
                                                       : std::string(kNoDataText) + "\n" + problem);
}

void GraphOutputBrowser::display() {
    if (!loaded_ || !current().graphicsFile) {
        showNoDataBox(problem_);
        return;
    }
    show(current());
}

// The slot needs a loaded file, which both callers check first. It must also be an element of
// slots_, because the graph number comes from its place there.
bool GraphOutputBrowser::show(GraphSlot& s) {
    GraphDataFile& data = *s.graphicsFile;
    const bool second = s.y2Variable != -1;
    // The order of selection fixes the order of the values: x is 0, y is 1 and y2 is 2. An old
    // selection left in place would shift them.
    data.clearSelection();
    data.selectVariable(s.xVariable, s.ofe);
    data.selectVariable(s.yVariable, s.ofe);
    if (second) data.selectVariable(s.y2Variable, s.ofe);
    data.readSelected();

    if (!s.chart) s.chart = std::make_unique<GraphWindow>();
    GraphPlot& chart = s.chart->chart();
    const int number = static_cast<int>(&s - slots_.data()) + 1;
    chart.setTitle(trov::strprintf("Graph %d - %s (OFE %d)", number, fileName(s.fileIndex).c_str(), s.ofe));
    chart.setXLabel(xAxisCaption(nameAt(s.xRow)));
    chart.setYLabel(nameAt(s.yRow));
    chart.setY2Label(second ? nameAt(s.y2Row - 1) : std::string());
    chart.setPlotStyle(1, kStyleCodes[static_cast<std::size_t>(s.styleRow)]);
    chart.setSeries(1, data.values(0), data.values(1));
    // A graph shown before with a y' variable must not keep it.
    chart.setSeries(2, second ? data.values(0) : std::span<const float>(), second ? data.values(2)
                                                                                  : std::span<const float>());
    // From now on a reload keeps this slot's choices instead of the defaults, and a newly added
    // file does not take the slot.
    s.displayed = true;
    return s.chart->show() == 1;
}

void GraphOutputBrowser::clear() {
    // Slots hold indices into files_, so both are emptied together.
    for (GraphSlot& s : slots_) s = GraphSlot{};
    files_.clear();
    current_ = 0;
    loaded_ = false;
    variables_.clear();
    problem_.clear();
}
