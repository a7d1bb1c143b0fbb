/*
 * Builds the list of a run's output and input files as pairs of label and path, in the order they
 * are shown. The constructor used sets one of two source pointers and decides which list is built.
 * Paths are fixed at construction, except that a watershed's hillslope entries carry an empty path
 * and are looked up by name in resolve. The source must therefore outlive this object, and since a
 * label is the only key back to its path, labels within one list must differ.
 */
#include "desktop/hillslope/results/OutputListEntries.h"

#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"

OutputListEntries::OutputListEntries(const project& hillslope) : hillslope_(&hillslope) { addHillslopeEntries(); }

OutputListEntries::OutputListEntries(const ProjectNet& watershed) : watershed_(&watershed) { addWatershedEntries(); }

// The path argument is worked out by the caller even for an entry that is not listed; it is then
// dropped.
void OutputListEntries::add(bool listed, const char* text, std::string path) {
    if (listed) entries_.push_back({text, std::move(path)});
}

void OutputListEntries::addHillslopeEntries() {
    const project& p = *hillslope_;
    const climate* cli = p.getClimate();
    // A loaded climate decides the simulation mode; without one the mode held by the project is
    // used.
    const bool continuous = (cli ? cli->getSimulationMode() : p.climateMode()) == simulation_mode::kContinuous;
    const auto wants = [&p](ProjectOutput o) { return p.wants(o); };
    add(true, "Main TROV Output", p.lossFileName(true));
    // This entry and the five after it need a continuous simulation as well as the project's wish.
    // With water balance wanted in another mode, Water Output is not listed.
    add(continuous && wants(ProjectOutput::InitialConditions), "Warmup Output", p.warmFileName(true));
    add(continuous && wants(ProjectOutput::WaterBalance), "Water Output", p.waterBalanceFileName(true));
    add(continuous && wants(ProjectOutput::Crop), "Plant Output", p.cropFileName(true));
    add(continuous && wants(ProjectOutput::Soil), "Soil Output", p.soilOutputFileName(true));
    add(continuous && wants(ProjectOutput::Graph), "Graph Output", p.graphFileName(true));
    add(continuous && wants(ProjectOutput::Yield), "Yield Output", p.yieldFileName(true));
    // From here to the animal output the project's wish alone is enough, whatever the simulation
    // mode.
    add(wants(ProjectOutput::Summary), "Brief Summary", p.finalSummaryFileName(true));
    add(wants(ProjectOutput::Plot), "Plot Output", p.plotFileName(true));
    add(wants(ProjectOutput::Event), "Summary Event by Event", p.eventFileName(true));
    add(wants(ProjectOutput::Element), "Summary OFE", p.ofeFileName(true));
    add(wants(ProjectOutput::Winter), "Winter Output", p.winterFileName(true));
    add(wants(ProjectOutput::Plant), "Range Plant Output", p.plantFileName(true));
    add(wants(ProjectOutput::Animal), "Range Animal Output", p.animalFileName(true));
    // The messages and the main inputs are listed unconditionally; whether the files exist is not
    // checked.
    add(true, "TROV Run Messages", p.runErrFileName(true));
    add(true, "Run Input", p.runFileName(true));
    add(true, "Climate Input", p.runClimateFileName(true));
    add(true, "Management Input", p.runManagementFileName(true));
    add(true, "Soil Input", p.runSoilFileName(true));
    add(true, "Slope Input", p.runSlopeFileName(true));
    const int irrigation = p.irrigationCode();
    // Code 0 lists no irrigation file, codes 3 and 6 list both, and another code such as 2 lists
    // only the first.
    add(irrigation != 0, "Irrigation Input", p.runIrrigationFileNameA(true));
    add(irrigation == 3 || irrigation == 6, "Irrigation Input 2", p.runIrrigationFileNameB(true));
}

void OutputListEntries::addWatershedEntries() {
    const ProjectNet& w = *watershed_;
    // The per-hillslope entries resolve by their element's name when opened.
    if (!w.pivots().empty())
        for (const auto& h : w.hillslopes()) entries_.push_back({kHillslopeLossPrefix + h->name(), {}});
    // The hillslope entries above depend on the pivots and the rest on the channels, so a
    // watershed with pivots but no channels lists its hillslopes alone.
    if (w.channels().empty()) return;
    const WatershedRunOptions& o = w.runOptions();
    // A calcMethod of 2 is not routing, 3 is. With 3 and a chanOutputType of 0 the extra options
    // input is listed, but not the two channel outputs.
    const bool routing = o.calcMethod > 2;
    add(true, "Main TROV Output", w.lossFileName(true));
    add(o.waterBalance, "Water Output", w.waterBalanceFileName(true));
    add(o.crop, "Plant Output", w.cropFileName(true));
    add(o.soil, "Soil Output", w.soilOutputFileName(true));
    add(o.plot, "Channel Plot Output", w.plotFileName(true));
    add(o.graph, "Graph Output", w.graphFileName(true));
    add(o.event, "Summary Event by Event", w.eventFileName(true));
    add(o.finalSummary, "Final Summary", w.finalSummaryFileName(true));
    add(o.winter, "Winter Output", w.winterFileName(true));
    add(o.yield, "Yield Output", w.yieldFileName(true));
    add(o.impoundment, "Impoundment Output", w.impoundmentFileName(true));
    add(routing && o.chanOutputType > 0, "Channel Water Balance", ProjectNet::channelWaterBalanceFileName(true));
    add(routing && o.chanOutputType > 0, "Channel Routing Output", ProjectNet::channelOutputFileName(true));
    add(true, "TROV Run Messages - Version 2", w.runErrFileName(ProjectNet::kWatershedRun, true));
    add(true, "Run Input - Version 2", w.runFileName(ProjectNet::kWatershedRun, true));
    add(true, "Climate Input", w.runClimateFileName(true));
    add(true, "Structure Input", w.structureFileName(true));
    add(true, "Channel File Input", w.channelFileName(true));
    add(true, "Channel Management Input", w.runManagementFileName(true));
    add(true, "Channel Slope Input", w.runSlopeFileName(true));
    add(true, "Channel Soil Input", w.runSoilFileName(true));
    add(true, "Impoundment Input", w.impoundmentInputFileName(true));
    add(routing, "Channel Extra Options Input", ProjectNet::channelRoutingInputFileName(true));
}

// The texts keep the order of entries_, so the first entry added becomes the first row of the
// list.
std::vector<std::string> OutputListEntries::texts() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.text);
    return out;
}

std::string OutputListEntries::resolve(const std::string& text) const {
    // These labels are handled before the general search, which would find their entry and return
    // its empty path.
    if (watershed_ && text.starts_with(kHillslopeLossPrefix)) {
        // The element's name runs from the text's last capital H.
        const auto h = text.rfind('H');
        // A label ending in H12 gives the name H12. Without any H the name stays empty, because
        // substr would throw when given npos.
        const std::string name = h == std::string::npos ? std::string() : text.substr(h);
        // Case is ignored in the comparison, and a hillslope with no project is passed over. When
        // none fits, the empty path tells the caller that there is nothing to open.
        for (const auto& hill : watershed_->hillslopes())
            if (equalsIgnoringCase(hill->name(), name) && hill->getProject())
                return hill->getProject()->lossFileName(true);
        return {};
    }
    // The first entry with this label wins; an unknown label gives an empty path.
    for (const Entry& e : entries_)
        if (e.text == text) return e.path;
    return {};
}
