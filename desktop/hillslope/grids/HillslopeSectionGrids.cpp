/*
 * Makes the hillslope form's three result grids and passes the window's project to the
 * hillslope_grids functions that write into them. The summary grid exists from construction on.
 * The two section grids are made together at the first request, and until then the methods that
 * write to them alone return early. Apart from clearRunValues, which needs no project, each writer
 * asks the window for the project at every call and writes nothing when there is none.
 */
#include "desktop/hillslope/grids/HillslopeSectionGrids.h"

#include <QWidget>

#include <algorithm>

#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/grids/HillslopeGrids.h"
#include "desktop/hillslope/grids/SectionGridsWindow.h"

namespace {

// The form widget becomes the Qt parent and deletes the grid, so the raw pointers kept here are
// never deleted by hand.
template <class Grid>
Grid* namedGrid(QWidget& parent, int control) {
    auto* grid = new Grid(&parent);
    grid->setObjectName(res::controlName(control));
    return grid;
}

}  // namespace

HillslopeSectionGrids::HillslopeSectionGrids(SectionGridsWindow& window)
    : window_(window), summary_(namedGrid<HillslopeSummaryGrid>(window.formWidget(), SummaryGrid)) {
    summary_->hide();
}

HillslopeSegmentGrid& HillslopeSectionGrids::soilGrid() {
    makeSectionGrids();
    return *soils_;
}

HillslopeSegmentGrid& HillslopeSectionGrids::managementGrid() {
    makeSectionGrids();
    return *managements_;
}

// managements_ is assigned before soils_, so a non-null soils_ means that both grids exist; other
// methods test soils_ alone and then use both. The pointers are set before the setup calls below,
// which would otherwise return at their own null checks.
void HillslopeSectionGrids::makeSectionGrids() {
    if (soils_) return;
    managements_ = namedGrid<HillslopeSegmentGrid>(window_.formWidget(), ManagementGrid);
    soils_ = namedGrid<HillslopeSegmentGrid>(window_.formWidget(), SoilGrid);
    for (HillslopeSegmentGrid* g : {managements_, soils_}) {
        g->hide();
        // A new child widget lies above its siblings, so each section grid is put beneath the
        // summary.
        g->stackUnder(summary_);
    }
    // The click handlers hold the window itself, not this object, so they depend only on the
    // window outliving the grids.
    SectionGridsWindow& window = window_;
    QObject::connect(soils_, &QAbstractItemView::clicked, soils_,
                     [&window](const QModelIndex& cell) { window.soilGridClicked(cell.row(), cell.column()); });
    QObject::connect(managements_, &QAbstractItemView::clicked, managements_,
                     [&window](const QModelIndex& cell) { window.managementGridClicked(cell.row(), cell.column()); });
    // Without a project the grids stay made but not set up. A later makeSectionGrids returns at
    // once, so setupSoilGrid and setupManagementGrid must then be called directly.
    if (!window_.formProject()) return;
    setupManagementGrid();
    setupSoilGrid();
    // The panel below the drawing opens tall enough for several sections.
    window_.lowerPanelAtLeast(hillslope_grids::sectionPanelHeight(*soils_));
    // The grids keep the values of the last run until another one.
    if (window_.runValuesValid()) showResults();
    fitColumns();
}

void HillslopeSectionGrids::setupSummaryGrid() {
    if (const project* p = window_.formProject()) hillslope_grids::setupSummaryGrid(*summary_, *p, window_.metric());
}

void HillslopeSectionGrids::setupSoilGrid() {
    if (!soils_) return;
    if (const project* p = window_.formProject())
        hillslope_grids::setupSoilGrid(*soils_, *p, window_.metric(), window_.sectionEditIcon());
}

void HillslopeSectionGrids::setupManagementGrid() {
    if (!managements_) return;
    if (const project* p = window_.formProject())
        hillslope_grids::setupManagementGrid(*managements_, *p, window_.metric(), window_.sectionEditIcon());
}

void HillslopeSectionGrids::setSummaryTitles() {
    if (const project* p = window_.formProject()) hillslope_grids::setSummaryTitles(*summary_, *p);
}

// The summary is written even when the run's values no longer hold, with the flag passed on; the
// section grids are left alone in that case.
void HillslopeSectionGrids::showResults() {
    project* p = window_.formProject();
    if (!p) return;
    const bool valid = window_.runValuesValid();
    hillslope_grids::showSummaryResults(*summary_, *p, window_.metric(), valid);
    if (soils_ && valid) hillslope_grids::showSectionResults(*soils_, *managements_, *p, window_.metric());
}

// Either accessor makes both section grids, so the order in which the arguments are evaluated
// doesn't matter.
void HillslopeSectionGrids::clearRunValues() { hillslope_grids::clearRunValues(*summary_, soilGrid(), managementGrid()); }

void HillslopeSectionGrids::fillSoilNames() {
    if (!soils_) return;
    if (const project* p = window_.formProject()) hillslope_grids::fillSoilNames(*soils_, *p, window_.metric());
    fitColumns();
}

void HillslopeSectionGrids::fillManagementNames() {
    if (!managements_) return;
    if (const project* p = window_.formProject())
        hillslope_grids::fillManagementNames(*managements_, *p, window_.metric());
    fitColumns();
}

void HillslopeSectionGrids::refreshSegmentLengths() {
    if (!soils_) return;
    if (const project* p = window_.formProject())
        hillslope_grids::refreshSegmentLengths(*soils_, *managements_, *p, window_.metric());
    fitColumns();
}

// Does nothing until the grids are made and the form is placed, so callers may ask for it at any
// time.
void HillslopeSectionGrids::fitColumns() {
    if (!soils_ || !window_.formPlaced()) return;
    for (HillslopeSegmentGrid* grid : {managements_, soils_}) hillslope_grids::fitSectionColumns(*grid);
}
