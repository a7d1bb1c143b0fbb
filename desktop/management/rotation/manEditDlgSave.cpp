// The rotation editor's saves: Save to the rotation's own file, Save As under
// another name in the managements folder, and the selected rows alone as a new
// rotation file. Every save first checks the grid; files are written from a
// copy of the rotation and the caller's rotation takes the rows only after its
// file was written, so Cancel after a failed or declined save leaves it as it was.

#include <QLineEdit>

#include <filesystem>

#include "desktop/common/CSaveCheckFileDlg.h"
#include "desktop/common/WriteFailureReason.h"
#include "desktop/management/rotation/RotationSaving.h"
#include "desktop/management/rotation/manEditDlg.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Rotation.h"
#include "engine/projects/hillslope/ProfileBreak.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace {

using rotation_saving::Outcome;

constexpr const char* kTimetableErrors = "There are errors in the management timetable. File not saved";
constexpr const char* kRotationFilter = "TROV Rotations (*.rot)|*.rot|All Files (*.*)|*.*||";
constexpr const char* kSaveTitle = "Save a TROV management rotation";
constexpr const char* kUpdateAll = "Update all management sections?";

std::string usesCaption(int uses) { return trov::strprintf("This rotation is used %d times in this project", uses); }

void showWriteFailure(const std::string& path, const std::string& why) {
    trov::showErrorBox("Error", why.empty() ? saveFailedText(path) : saveFailedText(path) + "\n" + why);
}

// True when written; otherwise the box of the failed write.
bool written(const rotation_saving::Result& result, const std::string& path) {
    if (result.outcome == Outcome::Written) return true;
    showWriteFailure(path, result.message);
    return false;
}

// True when written; otherwise the box of what went wrong.
bool reported(const rotation_saving::Result& result, const char* invalidCaption, const std::string& path) {
    if (result.outcome != Outcome::Invalid) return written(result, path);
    trov::showErrorBox(invalidCaption, result.message);
    return false;
}

}  // namespace

RotationEditorValues manEditDlg::editorValues() const {
    return {description_->text().toStdString(), drainageName_, rotationColor_};
}

// The checked copy goes to the rotation's own file; the rotation takes the rows
// once it was written.
bool manEditDlg::writeEditorRotation(rotation& checked) {
    const RotationEditorValues values = editorValues();
    if (!written(rotation_saving::writeChecked(checked, values, rotation_->getPath()), rotation_->getPath())) return false;
    rotation_saving::commit(*rotation_, checked, values);
    return true;
}

void manEditDlg::finishSave() {
    if (section_) {
        section_->setName(description_->text().toStdString());
        section_->setFile(rotation_->getPath());
    }
    done(QDialog::Accepted);
}

void manEditDlg::OnSave() {
    if (trov::isReadOnlyFile(rotation_->getPath())) {
        trov::showErrorBox("Warning",
                           "Current management file is read-only from TROV distribution.\nUse Save-As button to save "
                           "to a new file or Cancel to exit.");
        return;
    }
    if (refusesNewerOperations() || !checkGridDates()) return;
    const bool changed =
        rotation_saving::isChanged(*rotation_, editorValues(), table_.rowCount(), table_.loadedRowCount());
    std::string message;
    const std::unique_ptr<rotation> checked = rotation_saving::checkedCopy(*rotation_, table_.used(), message);
    if (!checked) {
        trov::showInfoBox("Management schedule not saved.", message);
        return;
    }
    const int uses = project_ ? project_->countManagementUses(*rotation_) : 0;
    if (uses >= 2 && changed) {
        if (!trov::askYesNo(usesCaption(uses), kUpdateAll)) {
            OnSaveAs();
            return;
        }
        if (!writeEditorRotation(*checked)) return;
        project_->reloadManagementEverywhere(*rotation_);
        finishSave();
        return;
    }
    if (writeEditorRotation(*checked)) finishSave();
}

// The file is written in the configured version: 98.4 cannot carry the newer
// operations, whatever version the rotation was read in, so Save and Save As
// both refuse rather than write a file that lost them.
bool manEditDlg::refusesNewerOperations() const {
    if (!rotation_->writesVersion984() || !hasNewerOperations()) return false;
    trov::showErrorBox("",
                       "The management operations starting with + are not supported in version 98.4\n\nEither "
                       "delete those newer operations or update the management version under "
                       "View|Preferences|Projects");
    return true;
}

void manEditDlg::OnSaveAs() {
    while (saveAsOnce()) {
    }
}

// One round of Save As; true when it starts again (the user declined to update
// the other sections that use the chosen file).
bool manEditDlg::saveAsOnce() {
    if (refusesNewerOperations()) return false;
    CSaveCheckFileDlg dialog(false, "rot", rotation_->getPath(), kRotationFilter, this);
    dialog.setWindowTitle(QString::fromLatin1(kSaveTitle));
    dialog.setRequiredFolder(gDirectories.getManagementsDir());
    if (!checkGridDates()) return false;
    if (dialog.doModal() != QDialog::Accepted) return false;
    const std::string path = dialog.getPathName();
    const RotationEditorValues values = editorValues();
    std::error_code ec;
    if (std::filesystem::exists(path, ec) && project_) {
        const rotation existing(path);
        const int uses = project_->countManagementUses(existing);
        if (uses >= 2) {
            std::string message;
            const std::unique_ptr<rotation> checked = rotation_saving::checkedCopy(*rotation_, table_.used(), message);
            if (!checked) {
                trov::showErrorBox(kTimetableErrors, message);
                return false;
            }
            if (!trov::askYesNo(usesCaption(uses), kUpdateAll)) return true;
            if (!written(rotation_saving::writeChecked(*checked, values, path), path)) return false;
            project_->reloadManagementEverywhere(existing);
            table_.markLoaded();
            return false;
        }
    }
    if (!reported(rotation_saving::writeCopy(*rotation_, table_.used(), values, path), kTimetableErrors, path))
        return false;
    table_.markLoaded();
    if (!section_ ||
        !trov::askYesNo("", "A new rotation file is created successfully.\nDo you want to use it in the current section?"))
        return false;
    // The rotation takes the new file as its own only when this write succeeds;
    // until then Save goes on writing the old one.
    std::string why;
    if (!rotation_saving::commit(*rotation_, table_.used(), values) ||
        !rotation_->write(path, 0, rotation::kMaxSavedEvents - 1, &why)) {
        showWriteFailure(path, why);
        return false;
    }
    updateTitle();
    section_->setFile(rotation_->getPath());
    done(QDialog::Accepted);
    return false;
}

void manEditDlg::OnSaveAsRotationFile() {
    rotationCopyBuffer().clear();
    const auto selection = selectedRows();
    if (!selection || !checkGridDates()) return;
    trov::qt::FileDialogOptions options;
    options.title = QString::fromLatin1(kSaveTitle);
    options.filter = QString::fromLatin1(kRotationFilter);
    options.defaultSuffix = QStringLiteral("rot");
    options.initialPath = QString::fromStdString(rotation_->getPath());
    options.parent = this;
    const std::optional<QString> chosen = trov::qt::chooseSaveFile(options);
    if (!chosen) return;
    // Grid rows a to b are rows a-1 to b-1; the initial conditions make no event.
    const int last = std::min(selection->second, table_.rowCount()) - 1;
    const auto events = rotation_saving::eventRange(table_.used(), selection->first - 1, last);
    const std::string path = chosen->toStdString();
    reported(rotation_saving::writeCopy(*rotation_, table_.used(), std::nullopt, path, events), kTimetableErrors, path);
}
