// The project set window's runs: the ticked rows one after another, or one
// row alone from its run cell.

#include <QCheckBox>

#include <filesystem>

#include "desktop/hillslope/projectset/projDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

namespace fs = std::filesystem;

// Relative paths of a set are read from the projects folder.
void enterProjectsFolder() {
    // With the error code a folder that cannot be entered raises no exception; the current folder
    // then stays as it was.
    std::error_code ec;
    fs::current_path(gDirectories.getProjectsDir(), ec);
}

}  // namespace

// The graphics question is asked once, before the first row, and its answer holds for the whole
// run. Rows without a tick lose their old results, so the figures shown afterwards belong to this
// run.
void projDlg::OnRunSelected() {
    bool keepGraphics = false;
    if (keepOutputs_->isChecked())
        keepGraphics = trov::askYesNo("Keep Graphics Output?",
                                      "Do you also want to save the daily graphics output? (files may be large)");
    for (int row = 1; row < grid_->rowCount(); ++row) {
        bool goOn = true;
        if (grid_->getCellCheck(row, RunCheckColumn)) {
            const std::string path = grid_->getItemText(row, FileColumn).toStdString();
            // A row without a project ends the run.
            if (path.empty()) break;
            // Entered again for each row, so a relative path does not depend on where the previous
            // run left the current folder.
            enterProjectsFolder();
            if (!runRow(path, row, keepGraphics))
                goOn = trov::askYesNo("TROV Project Set",
                                      "There was problem running the project. Do you want to ignore this and "
                                      "continue with the next project?");
        } else {
            clearResults(row, YearsColumn);
        }
        grid_->viewport()->update();
        if (!goOn) break;
    }
}

void projDlg::runSingleRow(int row) {
    const std::string path = grid_->getItemText(row, FileColumn).toStdString();
    if (path.empty()) return;
    enterProjectsFolder();
    // A single run never keeps the graphics output and does not ask about it.
    runRow(path, row, false);
    grid_->viewport()->update();
}

// The old results go first, so a failed run leaves empty cells and not stale figures. The choices
// are read from the controls anew for each row.
bool projDlg::runRow(const std::string& path, int row, bool keepGraphics) {
    clearResults(row, SedimentYieldColumn);
    ProjectSetCommons commons = commonsFromControls();
    commons.keepGraphics = keepGraphics;
    const ProjectSetRowResult result = runProjectSetRow(path, commons, metric_, this, row, [this, row](int years) {
        grid_->setItemText(row, YearsColumn, QString::number(years));
    });
    showResult(row, result);
    return result.ok;
}

void projDlg::showResult(int row, const ProjectSetRowResult& result) {
    if (!result.ok) return;
    // One entry for each summary value, in column order: index 2 is the soil loss in column 8,
    // where 1.5 is shown as 1.500.
    static constexpr int kDecimals[] = {2, 2, 3, 3};
    for (size_t i = 0; i < result.summary.size(); ++i)
        grid_->setItemText(row, PrecipitationColumn + static_cast<int>(i),
                           QString::number(static_cast<double>(result.summary[i]), 'f', kDecimals[i]));
}
