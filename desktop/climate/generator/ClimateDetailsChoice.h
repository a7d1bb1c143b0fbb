#pragma once
// The climate command of the hillslope and watershed views: which dialog a
// climate file opens, and the road of a file that neither PLUVEX nor the
// desktop made (CBreakCliCheck, then the text viewer or BreakClimate).

#include <optional>
#include <string>

class climate;
class QWidget;

enum class ClimateDetailsDialog {
    WebService,     // the file carries the climate web service's source note: CliWebServDlg
    ClimateDialog,  // PLUVEX or the desktop made it: CClidlg
    BreakpointCheck,  // anything else: CBreakCliCheck
};

// A project without a climate header opens the climate dialog.
ClimateDetailsDialog chooseClimateDetailsDialog(const climate* header);

// Asks with CBreakCliCheck. Continue with the text choice opens the file in the
// text viewer; the generator choice opens BreakClimate. The new climate file
// when BreakClimate ended with OK, else nothing.
std::optional<std::string> editOtherClimateFile(const climate* header, const std::string& climateFilePath,
                                                QWidget* parent);

// Opens the dialog chooseClimateDetailsDialog names for the file (CClidlg with
// its console shown or not, in metric or English units). The climate file the
// user took, else nothing (also when it hands back the project's own file unchanged).
std::optional<std::string> editClimateDetails(const climate* header, const std::string& climateFilePath,
                                              bool showConsole, bool metric, QWidget* parent);
