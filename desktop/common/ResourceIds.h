#pragma once
// Resource numbers of the desktop: the document templates with the menus and
// toolbars that share their numbers, and the dialogs. A window or control
// carries its number in its object name ("dialog217", "control1604"), by which
// tests and the help find it.

#include <QString>

#include "platform/qt/HelpTopics.h"

namespace res {

// Document templates. A template's menu has its number; the watershed DEM
// window shows the watershed menu.
inline constexpr int MainFrame = 128;  // the frame's own menu and main toolbar, no document open
inline constexpr int HillslopeDocument = 129;
inline constexpr int WatershedDocument = 131;  // also the watershed toolbar
inline constexpr int WatershedDemDocument = 140;

// Dialogs.
inline constexpr int AboutDialog = 100;
inline constexpr int StartScreenDialog = 217;
inline constexpr int ExtensionDialog = 348;
inline constexpr int WinterProcessesDialog = 402;
// The climate wizard's pages (a page's id in the wizard is its number) and the GDS information dialog.
inline constexpr int ClimateLocationPage = 358;
inline constexpr int ClimateParameterPage = 361;
inline constexpr int WeatherImportPage = 363;
inline constexpr int ClimateDailyPage = 370;
inline constexpr int ActualDataPage = 384;
inline constexpr int ClimateBuildPage = 385;
inline constexpr int EquivalentStationPage = 388;
inline constexpr int GdsInformationDialog = 401;
inline constexpr int DatabaseMaintenanceDialog = 281;
inline constexpr int BestChoiceDialog = 393;  // "Stations Found" of the equivalent station page
inline constexpr int RunOptionsDialog = 133;
inline constexpr int OutputListDialog = 179;
inline constexpr int ProjectSetDialog = 182;
inline constexpr int WatershedOptionsDialog = 232;
inline constexpr int SoilEditorDialog = 143;
inline constexpr int SoilLossDialog = 173;
inline constexpr int ReturnPeriodDialog = 345;
// The pages of the "User Preferences" sheet.
inline constexpr int PreferencesViewPage = 208;
inline constexpr int PreferencesProjectsPage = 209;
inline constexpr int PreferencesProfilesPage = 210;
inline constexpr int PreferencesGraphicsPage = 211;
inline constexpr int PreferencesWatershedPage = 276;

inline bool isWatershedTemplate(int resource) {
    return resource == WatershedDocument || resource == WatershedDemDocument;
}

// The menu shown while a window of the template is active (0: none active).
inline int menuForTemplate(int resource) {
    if (resource == HillslopeDocument) return HillslopeDocument;
    return isWatershedTemplate(resource) ? WatershedDocument : MainFrame;
}

inline QString dialogName(int dialog) { return QStringLiteral("dialog%1").arg(dialog); }
inline QString controlName(int control) { return QStringLiteral("control%1").arg(control); }

// A dialog's help topic.
inline constexpr int dialogHelpTopic(int dialog) { return trov::qt::kDialogHelpBase + dialog; }

}  // namespace res
