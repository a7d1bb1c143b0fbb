/*
 * Runs one row of a project set: opens the project, lays the set's common inputs over its own,
 * runs the model and collects the summary values. The order matters, as the years to run are
 * worked out from the inputs after the common ones are in. A step that fails returns early, and
 * the success flag is set only at the very end.
 */
#include "desktop/hillslope/projectset/ProjectSetRun.h"

#include <QString>

#include <filesystem>

#include "desktop/hillslope/run/HillslopeModelRun.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"

namespace {

namespace fs = std::filesystem;

// The model's console log of the run: an "ERROR" line offers to show it.
void offerRunErrors(const project& p) {
    const std::optional<std::string> log = trov::readWholeFile(p.runErrFileName(true));
    // A log that cannot be read is treated like one without errors, and nothing is asked.
    if (!log || log->find("ERROR") == std::string::npos) return;
    if (!trov::askYesNo(p.filePath(), "There were simulation errors, view details?")) return;
    std::error_code ec;
    const fs::path copy = fs::current_path(ec) / "temp.err";
    // The project's own log goes with the project; the viewer gets a copy.
    fs::copy_file(p.runErrFileName(true), copy, fs::copy_options::overwrite_existing, ec);
    if (!ec) trov::qt::openFileWithDesktop(QString::fromStdString(copy.string()));
}

}  // namespace

void applyProjectSetCommons(project& p, const ProjectSetCommons& commons) {
    // A slope file that fails to load is reported, and the other common inputs are still applied.
    if (commons.slope && !p.loadProfile(*commons.slope)) trov::showErrorBox("Error", "Could not load slope file");
    if (commons.climate) p.setClimateFile(*commons.climate);
    // The breaks are removed until one section is left, so the common file given to section 1
    // holds for the whole slope. Management below is handled likewise.
    if (commons.soil) {
        while (p.soilSectionCount() > 1) p.removeSoilBreak(1);
        p.setSoilFile(*commons.soil, 1);
    }
    if (commons.management) {
        while (p.managementSectionCount() > 1) p.removeManagementBreak(1);
        p.setManagementFile(*commons.management, 1);
    }
    if (commons.years) p.setSimulationYears(*commons.years);
}

int projectSetRunYears(const project& p) {
    return yearsRunCovers(p.getClimate(), p.simulationYears());
}

ProjectSetRowResult runProjectSetRow(const std::string& path, const ProjectSetCommons& commons, bool metric,
                                     QWidget* owner, int runIndex, const std::function<void(int)>& onYears) {
    ProjectSetRowResult result;
    auto p = std::make_unique<project>(path);
    if (!p->isValid()) {
        trov::showErrorBox(path, "Error opening project");
        return result;
    }
    p->removeProjectNamedOutputs();
    p->setMetric();
    p->setGraphOutput(commons.keepGraphics);
    applyProjectSetCommons(*p, commons);
    // This must follow the common inputs, which may have replaced both the climate and the number
    // of years.
    result.years = projectSetRunYears(*p);
    // The caller hears the years before the model starts, and may pass an empty function.
    if (onYears) onYears(*result.years);
    // The row returned here already carries its years, but no summary and no success.
    if (runHillslopeModel(*p, *result.years, owner, runIndex, 0) != 0) return result;

    // A model that wrote no loss summary has no results to show: the row failed.
    std::error_code ec;
    if (!fs::exists(p->lossFileName(true), ec)) {
        offerRunErrors(*p);
        return result;
    }
    p->readLossSummary(true);
    if (commons.keepOutputs) p->copyOutputsToProjectNames();
    if (commons.keepInputs) p->copyRunInputs();
    p->keepInitialConditionsFile();
    // The display units count only here, when the four values are read out.
    for (int code = 0; code < 4; ++code) result.summary[static_cast<size_t>(code)] = p->summaryValue(code, metric);
    // Error lines in the log do not fail the row once a loss summary exists; the user is just
    // offered the log.
    offerRunErrors(*p);
    result.ok = true;
    return result;
}
