// The run answer file of a watershed run ("pwa%d.run", "pwb%d.run"), the
// model's answers one a line, and the batch file that feeds it to the model.

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/ShellQuote.h"

namespace {

using trov::strprintf;

// The file's presence is the whole message, so it is written empty.
std::string channelMarkerName() { return ProjectNet::runDirPrefix(true) + "trov_ch.txt"; }

}  // namespace

// Writes the answers in the order the model asks for them. Nothing in the text names a question,
// so one line too many or too few shifts every answer after it. Names made with true are used by
// this program to remove and write files; those made with false go into the answers, for a model
// started in the runs folder.
bool ProjectNet::writeRunFile(int runType, int years) {
    // No output of an earlier run may pass for one of this run.
    for (const std::string& name :
         {warmFileName(true), lossFileName(true), waterBalanceFileName(true), cropFileName(true),
          soilOutputFileName(true), plotFileName(true), graphFileName(true), eventFileName(true),
          finalSummaryFileName(true), winterFileName(true), yieldFileName(true), impoundmentFileName(true)})
        removeRunFile(name);

    // Without a climate the run counts as continuous.
    const int mode = climate_ ? climate_->getSimulationMode() : simulation_mode::kContinuous;
    const bool continuous = mode == simulation_mode::kContinuous;
    std::string text;
    const auto line = [&](const std::string& answer) { text += answer + "\n"; };
    const auto number = [&](int value) { line(strprintf("%d", value)); };
    // A wanted output takes two lines, "Yes" and the file name; an unwanted one takes the single
    // line "No".
    const auto output = [&](bool wanted, const std::string& name) { line(wanted ? "Yes\n" + name : "No"); };

    line(isMetric() ? "M" : "E");
    line("Yes");
    number(mode);
    number(runType);
    // The other run type gives the hillslope count before the pass file name, a watershed run
    // after it.
    if (runType != kWatershedRun) number(hillslopeCount());
    line(passFileName(false));
    // Three lines per hillslope in list order: two hillslopes give the count, six lines and the
    // empty line that closes the list.
    if (runType == kWatershedRun) {
        number(hillslopeCount());
        for (int i = 0; i < hillslopeCount(); ++i) {
            line("M");
            line("Y");
            line(hillslopePassFileName(i));
        }
        line("");
    }
    line("Yes");
    const WatershedRunOptions& o = options_;
    // Outside continuous mode these answers are left out altogether, not given as "No".
    if (continuous) {
        output(o.initialConditions, warmFileName(false));
        number(o.soilLossOutputType);
    }
    line(lossFileName(false));
    if (continuous) {
        output(o.waterBalance, waterBalanceFileName(false));
        output(o.crop, cropFileName(false));
        output(o.soil, soilOutputFileName(false));
    }
    output(o.plot, plotFileName(false));
    if (continuous) output(o.graph, graphFileName(false));
    output(o.event, eventFileName(false));
    output(o.finalSummary, finalSummaryFileName(false));
    output(o.winter, winterFileName(false));
    if (continuous) output(o.yield, yieldFileName(false));
    output(o.impoundment, impoundmentFileName(false));
    for (const std::string& input :
         {structureFileName(false), channelFileName(false), impoundmentInputFileName(false),
          runManagementFileName(false), runSlopeFileName(false), runClimateFileName(false), runSoilFileName(false)})
        line(input);
    number(watershedIrrigationFlag());
    number(years);
    if (!writeRunText(runFileName(runType, true), text)) return false;

    // The model adjusts the channel erodibility when it finds the marker.
    if (o.chanErodFlag != 0) return writeRunText(channelMarkerName(), "");
    // A marker left by an earlier run would switch the adjustment on for this one.
    removeRunFile(channelMarkerName());
    return true;
}

// Writes one command line that feeds the answer file to the model and sends its console output to
// the log, from which runWatershedModel judges whether the run completed.
bool ProjectNet::writeBatchFile(const std::string& batchPath, int runType) const {
    std::string program = trov::programFileName(needsLongRunModel() ? "trov1000.exe" : "trov.exe");
    // The configured program names, when there is a configuration, replace the defaults above.
    if (gConfiguration)
        program = needsLongRunModel() ? gConfiguration->getLongRunModelExeName() : gConfiguration->getModelExeName();
    // Each path is quoted by itself, so that the redirection signs stay outside the quotes.
    const std::string command = trov::shellQuote(trov::joinPath(gDirectories.getModelDir(), program)) + " < " +
                                trov::shellQuote(runFileName(runType, false)) + " > " +
                                trov::shellQuote(runErrFileName(runType, false)) + "\n";
    return writeRunText(batchPath, command);
}
