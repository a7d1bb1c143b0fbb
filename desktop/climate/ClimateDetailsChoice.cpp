/*
 * Chooses the dialog that shows a climate file's details and carries out the change of a file of
 * other origin. The choice rests on the header alone, and a source note outranks the other marks.
 * editOtherClimateFile then asks the user and either opens the file on the desktop or runs the
 * generator dialog.
 */
#include "desktop/climate/ClimateDetailsChoice.h"

#include <QString>

#include "desktop/climate/BreakClimate.h"
#include "desktop/climate/CBreakCliCheck.h"
#include "engine/inputs/Climate.h"
#include "platform/qt/DesktopOpener.h"

ClimateDetailsDialog chooseClimateDetailsDialog(const climate* header) {
    if (!header) return ClimateDetailsDialog::ClimateDialog;
    if (header->hasSourceNote()) return ClimateDetailsDialog::WebService;
    // isGenerated(): the header names neither PLUVEX nor the desktop (also for a file that cannot be read).
    if (!header->isGenerated() || header->isDesktopMade()) return ClimateDetailsDialog::ClimateDialog;
    return ClimateDetailsDialog::BreakpointCheck;
}

std::optional<std::string> editOtherClimateFile(const climate* header, const std::string& climateFilePath,
                                                QWidget* parent) {
    CBreakCliCheck check(parent);
    if (check.exec() != QDialog::Accepted) return std::nullopt;
    if (check.viewAsText()) {
        // The editing goes on outside the program, so there is no new path to return.
        trov::qt::openFileWithDesktop(QString::fromStdString(climateFilePath));
        return std::nullopt;
    }
    BreakClimate generator(header, climateFilePath, parent);
    if (generator.exec() != QDialog::Accepted) return std::nullopt;
    return generator.resultPath();
}
