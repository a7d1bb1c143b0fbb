// The hillslope form's input handlers: slope and climate choice, the details
// buttons, comments, units and the side panel.

#include <QPushButton>
#include <QSpinBox>

#include "desktop/common/AppServices.h"
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/Project.h"

// ---- result grids and form fields ----

void CHollinView::setupSummaryGrid() { grids_->setupSummaryGrid(); }
// The grid calls from here to refreshSegmentLengths go straight to grids_, which holds the work;
// the view keeps the names so that its other methods need not know where it is done.
void CHollinView::setupSoilGrid() { grids_->setupSoilGrid(); }
void CHollinView::setupManagementGrid() { grids_->setupManagementGrid(); }
void CHollinView::setSummaryTitles() { grids_->setSummaryTitles(); }
void CHollinView::showResults() { grids_->showResults(); }
void CHollinView::clearRunValues() { grids_->clearRunValues(); }
void CHollinView::fillSoilNames() { grids_->fillSoilNames(); }
void CHollinView::fillManagementNames() { grids_->fillManagementNames(); }
void CHollinView::refreshSegmentLengths() { grids_->refreshSegmentLengths(); }

void CHollinView::fillSlopeCombo() { inputs_->fillSlopeCombo(); }

void CHollinView::fillClimateCombo() { inputs_->fillClimateCombo(); }

// Both save paths call this just before writing the project, so it must leave the project holding
// the form's current comments.
void CHollinView::storeComments() { inputs_->storeComments(); }

// ---- slope and climate ----

void CHollinView::OnSlopeComboCloseUp() { inputs_->OnSlopeComboCloseUp(); }

void CHollinView::takeClimateFile(const std::string& path) { inputs_->takeClimateFile(path); }

void CHollinView::OnClimateComboCloseUp() { inputs_->OnClimateComboCloseUp(); }

void CHollinView::OnClimateDetails() { inputs_->OnClimateDetails(); }


// ---- comments, units, side panel ----

void CHollinView::OnCommentsChanged() { inputs_->OnCommentsChanged(); }

// Switches to the other unit system, for the menu command and for takePreferences. The flag
// changes first, because the configuration and the project are both set from its new value. A
// missing configuration or project is skipped, and the form is refreshed regardless.
void CHollinView::OnMetric() {
    metric_ = !metric_;
    if (gConfiguration) gConfiguration->setMetric(metric_);
    if (project* p = getProject()) {
        if (metric_)
            p->setMetric();
        else
            p->setEnglish();
    }
    // Comes after the project has changed units, so that the results and segment lengths are shown
    // from the converted project.
    showResults();
    refreshSegmentLengths();
    invalidate();
}

void CHollinView::OnInputSelections() {
    // The menu entry is disabled in this case too; the test here also covers calls that do not
    // come through the menu.
    if (watershedHillslope_) return;
    inputSelections_ = !inputSelections_;
    if (gConfiguration) {
        gConfiguration->setAeolaView(inputSelections_);
        gConfiguration->markProfileChanged();
    }
    // The panel's content is refreshed before layoutForm places it. The segment lengths come last,
    // because layoutForm makes the section grids when they are first needed.
    refreshSidePanel();
    layoutForm();
    invalidate();
    refreshSegmentLengths();
}

void CHollinView::refreshSidePanel() { inputs_->refreshSidePanel(); }
