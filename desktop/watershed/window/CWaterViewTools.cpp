// The watershed view's external programs (Tools > External Programs).

#include "desktop/watershed/externalprograms/WatershedTools.h"
#include "desktop/watershed/window/CWaterView.h"

void CWaterView::installExternalProgramsMenu() { watershed_tools::Tools::instance().installMenu(window()); }

void CWaterView::runExternalTool(int index) {
    if (!watershedProject_) return;
    watershed_tools::Tools::instance().run(index, *watershedProject_);
}
