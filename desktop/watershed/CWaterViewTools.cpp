// The watershed view's external programs (Tools > External Programs).

#include "desktop/watershed/CWaterView.h"
#include "desktop/watershed/WatershedTools.h"

void CWaterView::installExternalProgramsMenu() { watershed_tools::Tools::instance().installMenu(window()); }

void CWaterView::runExternalTool(int index) {
    if (!watershedProject_) return;
    watershed_tools::Tools::instance().run(index, *watershedProject_);
}
