/*
 * Runs a modal save dialog that opens on the current name inside the required folder, then turns
 * the accepted path into a name under that folder with the request's extension; a cancelled dialog
 * gives nothing.
 */
#include "desktop/hillslope/wizard/ProjectWizardSaveName.h"

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/hillslope/wizard/ProjectWizardFiles.h"
#include "platform/core/Files.h"

namespace project_wizard {

std::optional<std::string> chooseSaveName(const SaveNameRequest& r, QWidget* parent) {
    CSaveCheckFileDlg dialog(false, r.defaultExt, trov::joinPath(r.folder, r.currentName), r.filter, parent);
    dialog.setWindowTitle(QString::fromStdString(r.title));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setRequiredFolder(r.folder);
    if (dialog.doModal() != QDialog::Accepted) return std::nullopt;
    return nameUnder(r.folder, dialog.getPathName(), r.extension);
}

}  // namespace project_wizard
