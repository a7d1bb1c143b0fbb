// The hillslope window's own menu commands: saving its project, copying the
// results and taking over preferences; the others pass to their topics.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

#include "desktop/common/AppServices.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/OpenElsewhere.h"
#include "desktop/hillslope/calibration/CoverCalibrationCommand.h"
#include "desktop/hillslope/commands/HillslopeMenuCommands.h"
#include "desktop/hillslope/commands/ViewCommandTexts.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/grids/HillslopeSegmentModel.h"
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"
#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

// The returned function holds the grid by reference, so it must not outlive the grid model.
// OnCopyResults uses it up within a single call.
view_command::CellText cellsOf(const HillslopeGridModel& grid) {
    return [&grid](int row, int column) { return grid.text(row, column).toStdString(); };
}

}  // namespace

// ---- open ----

void CHollinView::OnFileOpen() { hillslope_commands::openProject(this); }

void CHollinView::doFileOpen() { OnFileOpen(); }

void CHollinView::doOpenProjectSet() { hillslope_commands::openProjectSet(this, metric_); }

void CHollinView::OnFileNewProjectSet() { hillslope_commands::newProjectSet(this, metric_); }

void CHollinView::OnFileNew() { hillslope_commands::newProject(); }

void CHollinView::doOpenWatershed() { hillslope_commands::openWatershed(this); }

void CHollinView::OnNewWatershed() { hillslope_commands::newWatershed(); }

// ---- save ----

void CHollinView::OnFileSave() {
    // Three outcomes: a document without a path goes through the Save As dialog, a read-only file
    // is refused with a message, and anything else is written back to the project's own path.
    project* p = getProject();
    CHollinDoc* doc = GetDocument();
    if (!p || !doc) return;
    // A window made from the template has no file of its own yet.
    if (doc->pathName().empty()) {
        (void)chooseAndSaveAs();
        return;
    }
    // Moves the comments into the project before it is written; without this, text still held by
    // the form would be left out of the file.
    storeComments();
    if (trov::isReadOnlyFile(p->filePath())) {
        trov::showErrorBox("Warning",
                           "Current prj file is read-only from TROV distribution.\n"
                           "Use Save-As menu item to save to a new file.");
        return;
    }
    // The modified mark is cleared only when the save succeeds, so a failed save leaves the
    // project counted as changed.
    if (doc->saveProject(p->filePath())) modified_ = false;
}

// Saves under the given path and moves the window over to it. Nothing about the window's name,
// path or modified mark changes unless the save succeeds. Afterwards the path is read back from
// the project, not taken from the argument.
bool CHollinView::saveProjectAs(const std::string& path) {
    project* p = getProject();
    CHollinDoc* doc = GetDocument();
    if (!p || !doc) return false;
    storeComments();
    if (!doc->saveProject(path)) return false;
    modified_ = false;
    // Set before the title so that takeProjectTitle, which runs with each drawing of the profile,
    // finds the path already titled. Otherwise the next paint would replace the title below, run
    // number included, with the plain project title.
    titledPath_ = p->filePath();
    doc->setPathName(p->filePath());
    // Named as the window was on opening (no folder, no extension), with the run number.
    doc->setTitle(QStringLiteral("%1 [%2]").arg(ProfileDrawing::titleOf(*p)).arg(p->serialNumber()));
    appServices().addRecentFile(p->filePath());
    return true;
}

void CHollinView::OnFileSaveAs() { (void)chooseAndSaveAs(); }

// True only when the project was really saved. A missing project or document, a watershed
// hillslope, a cancelled dialog, a refused path and a failed save all give false. OnFileSave and
// OnFileSaveAs drop the result.
bool CHollinView::chooseAndSaveAs() {
    const project* p = getProject();
    const CHollinDoc* doc = GetDocument();
    if (!p || !doc) return false;
    // The menu entry stays enabled for a watershed hillslope, so the refusal has to happen here,
    // before the dialog opens.
    if (watershedHillslope_) {
        trov::showErrorBox("Use Save to record changes", "Watershed hillslope file names can not be changed");
        return false;
    }
    CSaveCheckFileDlg dialog(false, "prj", p->filePath(), "TROV Projects (*.prj)|*.prj|All Files (*.*)|*.*||", this);
    dialog.setWindowTitle(QStringLiteral("Save a TROV project"));
    dialog.setDirectory(QString::fromStdString(gDirectories.getProjectsDir()));
    if (dialog.doModal() != QDialog::Accepted) return false;
    const std::string path = dialog.getPathName();
    // The order matters: the check for a file open elsewhere comes first, and when it refuses,
    // saveProjectAs is not reached and nothing is written.
    return !refusedAsOpenElsewhere(path, *doc) && saveProjectAs(path);
}

// ---- results, options, tools ----

void CHollinView::OnCopyResults() {
    if (!getProject()) return;
    // The three models are passed in a fixed order: summary, soil, management. All three are read
    // through the same cell function, so swapping two would compile and only show in the pasted
    // text.
    const std::string text =
        view_command::copyResultsText(cellsOf(summaryGrid().summary()), cellsOf(soilGrid().segments()),
                                      cellsOf(managementGrid().segments()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void CHollinView::OnWinterProcesses() { hillslope_commands::showWinterProcesses(); }

void CHollinView::OnAlternateSeepage() { hillslope_commands::switchAlternateSeepage(); }

void CHollinView::OnBreakpointCheck() { hillslope_commands::checkBreakpointClimate(this); }

void CHollinView::OnHomePage() { hillslope_commands::openHomePage(); }

void CHollinView::OnOnlineInterfaces() { hillslope_commands::openOnlineInterfaces(); }

// ---- cover calibration ----

void CHollinView::OnCoverCalibration() { cover_calibration::openCoverCalibration(*this); }

// Reports success by asking resultsValid after the run, since doRun's own outcome is not looked at
// here.
bool CHollinView::runForCalibration() {
    doRun();
    return resultsValid();
}

// ---- preferences ----

void CHollinView::takePreferences() {
    // Copies the preferences into the view's own fields, then redoes only what depends on a
    // changed one. Without a configuration the view keeps its present settings.
    const Configuration* config = gConfiguration;
    if (!config) return;
    threeD_ = config->is3D();
    showGeneratorWindow_ = config->getPluvexDos();
    showModelWindow_ = config->getTrovDos();
    erosion_ = config->getErosion();
    limits_ = {config->getLimitRed(), config->getValueRed(), config->getLimitGreen(), config->getValueGreen()};
    grid_ = config->getGrid();
    // A watershed hillslope keeps its present form mode whatever the preference says. The field is
    // set directly and not through OnInputSelections, which would write the choice back and mark
    // the profile changed.
    if (inputSelections_ != config->getAeolaView() && !watershedHillslope_) {
        inputSelections_ = config->getAeolaView();
        refreshSidePanel();
        refreshSegmentLengths();
    }
    // OnMetric flips the units and does not take a value, so it may be called only when the two
    // differ. With metric_ false and the preference true, one call makes both true; calling it
    // when they agree would switch to the wrong units.
    if (metric_ != config->isMetric()) OnMetric();
    // The summary grid shows or hides with the grid choice.
    layoutForm();
    // Needed besides layoutForm, which returns before its own repaint when opening failed or the
    // grids have no rows yet.
    invalidate();
}
