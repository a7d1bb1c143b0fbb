#include "desktop/hillslope/window/CHollinDoc.h"

#include <QApplication>
#include <QGuiApplication>

#include <utility>

#include "desktop/common/CommandIds.h"
#include "desktop/common/ProjectZipExport.h"
#include "desktop/common/WriteFailureReason.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/MessageBoxReporter.h"

CHollinDoc::CHollinDoc() = default;

// A watershed hillslope may still hold the project.
CHollinDoc::~CHollinDoc() { releaseProject(); }

void CHollinDoc::setProject(std::unique_ptr<project> hillslope) { project_ = std::move(hillslope); }

void CHollinDoc::releaseProject() {
    if (!project_) return;
    if (project_->releaseReference() <= 0)
        project_.reset();
    else
        (void)project_.release();  // its other holder deletes it
}

// Told only once the window goes for certain: a close that a later window's Cancel
// stops leaves this one whole and linked, its project and its edits.
void CHollinDoc::onCloseDocument() {
    if (!watershedClosed_ || !project_) return;
    const WatershedClosed closed = std::exchange(watershedClosed_, nullptr);
    closed(*project_, isModified() ? WatershedNotice::ClosedDiscarded : WatershedNotice::Closed);
}

bool CHollinDoc::SaveModified() {
    if (!isModified()) return Document::saveModified();
    const std::string path = project_ ? project_->filePath() : pathName();
    const auto answer = trov::qt::askYesNoCancel(QString::fromStdString(trov::strprintf("Project: %s", path.c_str())),
                                                 QStringLiteral("Save changes to TROV project?"));
    if (answer == trov::qt::Answer::Cancel) return false;
    if (answer == trov::qt::Answer::Yes && project_) {
        // A window made from the template has no file of its own: Yes asks for a name.
        if (pathName().empty()) {
            auto* view = dynamic_cast<CHollinView*>(firstView());
            return view && view->chooseAndSaveAs();
        }
        if (trov::isReadOnlyFile(path)) {
            trov::showErrorBox("Warning",
                               "Current prj file is read-only from TROV distribution.\n"
                               "Use Save-As menu item to save to a new file.");
            return false;
        }
        // A project that could not be written stays open and modified, so nothing is lost.
        if (!saveProject(path)) return false;
    }
    // No keeps the mark: the edits are still there should the window stay open.
    return true;
}

bool CHollinDoc::saveProject(const std::string& path) {
    if (!project_) return false;
    if (!project_->saveAs(path)) {
        trov::showErrorBox(trov::strprintf("Project: %s", path.c_str()), saveFailedText(path, project_->saveFailure()));
        return false;
    }
    setModifiedFlag(false);
    if (watershedClosed_) watershedClosed_(*project_, WatershedNotice::Saved);
    return true;
}

void CHollinDoc::OnExportProject() {
    if (isModified()) {
        trov::showInfoBox("Export Not Started",
                          "Project has not yet been saved.\nFirst save the project then try the export again.");
        return;
    }
    if (!project_) return;
    exportProjectZip(project_->filePath(), project_->archivePath(), "Hillslope",
                     [this](bool withClimate) { return project_->exportZip(withClimate); });
}

bool CHollinDoc::onCommand(int id) {
    if (id != cmd::ExportHillslope) return false;
    OnExportProject();
    return true;
}

std::optional<bool> CHollinDoc::commandEnabled(int id) const {
    if (id == cmd::ExportHillslope) return project_ != nullptr;
    return std::nullopt;
}
