// The OPSBANK management editor's saves: Save to the management's own file
// (closing with OK), Save As under a new name (staying open), and the
// rotation-file save that is not there yet.

#include <QComboBox>
#include <QLineEdit>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/management/opsbank/CRotable3.h"
#include "desktop/management/opsbank/OpsbankManagementSave.h"
#include "engine/inputs/OpsbankRotation.h"
#include "platform/core/Reporter.h"

OpsbankEditorValues CRotable3::editorValues() const {
    return {contouring_->currentText().toStdString(), description_->text().toStdString(),
            contourYears_->text().toStdString()};
}

bool CRotable3::saveManagement(const std::string& path) {
    takeGrid();
    return opsbank_save::saveManagement(*management_, table_, editorValues(), path);
}

void CRotable3::OnSave() {
    if (saveManagement(management_->getPath())) done(QDialog::Accepted);
}

void CRotable3::OnSaveAs() {
    CSaveCheckFileDlg dialog(false, "mgt", path_,
                             "TROV OPSBANK Management Files (*.mgt)|*.mgt|All Files (*.*)|*.*||", this);
    dialog.setWindowTitle(QStringLiteral("Save a OPSBANK Management File"));
    if (dialog.doModal() != QDialog::Accepted) return;
    if (saveManagement(dialog.getPathName())) updateTitle();
}

void CRotable3::OnSaveAsRotationFile() { trov::showErrorBox("save as rotation file", "TBD save as rotation file"); }
