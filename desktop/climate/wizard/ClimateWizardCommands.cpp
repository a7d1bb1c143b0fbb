/*
 * Opens the climate wizard for three of its kinds. The add-location command runs it directly; the
 * other two differ in their dialog texts, start folder, kind and target field, which they hand to
 * runSheetOnFile. That function asks for the file, builds the sheet, stores the path in its state
 * and runs it until it closes.
 */
#include "desktop/climate/wizard/ClimateWizardCommands.h"

#include <string>

#include "desktop/climate/wizard/CClimWizard.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace {

// The texts are borrowed pointers, here to string literals; the folder is an owned string, filled
// from gDirectories at the time of the call.
struct FileChoice {
    const char* title;
    const char* filter;
    const char* suffix;
    std::string folder;
};

// The sheet of the kind on the file the user chooses, which goes into the field; nothing opens on Cancel.
void runSheetOnFile(const FileChoice& choice, const QString& caption, int kind, std::string ClimateWizardState::*field,
                    QWidget* parent) {
    trov::qt::FileDialogOptions options;
    options.title = QString::fromUtf8(choice.title);
    options.filter = QString::fromUtf8(choice.filter);
    options.defaultSuffix = QString::fromUtf8(choice.suffix);
    options.initialPath = QString::fromStdString(choice.folder);
    options.parent = parent;
    const auto chosen = trov::qt::chooseOpenFile(options);
    if (!chosen) return;
    CClimWizard sheet(caption, parent, kind);
    // The pointer to member lets one function fill either parFilePath or dailyDataPath. The pages
    // already exist at this point, so their constructors cannot see the path; it must be set
    // before exec shows them.
    sheet.state().*field = chosen->toStdString();
    sheet.exec();
}

}  // namespace

int runAddClimateLocation(QWidget* parent) {
    CClimWizard wizard(QStringLiteral("Add Climate Station"), parent, ClimateWizardState::AddLocation);
    // exec returns QDialog's result code: Accepted after Finish, Rejected after Cancel.
    return wizard.exec();
}

void runClimateParEditor(QWidget* parent) {
    runSheetOnFile({"Select a PLUVEX Parameter File:", "PLUVEX PAR Files(*.par)|*.par||", "par",
                    gDirectories.climateGeneratorDir()},
                   QStringLiteral("View/Edit a PLUVEX Parameter File"), ClimateWizardState::EditParameters,
                   &ClimateWizardState::parFilePath, parent);
}

void runTextToGds(QWidget* parent) {
    trov::showInfoBox("Text to GDS",
                      "Convert preciptation and temperature data into GDS format to search for similar US climate.\n");
    runSheetOnFile({"Select a Text File with Precip and Temps:", "Text Files(*.txt)|*.txt||", "txt",
                    gDirectories.climatesDir()},
                   QStringLiteral("Convert Text File to GDS Format File"), ClimateWizardState::TextToGds,
                   &ClimateWizardState::dailyDataPath, parent);
}
