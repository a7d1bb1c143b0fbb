/*
 * Fills the base page's list with the *.sol files of the soils folder and describes the chosen one
 * from its contents.
 */
#include "desktop/hillslope/wizard/CProjWizSolDlg.h"

#include "engine/config/session/Directories.h"
#include "engine/inputs/Soil.h"
#include "platform/core/Files.h"

CProjWizSolDlg::CProjWizSolDlg(QWidget* parent)
    : ProjectWizardFilePage({kDialog, "Soil Selection - step 4 of 5",
                             "Please select a soil type.\n\nThe soil type selected contains the soil parameters used "
                             "in the TROV simulation.",
                             IntroText, "Soil Selection :", SoilList, DescriptionText},
                            parent) {
    // Called here and not in the base constructor, because it ends in describe, which is pure
    // virtual until this class is under construction.
    fillList(gDirectories.soilsDir(), "*.sol");
}

std::string CProjWizSolDlg::describe(const std::string& file) {
    // Parses the soil file on each choice; a missing description gives an empty comment.
    const soil s(trov::joinPath(gDirectories.soilsDir(), file));
    return listName(file) + "\n\n" + s.getName() + " (" + s.getTexture() + ")\n\nComment:\n" +
           s.getDescription().value_or(std::string());
}
