/*
 * Holds the shell's menus and toolbars as constant tables and looks them up by resource number or
 * command id. Each document menu is put together at compile time by joined from shared and
 * window-specific parts, so the order of the parts is the order of the entries. menuResource and
 * toolbarResource hand out views of the tables without copying them. commandCaption searches the
 * menus through menuResource and falls back on commandTip, so a command that is on a toolbar but
 * in no menu needs an entry in kTips to have a text.
 */
#include "desktop/shell/MainMenus.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/watershed/editing/EditCommandIds.h"
#include "desktop/watershed/elements/ElementCommands.h"
#include "desktop/watershed/WatershedCommands.h"

namespace {

using namespace cmd;

// The recent files sit where the separator before Exit is; the frame fills them in.
constexpr MenuEntry kMainFrameMenu[] = {
    {FileNew, "&File|&New\tCtrl+N"},
    {FileOpen, "&File|&Open...\tCtrl+O"},
    {0, "&File"},
    {OpenProjectSet, "&File|Open Project Set"},
    {NewProjectSet, "&File|New Project Set"},
    {0, "&File"},
    {OpenWatershed, "&File|Open Watershed"},
    {0, "&File"},
    {FileMru1, "&File|Recent File"},
    {0, "&File"},
    {AppExit, "&File|E&xit"},
    {ViewToolbar, "&View|&Toolbar"},
    {ViewStatusBar, "&View|&Status Bar"},
    {0, "&View"},
    {Preferences, "&View|&Preferences"},
    {TaskSelector, "&Tools|Show Task Selector"},
    {0, "&Tools"},
    {SoilArchiveProgram, "&Tools|Soil Archive Program"},
    {HillslopeWizard, "&Tools|Hillslope Model Wizard"},
    {0, "&Tools"},
    {DatabaseMaintenance, "&Tools|Database Maintenance|Rename/Delete/Edit Entries"},
    {ExportCropRecords, "&Tools|Database Maintenance|Export Crop Records"},
    {HelpFinder, "&Help|&Help Topics"},
    {0, "&Help"},
    {AppAbout, "&Help|&About TROV..."},
};

// The entries of the parts, one after the other.
template <std::size_t... N>
constexpr auto joined(const std::array<MenuEntry, N>&... parts) {
    // The length is the sum of the parts' lengths, worked out by the compiler: 15+6+7+4+26+6+6
    // gives 70 entries for the hillslope menu. The copies below fill every slot, so no blank entry
    // with a null path is added.
    std::array<MenuEntry, (N + ...)> all{};
    // The next free slot. The comma fold runs left to right and moves it on after each copy, so
    // the 15 entries of kHillslopeFile fill slots 0 to 14 and kPrintAndExit starts at 15.
    std::size_t at = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return all;
}

// The pieces the documents' menus share.
constexpr std::array<MenuEntry, 6> kPrintAndExit = {{
    {FilePrint, "&File|&Print...\tCtrl+P"},
    {FilePrintPreview, "&File|Print Pre&view"},
    {0, "&File"},
    {FileMru1, "&File|Recent File"},
    {0, "&File"},
    {AppExit, "&File|E&xit"},
}};

// In the watershed menu kWatershedViewOptionsAndTools goes on with &View straight after these, so
// the two parts have to stay neighbours for the View entries to stay together.
constexpr std::array<MenuEntry, 4> kViewMenu = {{
    {ViewToolbar, "&View|&Toolbar"},
    {ViewStatusBar, "&View|&Status Bar"},
    {0, "&View"},
    {Preferences, "&View|&Preferences"},
}};

// The length in the type must match the list: too small does not compile, while too large leaves
// trailing entries with id 0 and a null path.
constexpr std::array<MenuEntry, 6> kWindowMenu = {{
    {WindowCascade, "&Window|&Cascade"},
    {WindowTile, "&Window|&Tile"},
    {WindowNext, "&Window|Ne&xt Window\tCtrl+F6"},
    {WindowPrevious, "&Window|Pre&vious Window\tCtrl+Shift+F6"},
    {0, "&Window"},
    {WindowList, "&Window|Windows"},
}};

// Ends in a separator because kPrintAndExit follows it in the joined menu; without it the Export
// and Print entries would run together. kWatershedFile ends the same way.
constexpr std::array<MenuEntry, 15> kHillslopeFile = {{
    {FileNew, "&File|&New\tCtrl+N"},
    {FileOpen, "&File|&Open...\tCtrl+O"},
    {FileSave, "&File|&Save\tCtrl+S"},
    {FileSaveAs, "&File|Save &As..."},
    {0, "&File"},
    {OpenProjectSet, "&File|Open Project Set"},
    {NewProjectSet, "&File|New Project Set"},
    {0, "&File"},
    {OpenWatershed, "&File|Open Watershed"},
    {NewWatershed, "&File|New Watershed"},
    {0, "&File"},
    {ImportProjectHillslope, "&File|Import|Project"},
    {ImportDataZip, "&File|Import|Data Zip File"},
    {ExportHillslope, "&File|Export|Hillslope Project"},
    {0, "&File"},
}};

// DeleteSection and ImportInput are on the main toolbar too, and commandCaption gives them the
// captions written here.
constexpr std::array<MenuEntry, 7> kHillslopeEdit = {{
    {EditCut, "&Edit|Cu&t\tCtrl+X"},
    {EditCopy, "&Edit|&Copy\tCtrl+C"},
    {EditPaste, "&Edit|&Paste\tCtrl+V"},
    {DeleteSection, "&Edit|&Delete"},
    {ImportInput, "&Edit|&Import"},
    {0, "&Edit"},
    {CopyResults, "&Edit|Copy Results"},
}};

constexpr std::array<MenuEntry, 26> kHillslopeOptionAndTools = {{
    {OptionMetric, "&Option|Use Metric Units"},
    {InputSelections, "&Option|Input Selections"},
    {0, "&Option"},
    {Run, "&Option|Run"},
    {0, "&Option"},
    {WinterProcesses, "&Option|Winter Processes"},
    {AlternateSeepage, "&Option|Alternate Hourly Seepage"},
    {TaskSelector, "&Tools|Show Task Selector"},
    {0, "&Tools"},
    {AddClimateLocation, "&Tools|Add Climate Location"},
    {ClimateParEditor, "&Tools|Climate PAR Editor"},
    {TextToGds, "&Tools|Text to GDS Convertor"},
    {BreakpointCheck, "&Tools|Breakpoint Climate File Check"},
    {ClimateBuilder, "&Tools|Climate file builder"},
    {0, "&Tools"},
    {CoverCalibration, "&Tools|Cover Calibration"},
    {ReturnPeriods, "&Tools|Return Period Analysis"},
    {0, "&Tools"},
    {SoilArchiveProgram, "&Tools|Soil Archive Program"},
    {ImportSoilDatabase, "&Tools|Import Soil Data (GLEBA 2002 QEST)"},
    {0, "&Tools"},
    {DatabaseMaintenance, "&Tools|Database Maintenance|Rename/Delete/Edit Entries"},
    {ExportCropRecords, "&Tools|Database Maintenance|Export Crop Records"},
    {ExportOperationsRecords, "&Tools|Database Maintenance|Export Operations Records"},
    {0, "&Tools"},
    {ExternalPrograms, "&Tools|External Programs|Water Balance"},
}};

constexpr std::array<MenuEntry, 6> kHillslopeHelp = {{
    {HelpFinder, "&Help|&Help Topics"},
    {OnlineInterfaces, "&Help|&Trov Online Interfaces"},
    {HomePage, "&Help|TROV Home Page"},
    {CheckForUpdates, "&Help|Check for Updates"},
    {0, "&Help"},
    {AppAbout, "&Help|&About TROV..."},
}};

// Parts that share a menu title must stand in the order their entries are to appear:
// kHillslopeFile before kPrintAndExit keeps Exit at the end of File.
constexpr auto kHillslopeMenu = joined(kHillslopeFile, kPrintAndExit, kHillslopeEdit, kViewMenu,
                                       kHillslopeOptionAndTools, kWindowMenu, kHillslopeHelp);

// Save As and the project commands are taken from watershed_cmd, not from the cmd names
// kHillslopeFile uses, so an equal caption in the two menus need not mean the same command.
constexpr std::array<MenuEntry, 11> kWatershedFile = {{
    {FileNew, "&File|&New\tCtrl+N"},
    {FileOpen, "&File|&Open...\tCtrl+O"},
    {FileSave, "&File|&Save\tCtrl+S"},
    {watershed_cmd::SaveAs, "&File|Save &As..."},
    {0, "&File"},
    {watershed_cmd::OpenWatershedProject, "&File|Open Watershed Project"},
    {watershed_cmd::NewWatershedProject, "&File|New Watershed Project"},
    {0, "&File"},
    {ImportProjectWatershed, "&File|Import|Project"},
    {watershed_cmd::ExportWatershed, "&File|Export|Watershed Project"},
    {0, "&File"},
}};

// An array of one entry rather than a bare MenuEntry, because joined deduces its lengths from
// std::array arguments.
constexpr std::array<MenuEntry, 1> kWatershedEdit = {{
    {element_cmd::Undo, "&Edit|&Undo\tCtrl+Z"},
}};

// Show Channel Dir and Show Hillslope Dir are listed under both &View and &Options with the same
// ids. commandCaption stops at the first match, so a caption changed in one place must be changed
// in the other.
constexpr std::array<MenuEntry, 54> kWatershedViewOptionsAndTools = {{
    {watershed_cmd::WatershedStructure, "&View|Watershed Structure"},
    {0, "&View"},
    {watershed_cmd::ShowChannelDirection, "&View|Show Channel Dir"},
    {watershed_cmd::ShowHillslopeDirection, "&View|Show Hillslope Dir"},
    {watershed_cmd::Grid1m, "&View|Grids|1 meter"},
    {watershed_cmd::Grid10m, "&View|Grids|10 meter"},
    {watershed_cmd::Grid25m, "&View|Grids|25 meter"},
    {watershed_cmd::GridRemove, "&View|Grids|Remove"},
    {watershed_cmd::ShowGrid, "&View|Grids|Show Grid"},
    {ZoomIn, "&Options|Zoom In"},
    {ZoomOut, "&Options|Zoom Out"},
    {0, "&Options"},
    {watershed_cmd::ElementNames, "&Options|Element Names"},
    {watershed_cmd::ElementIds, "&Options|Element IDs"},
    {watershed_cmd::HillslopeAreas, "&Options|Hillslope Areas"},
    {watershed_cmd::LegendData, "&Options|Legend Data"},
    {0, "&Options"},
    {watershed_cmd::ShowChannelDirection, "&Options|Show Channel Dir"},
    {watershed_cmd::ShowHillslopeDirection, "&Options|Show Hillslope Dir"},
    {watershed_cmd::ViewRectangles, "&Options|Hillslope Views|As Rectangles"},
    {watershed_cmd::ViewPolygons, "&Options|Hillslope Views|As Polygons"},
    {watershed_cmd::ViewPoints, "&Options|Hillslope Views|As Points"},
    {0, "&Options"},
    {ManagementLayer, "&Options|Management Layer"},
    {SoilLayer, "&Options|Soil Layer"},
    {Shading, "&Options|Erosion Output Layer"},
    {SoilLoss, "&Options|Result Legend|Soil Loss"},
    {SedimentYield, "&Options|Result Legend|Sediment"},
    {Runoff, "&Options|Result Legend|Runoff"},
    {0, "&Options"},
    {OptionMetric, "&Options|Use Metric Units"},
    {0, "&Options"},
    {LayoutView, "&Options|Layout View"},
    {RunWatershed, "&Tools|Run TROV (Total Watershed)"},
    {watershed_cmd::RunChannelsOnly, "&Tools|Run TROV (Channels Only)"},
    {RunOptions, "&Tools|TROV Run Options"},
    {TextOutput, "&Tools|TROV Text Output"},
    {0, "&Tools"},
    {Measure, "&Tools|Measure Distances"},
    {map_menu::ScaleMap, "&Tools|Scale Map"},
    {element_cmd::SetDirection, "&Tools|Set Direction"},
    {0, "&Tools"},
    {watershed_cmd::TaskSelector, "&Tools|Show Task Selector"},
    {ReturnPeriods, "&Tools|Return Period Analysis"},
    {watershed_cmd::UseImage, "&Tools|Change Background|Use Image"},
    {watershed_cmd::BackgroundColour, "&Tools|Change Background|Color"},
    {element_cmd::ImportImage, "&Tools|Change Background|Import Image"},
    {0, "&Tools"},
    {SoilArchiveProgram, "&Tools|Soil Archive Program"},
    {HillslopeWizard, "&Tools|Hillslope Model Wizard"},
    {0, "&Tools"},
    {DatabaseMaintenance, "&Tools|Database Maintenance|Rename/Delete/Edit Entries"},
    {0, "&Tools"},
    {ExternalPrograms, "&Tools|External Programs|Water Balance"},
}};

constexpr std::array<MenuEntry, 4> kWatershedHelp = {{
    {HelpFinder, "&Help|&Help Topics"},
    {watershed_cmd::DownloadData, "&Help|Download TROV Data"},
    {0, "&Help"},
    {AppAbout, "&Help|&About TROV..."},
}};

constexpr auto kWatershedMenu = joined(kWatershedFile, kPrintAndExit, kWatershedEdit, kViewMenu,
                                       kWatershedViewOptionsAndTools, kWindowMenu, kWatershedHelp);

// ViewEditInput is in none of the menus, so its text comes from kTips.
constexpr int kMainToolbar[] = {FileNew,       FileOpen,     FileSave,       0,          EditCut,      EditCopy,
                               EditPaste,     0,            DeleteSection,  ImportInput, ViewEditInput, OptionMetric,
                               Preferences,   InputSelections, 0,           FilePrint,  HelpFinder};

// PolygonMode, NoLayers and ChangeClimate are the buttons here that no menu lists; their texts
// come from kTips.
constexpr int kWatershedToolbar[] = {LayoutView, ZoomIn,    ZoomOut,       Measure, watershed_cmd::ShowGrid, 0, PolygonMode,
                               ManagementLayer, SoilLayer, NoLayers, 0,       Shading,    SoilLoss,
                               SedimentYield, Runoff, 0,             TextOutput, RunOptions, RunWatershed,
                               watershed_cmd::ChangeClimate};

// Pairs a command id with its text. Where a menu lists the command as well, as with Measure,
// commandCaption takes the menu's text, and the one here is reached only through commandTip.
struct Tip {
    int id;
    const char* text;
};

// The names of the watershed window's commands (the toolbar's own names for those no menu lists).
constexpr Tip kTips[] = {
    {ViewEditInput, "View or edit an input"},
    {Measure, "Measure Distances"},
    {PolygonMode, "Polygon mode"},
    {ManagementLayer, "Management Layer"},
    {SoilLayer, "Soil Layer"},
    {NoLayers, "Clear Layers"},
    {Shading, "Erosion Output Layer"},
    {SoilLoss, "Soil Loss"},
    {SedimentYield, "Sediment"},
    {Runoff, "Runoff"},
    {TextOutput, "TROV Text Output"},
    {watershed_cmd::ChangeClimate, "Change Climate"},
};

}  // namespace

// The tables have static storage, so a returned span stays valid for the whole run and callers
// need not copy it.
std::span<const MenuEntry> menuResource(int resource) {
    switch (resource) {
        case res::MainFrame: return kMainFrameMenu;
        case res::HillslopeDocument: return kHillslopeMenu;
        case res::WatershedDocument: return kWatershedMenu;
        default: return {};
    }
}

// res::HillslopeDocument has a menu but no toolbar of its own, so it gets the empty span here.
std::span<const int> toolbarResource(int resource) {
    switch (resource) {
        case res::MainFrame: return kMainToolbar;
        case res::WatershedDocument: return kWatershedToolbar;
        default: return {};
    }
}

const char* commandTip(int id) {
    for (const Tip& t : kTips)
        if (t.id == id) return t.text;
    // An empty text rather than null, since commandCaption builds a std::string from the result.
    return "";
}

std::string commandCaption(int id) {
    // The first match wins: a command with different captions in two menus would get the hillslope
    // window's, then the watershed window's.
    for (int resource : {res::HillslopeDocument, res::WatershedDocument, res::MainFrame})
        for (const MenuEntry& e : menuResource(resource))
            if (e.id == id) {
                const std::string_view path(e.path);
                // Keeps what follows the last bar: in "&File|Import|Project" that bar is at 12, so
                // the text from 13 on, "Project", is returned. With no bar rfind gives npos, and
                // npos + 1 wraps to 0, which keeps the whole path; id 0 therefore yields "&File",
                // from the first separator.
                return std::string(path.substr(path.rfind('|') + 1));
            }
    return commandTip(id);
}
