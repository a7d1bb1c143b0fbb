// Imports into the watershed's elements: a hillslope project, a climate file,
// a channel's soil, slope and definition, an impoundment definition and the
// background image; and the climate's own editor. Members of the map view.

#include <QDialog>

#include <filesystem>
#include <optional>

#include "desktop/climate/generator/ClimateDetailsChoice.h"
#include "desktop/map/CImpoundListDlg.h"
#include "desktop/map/MapObject.h"
#include "desktop/watershed/drawing/BackgroundPicture.h"
#include "desktop/watershed/imports/BackgroundImport.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/databases/Database.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/ChannelDB.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/watershed/NetworkNode.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace fs = std::filesystem;

namespace {

// The data file chosen in the import tree, relative to the folder; nothing on Cancel.
std::optional<std::string> chooseDataFile(const std::string& folder, const char* mask, const char* prompt) {
    std::optional<std::string> chosen = trov::reporter().chooseDataFile({folder + "/", mask, prompt});
    if (chosen && chosen->empty()) chosen.reset();
    return chosen;
}

// The record name chosen in the record list (impoundments or channels); nothing on Cancel.
std::optional<std::string> chooseRecord(QWidget* parent, int kind) {
    CImpoundListDlg dialog(parent, kind);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice;
}

WsChannel* channelOf(MapObject* o) { return o ? o->getChannel() : nullptr; }

}  // namespace

void CWaterView::importHillslope() {
    const std::string folder = gDirectories.getProjectsDir();
    const auto chosen = chooseDataFile(folder, "*.prj", "Import Hillslope");
    if (!chosen) return;
    const fs::path full = fs::path(folder) / *chosen;
    // The sub-folder under the projects folder ("mine/"), then the name.
    const std::string name =
        DatabaseManager::subdirUnder(folder, full.string()).value_or("") + full.stem().string() + ".prj";
    WsHillslope* h = state_.selected() ? state_.selected()->getHillslope() : nullptr;
    if (!h) return;
    const bool wasOpen = hillslopeWindowOpen(*h);
    if (wasOpen) closeHillslopeWindow(*h);
    // A project that does not read leaves the hillslope and the watershed as they were.
    const bool loaded = h->loadProject(name);
    if (!loaded) trov::showErrorBox("Import Hillslope", "Could not read the project " + full.string());
    if (wasOpen) editHillslope();
    if (!loaded) return;
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    updateLayoutView();
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::importClimate() {
    if (!watershedProject_) return;
    const std::string folder = gDirectories.climatesDir();
    const auto chosen = chooseDataFile(folder, "*.cli", "Select a climate file:");
    if (!chosen) return;
    watershedProject_->setClimateFile((fs::path(folder) / *chosen).string());
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::importChannelSoil(MapObject* hoveredChannel) {
    const auto chosen = chooseDataFile(gDirectories.soilsDir(), "*.sol", "Select a soil file:");
    WsChannel* c = channelOf(hoveredChannel);
    if (!chosen || !c) return;
    c->setSoilName(*chosen);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    updateLayoutView();
}

void CWaterView::importChannelSlope(MapObject* hoveredChannel) {
    const std::string folder = gDirectories.getSlopesDir();
    const auto chosen = chooseDataFile(folder, "*.slp", "Select a slope file:");
    WsChannel* c = channelOf(hoveredChannel);
    if (!chosen || !c) return;
    // The chosen profile is scaled to the channel's length through one scratch copy.
    const fs::path scratch = fs::path(folder) / "temporary.sl_";
    std::error_code ec;
    fs::copy_file(fs::path(folder) / *chosen, scratch, fs::copy_options::overwrite_existing, ec);
    if (ec || !c->loadProfile("temporary.sl_", c->length())) {
        trov::showErrorBox("Import Slope", "Could not read the slope file " + (fs::path(folder) / *chosen).string());
        return;
    }
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    requestRedraw(RedrawAll);
    repaintMap();
    updateLayoutView();
}

void CWaterView::importChannelDefinition(MapObject* hoveredChannel) {
    const auto chosen = chooseRecord(this, 0);
    if (!chosen) return;
    ChannelDB* database = gDatabaseManager ? gDatabaseManager->getChannelDB() : nullptr;
    if (!chosen->empty() && state_.selected() && database) {
        const std::optional<std::string> key = database->keyForName(*chosen);
        if (WsChannel* c = channelOf(hoveredChannel); key && c) {
            c->setDefinition(*key);
            c->refreshDefinitionText();
            updateLayoutView();
        }
    }
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
}

void CWaterView::importImpoundmentDefinition() {
    const auto chosen = chooseRecord(this, 1);
    if (!chosen) return;
    if (!chosen->empty() && state_.selected() && state_.selected()->getNode())
        state_.selected()->getNode()->setImpoundmentDefinition(*chosen);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    // The side panel shows the record the impoundment now has.
    updateLayoutView();
    repaintMap();
}

void CWaterView::editClimate() {
    if (!watershedProject_) return;
    const climate* header = watershedProject_->getClimate();
    const std::string path = watershedProject_->climateFileName();
    const std::optional<std::string> taken = editClimateDetails(header, path, false, metric_, this);
    if (!taken || taken->empty()) return;
    watershedProject_->setClimateFile(*taken);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    requestRedraw(RedrawAll);
    repaintMap();
}

void CWaterView::importBackgroundImage() {
    if (!watershedProject_) return;
    trov::qt::FileDialogOptions options;
    options.title = "Import Background";
    options.filter = "JPEG Files (*.jpg)|*.jpg;*.jpeg|TIFF Files (*.tif)|*.tif;*.tiff|Bitmap Files(*.bmp)|*.bmp||";
    options.defaultSuffix = "bmp";
    options.initialPath = QString::fromStdString(gDirectories.getBackgroundsDir() + "/");
    options.parent = this;
    const std::optional<QString> chosen = trov::qt::chooseOpenFile(options);
    if (!chosen) return;
    // The name is kept only for an image that was read, and for a copy that the next opening finds.
    const std::optional<std::string> kept =
        background_import::importImage(chosen->toStdString(), gDirectories.getBackgroundsDir());
    settleBackground();
    if (!kept || !backgroundImage_.load(*kept)) return;
    backgroundPath_ = *kept;
    backgroundLoaded_ = true;
    watershedProject_->setImageFile(*kept);
    if (CWaterDoc* doc = getDocument()) doc->setModifiedAndRefresh();
    requestRedraw(RedrawAll);
    repaintMap();
}
