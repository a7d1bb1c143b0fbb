// The run answer file "p<N>.run": the answers the model reads on its standard
// input, in the order it asks for them.

#include "engine/inputs/Climate.h"
#include "engine/inputs/RunInputFile.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

// The answers carry no keys, so their order and number are all that ties them to the questions: a
// line added, dropped or moved shifts every answer after it. The text is built whole in memory and
// written in one go at the end.
bool project::writeRunFile() {
    // The loaded climate decides the mode; without one the mode last stored in the project is
    // used.
    if (climate_) climateMode_ = climate_->getSimulationMode();
    const bool continuous = climateMode_ == simulation_mode::kContinuous;
    std::string text;
    const auto line = [&](const std::string& s) { text += s + "\n"; };
    // A wanted output takes two lines, "Yes" and the file name; an unwanted one takes the single
    // line "No".
    const auto wanted = [&](ProjectOutput output, const std::string& name) {
        if (wants(output)) {
            line("Yes");
            line(name);
        } else {
            line("No");
        }
    };
    line(isMetric() ? "M" : "E");
    line("Yes");
    line(trov::strprintf("%d", climateMode_));
    line(trov::strprintf("%d", runOptionsVersion_));
    wanted(ProjectOutput::Pass, passFileName(false));
    // In the other modes these questions get no line at all, not even a "No".
    if (continuous) {
        line(trov::strprintf("%d", soilLossOutputType_));
        wanted(ProjectOutput::InitialConditions, warmFileName(false));
    }
    line(lossFileName(false));
    if (continuous) {
        wanted(ProjectOutput::WaterBalance, waterBalanceFileName(false));
        wanted(ProjectOutput::Crop, cropFileName(false));
        wanted(ProjectOutput::Soil, soilOutputFileName(false));
    }
    wanted(ProjectOutput::Plot, plotFileName(false));
    if (continuous) wanted(ProjectOutput::Graph, graphFileName(false));
    wanted(ProjectOutput::Event, eventFileName(false));
    wanted(ProjectOutput::Element, ofeFileName(false));
    wanted(ProjectOutput::Summary, finalSummaryFileName(false));
    wanted(ProjectOutput::Winter, winterFileName(false));
    if (continuous) wanted(ProjectOutput::Yield, yieldFileName(false));
    line(runManagementFileName(false));
    // The plant and animal answers exist only for land use 2.
    if (landuse_ == 2) {
        wanted(ProjectOutput::Plant, plantFileName(false));
        wanted(ProjectOutput::Animal, animalFileName(false));
    }
    line(runSlopeFileName(false));
    line(runClimateFileName(false));
    line(runSoilFileName(false));
    line(trov::strprintf("%d", irrigationCode_));
    // Code 0 names no irrigation file. Codes 3 and 6 stand for a pair of inputs and name a second
    // file. prepareRun sets the code before it calls this.
    if (irrigationCode_ != 0) line(runIrrigationFileNameA(false));
    if (irrigationCode_ == 3 || irrigationCode_ == 6) line(runIrrigationFileNameB(false));
    line(trov::strprintf("%d", simulationYears_));
    line(smallEventBypass_ ? "0" : "1");

    const std::string target = runFileName(true);
    if (run_input::writeText(target, text)) return true;
    // Without its answers the model would run on nothing: the run must not start.
    trov::showErrorBox("Could not setup input files", trov::strprintf("Could not write %s", target.c_str()));
    return false;
}
