/*
 * Copies a hillslope project's run options into a plain struct, compares the two and writes them
 * back. One table pairs most options with their output flags, and load, differsFrom and storeInto
 * all walk it, skipping the continuous-only rows for other climates. The element output needs
 * care, because two options share that single flag. Compare before storing, since afterwards the
 * project holds the struct's own values.
 */
#include "desktop/hillslope/run/HillslopeRunOptions.h"

#include <array>

#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"

namespace {

// The options that stand for one output flag of the project each.
struct OutputOption {
    bool HillslopeRunOptions::*value;
    ProjectOutput output;
    bool continuousOnly;
};

// A new output option needs only a row here to be loaded, compared and stored; the array size must
// grow with it.
constexpr std::array<OutputOption, 13> kOutputs{{
    {&HillslopeRunOptions::passFile, ProjectOutput::Pass, false},
    {&HillslopeRunOptions::eventSummary, ProjectOutput::Event, false},
    {&HillslopeRunOptions::ofeSummary, ProjectOutput::Element, false},
    {&HillslopeRunOptions::briefSummary, ProjectOutput::Summary, false},
    {&HillslopeRunOptions::winter, ProjectOutput::Winter, false},
    {&HillslopeRunOptions::rangePlant, ProjectOutput::Plant, false},
    {&HillslopeRunOptions::rangeAnimal, ProjectOutput::Animal, false},
    {&HillslopeRunOptions::warmup, ProjectOutput::InitialConditions, true},
    {&HillslopeRunOptions::water, ProjectOutput::WaterBalance, true},
    {&HillslopeRunOptions::plant, ProjectOutput::Crop, true},
    {&HillslopeRunOptions::soil, ProjectOutput::Soil, true},
    {&HillslopeRunOptions::graphics, ProjectOutput::Graph, true},
    {&HillslopeRunOptions::yield, ProjectOutput::Yield, true},
}};

}  // namespace

// The climate's own mode wins; the project's stored mode counts only while no climate is there.
bool HillslopeRunOptions::isContinuous(const project& p) {
    const climate* cli = p.getClimate();
    return (cli ? cli->getSimulationMode() : p.climateMode()) == simulation_mode::kContinuous;
}

// For a climate that isn't continuous, the skipped fields keep the struct's defaults, such as 1
// simulation year, and not the project's values.
HillslopeRunOptions HillslopeRunOptions::load(const project& p) {
    const bool continuous = isContinuous(p);
    HillslopeRunOptions v;
    for (const OutputOption& o : kOutputs)
        if (continuous || !o.continuousOnly) v.*o.value = p.wants(o.output);
    v.allEvents = p.smallEventBypass();
    v.contours = p.usesContouring2012();
    if (continuous) {
        // A set element flag ticks both this and ofeSummary, so clearing just one of them leaves
        // the flag on.
        v.returnPeriods = p.wants(ProjectOutput::Element);
        v.simulationYears = p.simulationYears();
        v.mainOutputOption = p.soilLossOutputType();
    }
    return v;
}

bool HillslopeRunOptions::differsFrom(const project& p) const {
    const bool continuous = isContinuous(p);
    // The element output is compared as it is stored: the OFE summary or the return periods.
    for (const OutputOption& o : kOutputs)
        if ((continuous || !o.continuousOnly) && o.output != ProjectOutput::Element &&
            this->*o.value != p.wants(o.output))
            return true;
    // With the flag on and only ofeSummary cleared, false || true still equals the stored true, so
    // nothing differs.
    if (allEvents != p.smallEventBypass() || contours != p.usesContouring2012() ||
        (ofeSummary || returnPeriods) != p.wants(ProjectOutput::Element))
        return true;
    return continuous && (simulationYears != p.simulationYears() || mainOutputOption != p.soilLossOutputType());
}

void HillslopeRunOptions::storeInto(project& p) const {
    const bool continuous = isContinuous(p);
    // This loop also writes the element flag, from ofeSummary alone. The last line must stay after
    // it: with only returnPeriods set, the loop stores false and the last line corrects it to
    // true.
    for (const OutputOption& o : kOutputs)
        if (continuous || !o.continuousOnly) p.setWanted(o.output, this->*o.value);
    if (continuous) {
        p.setSimulationYears(simulationYears);
        p.setSoilLossOutputType(mainOutputOption);
    }
    p.setSmallEventBypass(allEvents);
    p.setContouring2012(contours);
    // The OFE summary and the return periods both come from the element output.
    p.setWanted(ProjectOutput::Element, ofeSummary || returnPeriods);
}
