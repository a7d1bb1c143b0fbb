/*
 * Reaches the hillslope view by stepping from the application to its first template, document and
 * view, giving up with null at the first gap, and supplies a trace hook that does nothing.
 */
#include "desktop/shell/AppServices.h"

#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/PendingViews.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"

CHollinView* getHillslopeView() {
    CHollinApp* app = CHollinApp::instance();
    if (!app) return nullptr;
    trov::qt::DocTemplate* hillslopes = app->docManager().firstTemplate();
    if (!hillslopes) return nullptr;
    const auto documents = hillslopes->documents();
    if (documents.empty()) return nullptr;
    // Null as well when that view is of another class.
    return dynamic_cast<CHollinView*>(documents.front()->firstView());
}

void traceMessage(const std::string&, const std::string&, int) {}
