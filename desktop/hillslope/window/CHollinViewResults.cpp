// The result buttons and external programs of the hillslope form, passed to
// the results topic.

#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::OnTextOutput() { results_.OnTextOutput(); }

void CHollinView::OnGraphicalOutput() { results_.OnGraphicalOutput(); }

void CHollinView::OnSoilLossGraph() { results_.OnSoilLossGraph(); }

void CHollinView::OnReturnPeriods() { results_.OnReturnPeriods(); }

void CHollinView::buildToolsMenu() { results_.buildToolsMenu(); }

void CHollinView::OnExternalTool(int tool) { results_.OnExternalTool(tool); }
