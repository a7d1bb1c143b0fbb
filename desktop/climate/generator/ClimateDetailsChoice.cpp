/*
 * Picks the dialog that suits the origin of a project's climate file, runs it and returns the path
 * of the file to use. The origin is judged from the header alone. nullopt means that the caller
 * has nothing new to take, whether the user cancelled, only viewed the file or ended with an
 * unchanged one.
 */
#include "desktop/climate/generator/ClimateDetailsChoice.h"

#include <QString>

#include "desktop/climate/breakpoint/BreakClimate.h"
#include "desktop/climate/breakpoint/CBreakCliCheck.h"
#include "desktop/climate/generator/CClidlg.h"
#include "desktop/climate/web/CliWebServDlg.h"
#include "engine/inputs/Climate.h"
#include "platform/core/Files.h"
#include "platform/qt/DesktopOpener.h"

// The order of the tests matters: a missing header is settled before anything is read from it, and
// a source note decides for the web service whatever the later tests would say. What remains for
// the breakpoint check is a generated file that was not made by the desktop.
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
    // Viewing counts as no edit: the file is opened in the desktop's own program and the caller
    // gets nothing to take.
    if (check.viewAsText()) {
        trov::qt::openFileWithDesktop(QString::fromStdString(climateFilePath));
        return std::nullopt;
    }
    BreakClimate generator(header, climateFilePath, parent);
    if (generator.exec() != QDialog::Accepted) return std::nullopt;
    return generator.resultPath();
}

namespace {

std::optional<std::string> openClimateDetails(const climate* header, const std::string& climateFilePath,
                                              bool showConsole, bool metric, QWidget* parent) {
    switch (chooseClimateDetailsDialog(header)) {
        case ClimateDetailsDialog::WebService: {
            // A file the climate web service made is remade there.
            CliWebServDlg dialog(header, climateFilePath, parent);
            if (dialog.exec() == QDialog::Accepted) return dialog.filePath().string();
            return std::nullopt;
        }
        case ClimateDetailsDialog::ClimateDialog: {
            CClidlg dialog(header, climateFilePath, showConsole, parent, metric);
            if (dialog.exec() == QDialog::Accepted) return dialog.climateFilePath();
            return std::nullopt;
        }
        case ClimateDetailsDialog::BreakpointCheck: return editOtherClimateFile(header, climateFilePath, parent);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> editClimateDetails(const climate* header, const std::string& climateFilePath,
                                              bool showConsole, bool metric, QWidget* parent) {
    // Read before the dialog opens, because a dialog may write to this same path and the path
    // alone would not show it. The same path with new contents is returned as a change; the same
    // path with equal contents is not. A file unreadable both times also compares as equal.
    const std::optional<std::string> before = trov::readWholeFile(climateFilePath);
    std::optional<std::string> taken = openClimateDetails(header, climateFilePath, showConsole, metric, parent);
    // A new file declined hands back the project's own, as it was: nothing to take, nothing to mark.
    if (taken && *taken == climateFilePath && trov::readWholeFile(climateFilePath) == before) return std::nullopt;
    return taken;
}
