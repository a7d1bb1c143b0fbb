/*
 * Lists the rotation files of the managements folder and describes the chosen one from its
 * contents.
 */
#include "desktop/hillslope/wizard/CProjWizManDlg.h"

#include "engine/config/session/Directories.h"
#include "engine/inputs/Rotation.h"
#include "platform/core/Files.h"

CProjWizManDlg::CProjWizManDlg(QWidget* parent)
    : ProjectWizardFilePage({kDialog, "Management Selection - step 3 of 5",
                             "Please select a management type.\n\nThe managment type represents the management "
                             "characteristics of the hillslope in the model.",
                             0, "Management Selection:", ManagementList, DescriptionText},
                            parent) {
    fillList(gDirectories.getManagementsDir(), "*.rot");
}

std::string CProjWizManDlg::describe(const std::string& file) {
    const rotation r(trov::joinPath(gDirectories.getManagementsDir(), file));
    // A side effect of describing: rotationYears() gives the value of the rotation described last,
    // so the year changes only when this runs again.
    years_ = r.getLastEventYear();
    return listName(file) + "\n\n" + r.getName();
}
