/*
 * Checks a file name before a save or open dialog may close with it. A name confirmed by the user
 * reaches accept(), and one supplied by an installed chooser comes through doModal(); both go to
 * onFileNameOK(), which leaves the completed path in checkedPath_. Only a name that passes is
 * copied to pathName_, so a refused one never shows up in getPathName(). The chooser is shared by
 * all instances of the dialog.
 */
#include "desktop/common/CSaveCheckFileDlg.h"

#include "desktop/common/ReplaceQuestion.h"

#include <filesystem>

#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/qt/FileDialogs.h"

namespace {

namespace fs = std::filesystem;

// Holds the one chooser of the process, built empty on first use; empty means that doModal() shows
// the real dialog.
CSaveCheckFileDlg::Chooser& chooser() {
    static CSaveCheckFileDlg::Chooser c;
    return c;
}

}  // namespace

CSaveCheckFileDlg::CSaveCheckFileDlg(bool openFileDialog, const std::string& defaultExt,
                                     const std::string& initialFileName, const std::string& filter, QWidget* parent)
    : QFileDialog(parent), defaultExt_(defaultExt) {
    // Our own checks run before closing, so the dialog is Qt's and asks nothing itself.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(openFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    trov::qt::fitDetailColumns(*this);
    if (!filter.empty()) setNameFilters(trov::qt::qtFiltersFromWindows(QString::fromStdString(filter)));
    // The name is split because the folder and the file are set separately: "soils/clay.sol" opens
    // "soils" with "clay.sol" selected, while a bare "clay.sol" leaves the folder alone.
    if (!initialFileName.empty()) {
        const fs::path initial(trov::normalizeSeparators(initialFileName));
        if (initial.has_parent_path()) setDirectory(QString::fromStdString(initial.parent_path().string()));
        selectFile(QString::fromStdString(initial.filename().string()));
    }
}

CSaveCheckFileDlg::Chooser CSaveCheckFileDlg::setChooser(Chooser c) {
    // After the swap the parameter holds the former chooser, so a caller can put it back later.
    std::swap(chooser(), c);
    return c;
}

// With "sol" as default, "clay" becomes "clay.sol", but "clay.v2" already counts as having an
// extension and stays as it is.
std::string CSaveCheckFileDlg::withDefaultExtension(const std::string& path) const {
    if (defaultExt_.empty() || fs::path(path).has_extension()) return path;
    return path + "." + defaultExt_;
}

bool CSaveCheckFileDlg::onFileNameOK(const std::string& chosen) {
    // "sub/../../elsewhere" must not pass the folder rule.
    const std::string path = fs::path(trov::normalizeSeparators(chosen)).lexically_normal().string();
    if (!requiredFolder_.empty()) {
        std::string folder = trov::normalizeSeparators(requiredFolder_);
        // The closing slash makes the prefix end at a folder boundary: without it
        // "data/soils2/a.sol" would pass for a file under "data/soils".
        if (folder.back() != '/') folder += '/';
        if (!startsWithIgnoringCase(path, folder)) {
            trov::showErrorBox("Error", "Please select a file under " + requiredFolder_);
            return true;
        }
    }
    // The extension goes on before the replace check, so the question concerns the file that will
    // really be written.
    checkedPath_ = withDefaultExtension(path);
    // Negated because true from this method means "keep the dialog open".
    return !mayReplaceFile(checkedPath_, "Warning");
}

void CSaveCheckFileDlg::accept() {
    const QStringList files = selectedFiles();
    if (files.isEmpty() || onFileNameOK(files.front().toStdString())) return;
    pathName_ = checkedPath_;
    QFileDialog::accept();
}

int CSaveCheckFileDlg::doModal() {
    if (!chooser()) return exec();
    while (const auto answer = chooser()(*this)) {
        if (!onFileNameOK(*answer)) {
            pathName_ = checkedPath_;
            return QDialog::Accepted;
        }
    }
    return QDialog::Rejected;
}
