/*
 * Takes files and records picked by the user into the project and the elements shown in a map
 * window. The handlers follow one course: ask through a dialog, leave on Cancel, hand the choice
 * to its target, then mark the document changed and refresh the views. Data files come through
 * chooseDataFile and records through chooseRecord, while the background image has a file dialog of
 * its own and passes through background_import. The window, the hillslope windows and the
 * background are held by reference, so they must outlive this object.
 */
#include "desktop/watershed/imports/ElementImports.h"

#include <QDialog>

#include <filesystem>
#include <optional>

#include "desktop/climate/generator/ClimateDetailsChoice.h"
#include "desktop/hillslope/window/ProjectOpenReport.h"
#include "desktop/map/editors/CImpoundListDlg.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/drawing/MapBackground.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"
#include "desktop/watershed/imports/BackgroundImport.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace fs = std::filesystem;

namespace {

// The data file chosen in the import tree, relative to the folder; nothing on Cancel.
std::optional<std::string> chooseDataFile(const std::string& folder, const char* mask, const char* prompt) {
    std::optional<std::string> chosen = trov::reporter().chooseDataFile({folder + "/", mask, prompt});
    // An empty name is turned into nothing here, so the callers need just one test for Cancel.
    if (chosen && chosen->empty()) chosen.reset();
    return chosen;
}

// The record name chosen in the record list (impoundments or channels); nothing on Cancel.
std::optional<std::string> chooseRecord(QWidget* parent, int kind) {
    // The callers pass kind 0 for channel records and 1 for impoundment records. An accepted
    // dialog can still give an empty choice, which they test separately from Cancel.
    CImpoundListDlg dialog(parent, kind);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice;
}

// Accepts null, so a handler called without a hovered channel ends in its own null test.
WsChannel* channelOf(MapObject* o) { return o ? o->getChannel() : nullptr; }

}  // namespace

ElementImports::ElementImports(MapWindow& window, WatershedHillslopeWindows& hillslopeWindows, MapBackground& background)
    : window_(window), hillslopeWindows_(hillslopeWindows), background_(background) {}

void ElementImports::redraw() {
    window_.requestRedraw(MapWindow::RedrawAll);
    window_.repaintMap();
}

void ElementImports::importHillslope() {
    const std::string folder = gDirectories.getProjectsDir();
    const auto chosen = chooseDataFile(folder, "*.prj", "Import Hillslope");
    if (!chosen) return;
    const fs::path full = fs::path(folder) / *chosen;
    // The sub-folder under the projects folder ("mine/"), then the name.
    const std::string name =
        DatabaseManager::subdirUnder(folder, full.string()).value_or("") + full.stem().string() + ".prj";
    MapObject* selected = window_.mapState().selected();
    WsHillslope* h = selected ? selected->getHillslope() : nullptr;
    if (!h) return;
    // The project is read before anything changes: one that does not read leaves the
    // hillslope, its open window and that window's edits as they were.
    std::string failure;
    std::unique_ptr<project> fresh = readProjectGathered(WsHillslope::projectFileOf(name), failure);
    // Validity is settled before the window is closed or the hillslope touched, so a failed read
    // needs no undoing.
    if (!fresh->isValid()) {
        trov::showErrorBox("Import Hillslope", failure);
        return;
    }
    const bool wasOpen = hillslopeWindows_.isOpen(*h);
    // Unsaved edits in the window are asked about as its close asks; Cancel keeps them.
    if (wasOpen && !hillslopeWindows_.closeAsking(*h)) return;
    // The project is swapped while the hillslope's window is closed. A window that was open is
    // opened again afterwards, so it starts from the adopted project rather than the replaced one.
    h->adoptProject(std::move(fresh), name);
    if (wasOpen) hillslopeWindows_.edit(*h);
    window_.markChanged();
    window_.updateLayoutView();
    redraw();
}

void ElementImports::importClimate() {
    ProjectNet* net = window_.getProject();
    if (!net) return;
    const std::string folder = gDirectories.climatesDir();
    const auto chosen = chooseDataFile(folder, "*.cli", "Select a climate file:");
    if (!chosen) return;
    // The project gets the folder joined with the choice: "wet/a.cli" becomes the climates folder
    // followed by "wet/a.cli". importChannelSoil, by contrast, passes on the name relative to its
    // folder.
    net->setClimateFile((fs::path(folder) / *chosen).string());
    window_.markChanged();
    redraw();
}

void ElementImports::importChannelSoil(MapObject* hoveredChannel) {
    const auto chosen = chooseDataFile(gDirectories.soilsDir(), "*.sol", "Select a soil file:");
    WsChannel* c = channelOf(hoveredChannel);
    // Cancel and a missing channel end alike, with the document left unmarked.
    if (!chosen || !c) return;
    c->setSoilName(*chosen);
    window_.markChanged();
    window_.updateLayoutView();
}

void ElementImports::importChannelSlope(MapObject* hoveredChannel) {
    const std::string folder = gDirectories.getSlopesDir();
    const auto chosen = chooseDataFile(folder, "*.slp", "Select a slope file:");
    WsChannel* c = channelOf(hoveredChannel);
    if (!chosen || !c) return;
    // The chosen profile is scaled to the channel's length through one scratch copy.
    const std::string scratch = channelProfilePath(kChannelChosenProfile);
    std::error_code ec;
    // The scratch name is the same for each import, so overwriting must be allowed; without it a
    // copy left by an earlier import would make this one fail.
    fs::copy_file(fs::path(folder) / *chosen, scratch, fs::copy_options::overwrite_existing, ec);
    // A failed copy must stop here, before loadProfile, which could otherwise read the profile
    // left in the scratch file by an earlier import. The channel's present length is passed along
    // for the scaling.
    if (ec || !c->loadProfile(kChannelChosenProfile, c->length())) {
        trov::showErrorBox("Import Slope", "Could not read the slope file " + (fs::path(folder) / *chosen).string());
        return;
    }
    window_.markChanged();
    redraw();
    window_.updateLayoutView();
}

void ElementImports::importChannelDefinition(MapObject* hoveredChannel) {
    const auto chosen = chooseRecord(&window_.viewWidget(), 0);
    if (!chosen) return;
    ChannelDB* database = gDatabaseManager ? gDatabaseManager->getChannelDB() : nullptr;
    if (!chosen->empty() && window_.mapState().selected() && database) {
        // The list gives a record's name but the channel stores its key, so the name is looked up
        // first. A name without a key leaves the channel's definition alone.
        const std::optional<std::string> key = database->keyForName(*chosen);
        if (WsChannel* c = channelOf(hoveredChannel); key && c) {
            c->setDefinition(*key);
            // Must follow setDefinition, so that the text is refreshed from the new key before the
            // side panel is updated.
            c->refreshDefinitionText();
            window_.updateLayoutView();
        }
    }
    window_.markChanged();
}

void ElementImports::importImpoundmentDefinition() {
    const auto chosen = chooseRecord(&window_.viewWidget(), 1);
    if (!chosen) return;
    MapObject* selected = window_.mapState().selected();
    // An empty choice, no selection, or a selected element without a node leaves the definition
    // unchanged.
    if (!chosen->empty() && selected && selected->getNode()) selected->getNode()->setImpoundmentDefinition(*chosen);
    window_.markChanged();
    // The side panel shows the record the impoundment now has.
    window_.updateLayoutView();
    window_.repaintMap();
}

void ElementImports::editClimate() {
    ProjectNet* net = window_.getProject();
    if (!net) return;
    const climate* header = net->getClimate();
    const std::string path = net->climateFileName();
    const std::optional<std::string> taken =
        editClimateDetails(header, path, false, window_.isMetric(), &window_.viewWidget());
    // No result and an empty path both mean that no climate was taken, so the project keeps its
    // file and stays unmarked.
    if (!taken || taken->empty()) return;
    net->setClimateFile(*taken);
    window_.markChanged();
    redraw();
}

void ElementImports::importBackgroundImage() {
    ProjectNet* net = window_.getProject();
    if (!net) return;
    trov::qt::FileDialogOptions options;
    options.title = "Import Background";
    options.filter = "JPEG Files (*.jpg)|*.jpg;*.jpeg|TIFF Files (*.tif)|*.tif;*.tiff|Bitmap Files(*.bmp)|*.bmp||";
    options.defaultSuffix = "bmp";
    options.initialPath = QString::fromStdString(gDirectories.getBackgroundsDir() + "/");
    options.parent = &window_.viewWidget();
    const std::optional<QString> chosen = trov::qt::chooseOpenFile(options);
    if (!chosen) return;
    // The name is kept only for an image that was read, and for a copy that the next opening finds.
    const std::optional<std::string> kept =
        background_import::importImage(chosen->toStdString(), gDirectories.getBackgroundsDir());
    // The kept path must also load as the map's background before the project records it. When
    // importImage returns nothing, showImage is not called; either failure goes to settle and
    // leaves the project's image name alone.
    if (!kept || !background_.showImage(*kept)) {
        background_.settle();
        return;
    }
    net->setImageFile(*kept);
    window_.markChanged();
    redraw();
}
