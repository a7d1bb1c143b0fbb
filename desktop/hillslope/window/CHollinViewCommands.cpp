// The hillslope window's menu commands: opening and saving projects and
// watersheds, copying the results, the winter processes, the seepage switch,
// the breakpoint climate check, the web pages and taking over preferences.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QUrl>

#include "desktop/climate/breakpoint/CBreakGraphs.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/CWinterProcDlg2.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/OpenElsewhere.h"
#include "desktop/hillslope/calibration/CFSCalDlg.h"
#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/grids/HillslopeSegmentModel.h"
#include "desktop/hillslope/grids/HillslopeSummaryModel.h"
#include "desktop/hillslope/profile/ProfileDrawing.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/window/ViewCommandTexts.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/BreakpointClimate.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MessageBoxReporter.h"

namespace {

// The URL table's key of the maker's home page.
constexpr const char* kHomePageKey = "trov-home";
constexpr const char* kOnlineInterfacesKey = "trov-online";

std::optional<std::string> chooseFile(QWidget* parent, const char* title, const char* filter, const char* suffix,
                                      const std::string& initialPath) {
    const auto chosen = trov::qt::chooseOpenFile({QString::fromLatin1(title), QString::fromLatin1(filter),
                                                  QString::fromLatin1(suffix), QString::fromStdString(initialPath),
                                                  parent});
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

view_command::CellText cellsOf(const HillslopeGridModel& grid) {
    return [&grid](int row, int column) { return grid.text(row, column).toStdString(); };
}

// Tools > Cover Calibration: the calibration runs the project as the Run button does.
void openCoverCalibration(CHollinView& view) {
    project* p = view.getProject();
    if (!p) return;
    CFSCalDlg dialog(
        [&view] {
            view.doRun();
            return view.resultsValid();
        },
        p, &view);
    const int yearsBefore = p->simulationYears();
    const bool accepted = dialog.DoModal() == QDialog::Accepted;
    // The first management may now be the calibrated copy, run for the calibration's
    // years: kept by Accept, they are the project's, and its last run is the project's run.
    const ProfileBreak* first = p->managementBreakAt(0);
    if (accepted && ((first && first->file() != dialog.calibration().savedPath()) ||
                     p->simulationYears() != yearsBefore))
        view.markModified();
    // Cancel took the calibrated management back: the runs made with it are not the project's.
    if (!accepted && dialog.ranProject()) view.forgetRun();
    view.fillManagementNames();
}

void openUrlOf(const char* key) {
    if (!gConfiguration) return;
    if (const auto url = gConfiguration->getUrl(key)) trov::qt::openWithDesktop(QUrl(QString::fromStdString(*url)));
}

}  // namespace

bool CHollinView::onViewCommand(int id) {
    switch (id) {
        case cmd::FileOpen: OnFileOpen(); return true;
        case cmd::FileNew: OnFileNew(); return true;
        case cmd::FileSave: OnFileSave(); return true;
        case cmd::FileSaveAs: OnFileSaveAs(); return true;
        case cmd::OpenWatershed: doOpenWatershed(); return true;
        case cmd::NewWatershed: OnNewWatershed(); return true;
        case cmd::CopyResults: OnCopyResults(); return true;
        case cmd::WinterProcesses: OnWinterProcesses(); return true;
        case cmd::AlternateSeepage: OnAlternateSeepage(); return true;
        case cmd::BreakpointCheck: OnBreakpointCheck(); return true;
        case cmd::HomePage: OnHomePage(); return true;
        case cmd::OnlineInterfaces: OnOnlineInterfaces(); return true;
        case cmd::CoverCalibration: openCoverCalibration(*this); return true;
        default: return false;
    }
}

std::optional<bool> CHollinView::viewCommandEnabled(int id) const {
    switch (id) {
        case cmd::FileSave:
        case cmd::FileSaveAs:
        case cmd::CopyResults:
        case cmd::ViewEditInput:
        case cmd::DeleteSection:
        case cmd::EditCut:
        case cmd::EditCopy:
        case cmd::EditPaste:
        case cmd::ImportInput:
        case cmd::ChangeLength:
        case cmd::InsertBreak: return !openFailed_;
        case cmd::FileOpen:
        case cmd::FileNew:
        case cmd::OpenWatershed:
        case cmd::NewWatershed:
        case cmd::WinterProcesses:
        case cmd::AlternateSeepage:
        case cmd::BreakpointCheck:
        case cmd::HomePage:
        case cmd::OnlineInterfaces: return true;
        case cmd::CoverCalibration: return getProject() != nullptr;
        default: return std::nullopt;
    }
}

// ---- open ----

void CHollinView::OnFileOpen() {
    if (const auto path = chooseFile(this, "Select a project file:", "TROV Project Files(*.prj)|*.prj||", "prj",
                                     trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prj")))
        appServices().openDocument(*path);
}

void CHollinView::doFileOpen() { OnFileOpen(); }

void CHollinView::doOpenProjectSet() {
    const std::string initial = trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prs");
    const auto path = chooseFile(this, "Select a TROV Project Set:", "TROV Project Sets(*.prs)|*.prs||", "prs", initial);
    // One project set window at a time: an open one stays as it is.
    if (path && !projDlg::current()) projDlg::openProjectSet(*path, this, metric_);
}

void CHollinView::OnFileNewProjectSet() {
    if (!projDlg::current()) projDlg::newProjectSet(this, metric_);
}

void CHollinView::OnFileNew() {
    if (gConfiguration)
        appServices().newDocumentFrom(trov::joinPath(gDirectories.getProjectsDir(), gConfiguration->getTemplate()));
}

void CHollinView::doOpenWatershed() {
    if (const auto path = chooseFile(this, "Select a Watershed Project File:",
                                     "TROV Watershed Files(*.prw;*.prd)|*.prw;*.prd||", "",
                                     trov::joinPath(gDirectories.getProjectsDir(), "unnamed.prw")))
        appServices().openDocument(*path);
}

void CHollinView::OnNewWatershed() {
    appServices().newDocumentFrom(trov::joinPath(gDirectories.getProjectsDir(), "default.prw"));
}

// ---- save ----

void CHollinView::OnFileSave() {
    project* p = getProject();
    CHollinDoc* doc = GetDocument();
    if (!p || !doc) return;
    // A window made from the template has no file of its own yet.
    if (doc->pathName().empty()) {
        (void)chooseAndSaveAs();
        return;
    }
    storeComments();
    if (trov::isReadOnlyFile(p->filePath())) {
        trov::showErrorBox("Warning",
                           "Current prj file is read-only from TROV distribution.\n"
                           "Use Save-As menu item to save to a new file.");
        return;
    }
    if (doc->saveProject(p->filePath())) modified_ = false;
}

bool CHollinView::saveProjectAs(const std::string& path) {
    project* p = getProject();
    CHollinDoc* doc = GetDocument();
    if (!p || !doc) return false;
    storeComments();
    if (!doc->saveProject(path)) return false;
    modified_ = false;
    titledPath_ = p->filePath();
    doc->setPathName(p->filePath());
    // Named as the window was on opening (no folder, no extension), with the run number.
    doc->setTitle(QStringLiteral("%1 [%2]").arg(ProfileDrawing::titleOf(*p)).arg(p->serialNumber()));
    appServices().addRecentFile(p->filePath());
    return true;
}

void CHollinView::OnFileSaveAs() { (void)chooseAndSaveAs(); }

bool CHollinView::chooseAndSaveAs() {
    const project* p = getProject();
    const CHollinDoc* doc = GetDocument();
    if (!p || !doc) return false;
    if (watershedHillslope_) {
        trov::showErrorBox("Use Save to record changes", "Watershed hillslope file names can not be changed");
        return false;
    }
    CSaveCheckFileDlg dialog(false, "prj", p->filePath(), "TROV Projects (*.prj)|*.prj|All Files (*.*)|*.*||", this);
    dialog.setWindowTitle(QStringLiteral("Save a TROV project"));
    dialog.setDirectory(QString::fromStdString(gDirectories.getProjectsDir()));
    if (dialog.doModal() != QDialog::Accepted) return false;
    const std::string path = dialog.getPathName();
    return !refusedAsOpenElsewhere(path, *doc) && saveProjectAs(path);
}

// ---- results, options, tools ----

void CHollinView::OnCopyResults() {
    if (!getProject()) return;
    const std::string text =
        view_command::copyResultsText(cellsOf(summaryGrid().summary()), cellsOf(soilGrid().segments()),
                                      cellsOf(managementGrid().segments()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void CHollinView::OnWinterProcesses() {
    CWinterProcDlg2 dialog;
    dialog.exec();
}

void CHollinView::OnAlternateSeepage() {
    const std::string runs = gDirectories.getRunsDir();
    const bool on = view_command::alternateSeepageOn(runs);
    const auto answer = trov::qt::askYesNoCancel(QString::fromLatin1(view_command::kSeepageCaption),
                                                 QString::fromLatin1(view_command::seepageQuestion(on)));
    if (answer == trov::qt::Answer::Yes) view_command::setAlternateSeepage(runs, !on);
}

void CHollinView::OnBreakpointCheck() {
    trov::showInfoBox("Breakpoint Climate Graphs",
                      "This will graph the preciptation patterns in a breakpoint climate input file.\n\n"
                      "Next select the breakpoint climate file to graph.");
    const auto path = chooseFile(this, "Select a breakpoint climate file:",
                                 "TROV Breakpoint Climate Files(*.cli)|*.cli||", "cli",
                                 gDirectories.getBreakpointGeneratorDir());
    if (!path) return;
    const breakpointClimate breakpoints(*path);
    if (!breakpoints.isOpen() || !breakpoints.isContinuous()) {
        trov::showInfoBox("File not valid", "Climate file is not a TROV continuous breakpoint climate file");
        return;
    }
    CBreakGraphs graphs(breakpoints, this);
    graphs.exec();
}

void CHollinView::OnHomePage() { openUrlOf(kHomePageKey); }

void CHollinView::OnOnlineInterfaces() { openUrlOf(kOnlineInterfacesKey); }

// ---- preferences ----

void CHollinView::takePreferences() {
    const Configuration* config = gConfiguration;
    if (!config) return;
    threeD_ = config->is3D();
    showGeneratorWindow_ = config->getPluvexDos();
    showModelWindow_ = config->getTrovDos();
    erosion_ = config->getErosion();
    limits_ = {config->getLimitRed(), config->getValueRed(), config->getLimitGreen(), config->getValueGreen()};
    grid_ = config->getGrid();
    if (inputSelections_ != config->getAeolaView() && !watershedHillslope_) {
        inputSelections_ = config->getAeolaView();
        refreshSidePanel();
        refreshSegmentLengths();
    }
    if (metric_ != config->isMetric()) OnMetric();
    // The summary grid shows or hides with the grid choice.
    layoutForm();
    invalidate();
}
