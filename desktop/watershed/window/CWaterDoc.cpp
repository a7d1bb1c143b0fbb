/*
 * Carries out the save, export, options, climate, text output and side panel commands of a
 * watershed window, and says which commands are enabled or checked. The project is only borrowed:
 * the map view reads it, passes it in after the first update and takes it back on destruction, so
 * handlers test the pointer before use. Command ids are first looked up in a routing table and
 * passed to the view by code; the rest go to the document's own handlers or, last, to the view's
 * element commands. Edits set both the modified flag and the changed-since-run flag, and a
 * successful save clears only the first.
 */
#include "desktop/watershed/window/CWaterDoc.h"

#include <QMdiSubWindow>
#include <QSplitter>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "desktop/climate/stations/CClimateSelectDlg.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/OpenElsewhere.h"
#include "desktop/common/ProjectZipExport.h"
#include "desktop/common/WriteFailureReason.h"
#include "desktop/hillslope/results/COutlistDlg.h"
#include "desktop/hillslope/run/CRunShedOptions.h"
#include "desktop/watershed/FrameOf.h"
#include "desktop/watershed/WatershedCommands.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/MessageBoxReporter.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kReadOnly =
    "Current prw file is read-only from TROV distribution.\nUse Save-As menu item to save to a new file.";

// The map commands of the menu and their routing codes.
struct Routed {
    int id;
    int code;
    // When false, the command is always enabled and has no check mark; when true, the view is
    // asked for both states.
    bool updateRouted;
};
constexpr Routed kRouted[] = {
    {cmd::ZoomIn, CWaterView::ZoomInCode, false},
    {cmd::ZoomOut, CWaterView::ZoomOutCode, false},
    {cmd::Measure, CWaterView::MeasureCode, true},
    {cmd::PolygonMode, CWaterView::PolygonModeCode, true},
    {cmd::ManagementLayer, CWaterView::ManagementLayerCode, true},
    {cmd::SoilLayer, CWaterView::SoilLayerCode, true},
    {cmd::NoLayers, CWaterView::ClearLayersCode, true},
    {cmd::Shading, CWaterView::ErosionLayerCode, true},
    {cmd::SoilLoss, CWaterView::SoilLossLegendCode, true},
    {cmd::SedimentYield, CWaterView::SedimentLegendCode, true},
    {cmd::Runoff, CWaterView::RunoffLegendCode, true},
};

// Returns a pointer into the static table, or null for an id that is not routed, which callers use
// as the test for the other commands.
const Routed* routed(int id) {
    for (const Routed& r : kRouted)
        if (r.id == id) return &r;
    return nullptr;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII letters, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

CWaterDoc::CWaterDoc() : metric_(gConfiguration && gConfiguration->isMetric()) {}

CWaterDoc::~CWaterDoc() = default;

// Null when there is no view yet, or when the first view is of another type; callers test the
// result each time.
CWaterView* CWaterDoc::getMapView() const { return dynamic_cast<CWaterView*>(firstView()); }

bool CWaterDoc::onOpenDocument(const std::string& path) {
    // The map view reads the file at its initial update.
    setPathName(path);
    return true;
}

void CWaterDoc::setModifiedAndRefresh() {
    setModifiedFlag(true);
    // Set before the view is called, because runNeeded(), which the map painter asks, depends on
    // this flag.
    runFlags_.changedSinceRun = true;
    if (CWaterView* view = getMapView()) view->showRunNeededNotice();
}

void CWaterDoc::showWatershedSummary() {
    if (CWaterView* view = getMapView()) view->showWatershedSummary();
}

// A Saved notice sets only the modified flag and leaves changedSinceRun as it is. Any other notice
// gives the hillslope back to the view, with discarded true only for ClosedDiscarded.
void CWaterDoc::hillslopeWindowNotice(project* hillslope, CHollinDoc::WatershedNotice notice) {
    using Notice = CHollinDoc::WatershedNotice;
    CWaterView* view = getMapView();
    if (!view || !hillslope) return;
    // The window wrote the element's file itself; a close writes and marks nothing.
    if (notice == Notice::Saved)
        setModifiedFlag(true);
    else
        view->hillslopeProjectClosed(hillslope, notice == Notice::ClosedDiscarded);
}

// Walks the working folder and removes each regular file with "_H" in its name that matches no
// hillslope's label. It must run while the project's hillslope list is complete, since that list
// alone decides what is kept.
void CWaterDoc::cleanUpHillslopeFiles() {
    if (!watershedProject_) return;
    const std::string folder = watershedProject_->workingFolder();
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an end iterator, so the loop does
    // nothing instead of throwing.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(ec) || name.find("_H") == std::string::npos) continue;
        const auto& hills = watershedProject_->hillslopes();
        // The whole file name is compared without regard to case: the label "demo_H1" also keeps a
        // file named "DEMO_H1".
        const bool named = std::any_of(hills.begin(), hills.end(), [&](const auto& h) {
            return equalNoCase(h->fileLabel(), name);
        });
        // A file that cannot be removed stays where it is and the walk goes on.
        if (!named) fs::remove(entry.path(), ec);
    }
}

// ---- saving ----

bool CWaterDoc::readOnlyRefused() const {
    if (!watershedProject_ || !trov::isReadOnlyFile(watershedProject_->path())) return false;
    trov::showErrorBox("Warning", kReadOnly);
    return true;
}

// Needs a project. The box gains a line for the project's own failure text, if there is one, and
// another for an obstacle found at the target path.
void CWaterDoc::showSaveFailure(const std::string& target) const {
    std::string text = "Could not save watershed project";
    if (!watershedProject_->saveFailure().empty()) text += "\n" + watershedProject_->saveFailure();
    if (const auto obstacle = writeObstacle(target)) text += "\n" + *obstacle;
    trov::showErrorBox("Save failed", text);
}

// Without a new path the project is written to its own file. The modified flag is cleared only
// after a successful write, so a failed save still prompts at closing. Callers make sure there is
// a project.
bool CWaterDoc::saveProject(const std::optional<std::string>& newPath) {
    const bool saved = newPath ? watershedProject_->saveAs(*newPath) : watershedProject_->save();
    if (!saved) {
        showSaveFailure(newPath.value_or(watershedProject_->path()));
        return false;
    }
    trov::showInfoBox("Save complete", "Watershed Project saved");
    setModifiedFlag(false);
    return true;
}

// Returns true only if the user agrees and the save under the new name succeeds; declining leaves
// the project unwritten.
bool CWaterDoc::saveUnderAnotherName() {
    const std::string& path = watershedProject_->path();
    if (!trov::askYesNo(trov::strprintf("Project: %s", path.c_str()),
                        trov::strprintf("%s was not read whole: %s.\nSaving over it would lose what was not read.\n\n"
                                        "Save the watershed under another name?",
                                        path.c_str(), watershedProject_->unreadReason().c_str())))
        return false;
    return saveAsChosenFile();
}

// True lets the window close and false keeps it open. An unmodified document, or one without a
// project, is left to the base class. The write here calls save() directly, not saveProject(), so
// closing shows no "Save complete" box.
bool CWaterDoc::SaveModified() {
    if (!isModified() || !watershedProject_) return Document::saveModified();
    const std::string path = watershedProject_->path();
    switch (trov::qt::askYesNoCancel(QString::fromStdString(trov::strprintf("Project: %s", path.c_str())),
                                     QStringLiteral("Save changes to TROV Watershed project?"))) {
        case trov::qt::Answer::Cancel: return false;
        // The window may close with the edits unwritten; no hillslope files are cleaned up on this
        // path.
        case trov::qt::Answer::No: return true;
        case trov::qt::Answer::Yes: break;
    }
    // A watershed made from the template has no file of its own: Yes asks for a name.
    if (pathName().empty()) return saveAsChosenFile();
    if (readOnlyRefused()) return false;
    // A project read in part is written under another name, or its window stays.
    if (!watershedProject_->isReadWhole()) return saveUnderAnotherName();
    // A project that could not be written keeps its window, and its files.
    if (!watershedProject_->save()) {
        showSaveFailure(watershedProject_->path());
        return false;
    }
    setModifiedFlag(false);
    cleanUpHillslopeFiles();
    return true;
}

// The tests run in the same order as at closing: no path name leads to Save As, a read-only file
// is refused, a partly read project needs another name, and only then is the file overwritten.
void CWaterDoc::OnSave() {
    if (!watershedProject_) return;
    if (pathName().empty()) {
        saveAsChosenFile();
        return;
    }
    if (readOnlyRefused()) return;
    if (!watershedProject_->isReadWhole()) {
        saveUnderAnotherName();
        return;
    }
    saveProject(std::nullopt);
}

void CWaterDoc::OnSaveAs() {
    if (watershedProject_) saveAsChosenFile();
}

// Needs a project. Returns false on Cancel, on a refused file, when the working folder cannot be
// made, or when the write fails; in these cases the document keeps its path name.
bool CWaterDoc::saveAsChosenFile() {
    CSaveCheckFileDlg dialog(false, "prw", watershedProject_->path(),
                             "TROV Watersheds (*.prw)|*.prw|All Files (*.*)|*.*||", getMapView());
    dialog.setWindowTitle(QStringLiteral("Save a TROV Watershed Project"));
    dialog.setDirectory(QString::fromStdString(gDirectories.getProjectsDir()));
    if (dialog.doModal() != QDialog::Accepted) return false;
    const fs::path chosen(dialog.getPathName());
    if (refusedAsOpenElsewhere(chosen.string(), *this)) return false;
    // The working folder takes the chosen name without its extension: "demo.prw" gives the folder
    // "demo" under the watersheds directory.
    const std::string folder = trov::joinPath(gDirectories.getWatershedsDir(), chosen.stem().string());
    std::error_code ec;
    // create_directories also returns false when the folder already exists, so the second test
    // accepts an existing one.
    if (!fs::create_directories(folder, ec) && !fs::is_directory(folder)) {
        trov::showErrorBox(folder, "Could not create watershed working directory");
        return false;
    }
    // The project and its hillslopes move to the new name only once it is written.
    const bool saved = saveProject(chosen.string());
    if (saved) {
        watershedProject_->renameHillslopeFiles(
            trov::joinPath(gDirectories.getProjectsDir(), chosen.filename().string()));
        // From here on the path name is not empty, so a later Save writes straight to this file
        // instead of asking for a name.
        setPathName(chosen.string());
        appServices().addRecentFile(chosen.string());
    }
    if (CWaterView* view = getMapView()) view->update();
    return saved;
}

void CWaterDoc::OnExport() {
    if (!watershedProject_) return;
    exportProjectZip(watershedProject_->path(), watershedProject_->archivePath(), "Watershed",
                     [this](bool withClimate) { return watershedProject_->exportZip(withClimate); });
}

// ---- dialogs ----

void CWaterDoc::OnRunOptions() {
    if (!watershedProject_) return;
    CRunShedOptions dialog(*watershedProject_, getMapView());
    // Options are saved with the watershed and change what the next run gives.
    if (dialog.exec() == QDialog::Accepted && dialog.optionsChanged()) setModifiedAndRefresh();
}

void CWaterDoc::OnTextOutput() {
    if (!watershedProject_) return;
    COutlistDlg dialog(*watershedProject_, getMapView());
    dialog.exec();
}

void CWaterDoc::OnChangeClimate() {
    if (!watershedProject_) return;
    // Kept as a copy, because the dialog changes the project's climate while it is open.
    const std::string before = watershedProject_->climateFileName();
    CClimateSelectDlg dialog(watershedProject_, metric_, getMapView());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The dialog sets the climate as it is picked: Cancel puts the one before back,
    // OK keeps a new one as an edit.
    if (watershedProject_->climateFileName() == before) return;
    if (!accepted) {
        watershedProject_->setClimateFile(before);
        if (CWaterView* view = getMapView()) view->repaintMap();
        return;
    }
    setModifiedAndRefresh();
}

// ---- the side panel ----

bool CWaterDoc::layoutPaneShown() const {
    const CChildFrame* frame = frameOf<CChildFrame>(getMapView());
    const QSplitter* split = frame ? frame->splitter() : nullptr;
    // A pane squeezed to zero width counts as hidden: sizes of 800 and 0 give false, 600 and 200
    // give true.
    return split && split->count() > 1 && split->sizes().value(1) > 0;
}

void CWaterDoc::OnLayoutView() {
    CWaterView* view = getMapView();
    // The new state is derived from the splitter, not from the stored member, so the switch stays
    // right after the user has dragged the pane open or shut.
    layoutPaneShown_ = !layoutPaneShown();
    if (CChildFrame* frame = frameOf<CChildFrame>(view)) frame->showSidePane(layoutPaneShown_);
    // Hiding the pane hands the keyboard focus to the map.
    if (!layoutPaneShown_ && view) view->setFocus();
}

// ---- routing ----

void CWaterDoc::routeViewCommand(int code) {
    if (CWaterView* view = getMapView()) view->onDocumentCommand(code);
}

std::optional<bool> CWaterDoc::routeViewCommandUpdate(int code) const {
    const CWaterView* view = getMapView();
    return view ? view->onDocumentCommandUpdate(code) : std::nullopt;
}

// The result tells whether the id was handled. A routed id counts as handled even when there is no
// view to receive it.
bool CWaterDoc::onCommand(int id) {
    if (const Routed* r = routed(id)) {
        routeViewCommand(r->code);
        return true;
    }
    switch (id) {
        case cmd::RunWatershed: OnRunTotalWatershed(); return true;
        case watershed_cmd::RunChannelsOnly: OnRunChannelsOnly(); return true;
        case cmd::RunOptions: OnRunOptions(); return true;
        case cmd::TextOutput: OnTextOutput(); return true;
        case cmd::FileSave: OnSave(); return true;
        case watershed_cmd::SaveAs: OnSaveAs(); return true;
        case watershed_cmd::ChangeClimate: OnChangeClimate(); return true;
        case watershed_cmd::ExportWatershed: OnExport(); return true;
        case cmd::LayoutView: OnLayoutView(); return true;
        default: {
            // The main menu's element commands (Edit > Undo, Set Direction, Import Image).
            CWaterView* view = getMapView();
            return view && view->onElementCommand(id);
        }
    }
}

// An empty result means the document has no say about the id. Routed commands that ask the view
// are enabled when there is none.
std::optional<bool> CWaterDoc::commandEnabled(int id) const {
    if (const Routed* r = routed(id)) {
        const CWaterView* view = getMapView();
        return !r->updateRouted || !view || view->onDocumentCommandEnabled(r->code);
    }
    switch (id) {
        // Text output is offered only once the run flags report results.
        case cmd::TextOutput: return runFlags_.hasResults;
        case cmd::RunWatershed:
        case watershed_cmd::RunChannelsOnly:
        case cmd::RunOptions:
        case cmd::FileSave:
        case watershed_cmd::SaveAs:
        case watershed_cmd::ChangeClimate:
        case watershed_cmd::ExportWatershed:
        case cmd::LayoutView: return true;
        default: return std::nullopt;
    }
}

// The side panel's mark is read from the splitter at each call; zoom commands fall through to an
// empty result because their updateRouted is false.
std::optional<bool> CWaterDoc::commandChecked(int id) const {
    if (id == cmd::LayoutView) return layoutPaneShown();
    if (const Routed* r = routed(id); r && r->updateRouted) return routeViewCommandUpdate(r->code);
    return std::nullopt;
}
