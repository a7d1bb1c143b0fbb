// The printout of a hillslope project, handed what it reads of the form.

#include "desktop/hillslope/grids/HillslopeResultGrids.h"
#include "desktop/hillslope/print/HillslopeProjectPrint.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::OnPrint(QPainter& painter, const QRect& pageArea, int dotsPerInch) {
    hillslope_print::printPage(*this, painter, pageArea, dotsPerInch);
}
// The flag tells the two menu commands apart: Print passes false and Print Direct passes true.
// Both ignore the returned number.
int CHollinView::printProject(bool direct) { return hillslope_print::printProject(*this, direct); }
void CHollinView::previewPrintout() { hillslope_print::previewPrintout(*this); }

// Without a document the title is an empty string, so callers need no null check of their own.
QString CHollinView::printTitle() const {
    const CHollinDoc* doc = GetDocument();
    return doc ? doc->title() : QString();
}

// These hand out references to the models behind the form's grids, not copies, so the printout
// reads the same rows the form holds.
const HillslopeSegmentModel& CHollinView::soilRows() { return soilGrid().segments(); }
const HillslopeSegmentModel& CHollinView::managementRows() { return managementGrid().segments(); }
const HillslopeSummaryModel& CHollinView::summaryRows() const { return summaryGrid().summary(); }
