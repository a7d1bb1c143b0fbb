// The hillslope form's input handlers: slope and climate choice, the details
// buttons, comments, units and the side panel.

#include <QPushButton>
#include <QSpinBox>

#include "desktop/common/AppServices.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/hillslope/window/HillslopeGrids.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"

// ---- result grids and form fields ----

void CHollinView::setupSummaryGrid() {
    if (const project* p = getProject()) hillslope_grids::setupSummaryGrid(*summaryGrid_, *p, metric_);
}

// The section grids are set up when made: until then only the summary is written.

void CHollinView::setupSoilGrid() {
    if (!soilGrid_) return;
    if (const project* p = getProject()) hillslope_grids::setupSoilGrid(*soilGrid_, *p, metric_, editIcon_);
}

void CHollinView::setupManagementGrid() {
    if (!managementGrid_) return;
    if (const project* p = getProject()) hillslope_grids::setupManagementGrid(*managementGrid_, *p, metric_, editIcon_);
}

void CHollinView::setSummaryTitles() {
    if (const project* p = getProject()) hillslope_grids::setSummaryTitles(*summaryGrid_, *p);
}

void CHollinView::showResults() {
    project* p = getProject();
    if (!p) return;
    hillslope_grids::showSummaryResults(*summaryGrid_, *p, metric_, resultsValid());
    if (soilGrid_ && resultsValid()) hillslope_grids::showSectionResults(*soilGrid_, *managementGrid_, *p, metric_);
}

void CHollinView::fillSoilNames() {
    if (!soilGrid_) return;
    if (const project* p = getProject()) hillslope_grids::fillSoilNames(*soilGrid_, *p, metric_);
    setResultColumnWidths();
}

void CHollinView::fillManagementNames() {
    if (!managementGrid_) return;
    if (const project* p = getProject()) hillslope_grids::fillManagementNames(*managementGrid_, *p, metric_);
    setResultColumnWidths();
}

void CHollinView::refreshSegmentLengths() {
    if (!soilGrid_) return;
    if (const project* p = getProject()) hillslope_grids::refreshSegmentLengths(*soilGrid_, *managementGrid_, *p, metric_);
    setResultColumnWidths();
}

void CHollinView::fillSlopeCombo() { inputs_->fillSlopeCombo(); }

void CHollinView::fillClimateCombo() { inputs_->fillClimateCombo(); }

void CHollinView::storeComments() { inputs_->storeComments(); }

// ---- slope and climate ----

void CHollinView::OnSlopeComboCloseUp() { inputs_->OnSlopeComboCloseUp(); }

void CHollinView::takeClimateFile(const std::string& path) { inputs_->takeClimateFile(path); }

void CHollinView::OnClimateComboCloseUp() { inputs_->OnClimateComboCloseUp(); }

void CHollinView::OnClimateDetails() { inputs_->OnClimateDetails(); }


// ---- comments, units, side panel ----

void CHollinView::OnCommentsChanged() { inputs_->OnCommentsChanged(); }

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

void CHollinView::refreshSidePanel() { inputs_->refreshSidePanel(); }
