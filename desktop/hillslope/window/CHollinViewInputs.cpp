// The hillslope form's input handlers: slope and climate choice, the details
// buttons, the output buttons, comments, units and the side panel.

#include <QLabel>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "desktop/climate/generator/ClimateDetailsChoice.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/hillslope/grids/HillslopeGrids.h"
#include "desktop/hillslope/results/COutlistDlg.h"
#include "desktop/hillslope/results/CSoilLossDlg.h"
#include "desktop/hillslope/run/CRslpdlg.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "desktop/plotting/CGraphDlg1.h"
#include "desktop/plotting/GraphOutputHolder.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

// ---- result grids and form fields ----

void CHollinView::setupSummaryGrid() { grids_->setupSummaryGrid(); }
void CHollinView::setupSoilGrid() { grids_->setupSoilGrid(); }
void CHollinView::setupManagementGrid() { grids_->setupManagementGrid(); }
void CHollinView::setSummaryTitles() { grids_->setSummaryTitles(); }
void CHollinView::showResults() { grids_->showResults(); }
void CHollinView::clearRunValues() { grids_->clearRunValues(); }
void CHollinView::fillSoilNames() { grids_->fillSoilNames(); }
void CHollinView::fillManagementNames() { grids_->fillManagementNames(); }
void CHollinView::refreshSegmentLengths() { grids_->refreshSegmentLengths(); }

void CHollinView::fillSlopeCombo() {
    if (!regionInfo_) return;  // filled when the panel is made
    if (const project* p = getProject()) hillslope_grids::fillSlopeCombo(*slopeCombo_, *p);
}

void CHollinView::fillClimateCombo() {
    const project* p = getProject();
    if (!p || !regionInfo_) return;
    hillslope_grids::fillClimateCombo(*climateCombo_, *p);
    stateLabel_->setText(hillslope_tables::stateLabel(*p));
    stationLabel_->setText(hillslope_tables::stationLabel(*p));
}

void CHollinView::storeComments() {
    // Without the panel the comments are as read.
    if (!comments_) return;
    if (project* p = getProject()) p->setComments(hillslope_tables::commentLines(comments_->toPlainText()));
}

// ---- slope and climate ----

namespace {

// The data file of a combo's chosen entry, or nothing for a folder.
std::optional<std::string> chosenFile(CMultiSubCombo& combo, const std::string& folder) {
    if (!combo.onSelect()) return std::nullopt;
    const auto entry = combo.entry(combo.currentIndex());
    if (!entry || entry->isFolder) return std::nullopt;
    return trov::joinPath(folder, entry->fileName());
}

}  // namespace

void CHollinView::OnSlopeComboCloseUp() {
    project* p = getProject();
    if (!p) return;
    const auto path = chosenFile(*slopeCombo_, gDirectories.getSlopesDir());
    if (!path) return;
    if (!p->loadProfile(*path)) {
        trov::showErrorBox("Multiple OFE slope file", "Could not load slope file");
        fillSlopeCombo();
        return;
    }
    resetExaggeration();
    refreshSegmentLengths();
    inputsEdited();
}

void CHollinView::takeClimateFile(const std::string& path) {
    project* p = getProject();
    p->setClimateFile(path);
    setSummaryTitles();
    if (!regionInfo_) return;
    stateLabel_->setText(hillslope_tables::stateLabel(*p));
    stationLabel_->setText(hillslope_tables::stationLabel(*p));
}

void CHollinView::OnClimateComboCloseUp() {
    if (!getProject()) return;
    const auto path = chosenFile(*climateCombo_, gDirectories.climatesDir());
    if (!path) return;
    takeClimateFile(*path);
    inputsEdited();
}

// The details dialogs edit the files; the form then shows what they hold.
void CHollinView::OnClimateDetails() {
    project* p = getProject();
    if (!p) return;
    const std::string path = p->climateFile();
    const climate* header = p->getClimate();
    const std::optional<std::string> taken = editClimateDetails(header, path, showGeneratorWindow_, metric_, this);
    if (taken && !taken->empty()) {
        takeClimateFile(*taken);
        markModified();
        invalidate();
    }
    fillClimateCombo();
}


// ---- output buttons ----

void CHollinView::OnTextOutput() {
    const project* p = getProject();
    if (!p) return;
    COutlistDlg dialog(*p, this);
    dialog.DoModal();
}

void CHollinView::OnRunOptions() {
    if (openFailed_) return;
    project* p = getProject();
    if (!p) return;
    CRslpdlg dialog(*p, this);
    if (dialog.DoModal() != QDialog::Accepted) return;
    if (dialog.optionsChanged()) inputsEdited();
    setSummaryTitles();
}

void CHollinView::OnGraphicalOutput() {
    CGraphDlg1& dialog = graphHolder_->show();
    if (const project* p = getProject(); p && resultsValid_)
        dialog.addGraphicsFile(p->filePath(), p->graphFileName(true), p->wantsGraphOutput());
}

void CHollinView::OnSoilLossGraph() {
    if (openFailed_) return;
    project* p = getProject();
    if (!p) return;
    if (soilLossDlg_) {
        soilLossDlg_->show();
        soilLossDlg_->raise();
        soilLossDlg_->activateWindow();
        return;
    }
    soilLossDlg_ = new CSoilLossDlg({}, *p, metric_, this);
    // The window tells its end; it goes and a later press makes a new one.
    soilLossDlg_->setEndedCallback([this](CSoilLossDlg* ended) {
        if (soilLossDlg_ == ended) soilLossDlg_ = nullptr;
        ended->deleteLater();
    });
    soilLossDlg_->Create();
}

// ---- comments, units, side panel ----

void CHollinView::OnCommentsChanged() {
    if (!getProject()) return;
    markModified();
    storeComments();
}

void CHollinView::OnMetric() {
    metric_ = !metric_;
    if (gConfiguration) gConfiguration->setMetric(metric_);
    if (project* p = getProject()) {
        if (metric_)
            p->setMetric();
        else
            p->setEnglish();
    }
    showResults();
    refreshSegmentLengths();
    invalidate();
}

void CHollinView::OnInputSelections() {
    if (watershedHillslope_) return;
    inputSelections_ = !inputSelections_;
    if (gConfiguration) {
        gConfiguration->setAeolaView(inputSelections_);
        gConfiguration->markProfileChanged();
    }
    refreshSidePanel();
    layoutForm();
    invalidate();
    refreshSegmentLengths();
}

void CHollinView::refreshSidePanel() {
    const project* p = getProject();
    if (!p || !inputSelections_ || !regionInfo_) return;
    stateLabel_->setText(hillslope_tables::stateLabel(*p));
    stationLabel_->setText(hillslope_tables::stationLabel(*p));
}
