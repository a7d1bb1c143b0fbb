// The hillslope view's external programs (the Tools > External Programs submenu).

#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinView.h"

void CHollinView::buildToolsMenu() { ExternalTools::instance().buildMenu(window()); }

void CHollinView::OnExternalTool(int tool) {
    const project* p = getProject();
    if (!p) return;
    ExternalTools::instance().run(tool, *p);
}
