/*
 * Carries out the application services by passing each call on to the application object, its
 * document manager or its main frame. The services hold only a reference to the application, so it
 * must outlive their use. getHillslopeView asks whichever services object is installed and does
 * not go straight to the application.
 */
#include "desktop/shell/ShellServices.h"

#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"

namespace {

CHollinView* firstHillslopeView(CHollinApp& app) {
    trov::qt::DocTemplate* hillslopes = app.docManager().firstTemplate();
    if (!hillslopes) return nullptr;
    const auto documents = hillslopes->documents();
    if (documents.empty()) return nullptr;
    // The cast gives null for a first view that is null or of another type.
    return dynamic_cast<CHollinView*>(documents.front()->firstView());
}

}  // namespace

ShellServices::ShellServices(CHollinApp& app) : app_(app) {}

ShellServices::~ShellServices() {
    // Another object may have been installed since, and its installation must not be undone here.
    if (&appServices() == this) setAppServices(nullptr);
}

void ShellServices::openHelpTopic(int topic) { app_.openHelpTopic(topic); }

trov::qt::Document* ShellServices::openDocument(const std::string& path) { return app_.OpenDocumentFile(path); }

trov::qt::Document* ShellServices::newDocumentFrom(const std::string& templatePath) {
    return app_.docManager().newDocumentFrom(templatePath);
}

bool ShellServices::bringForwardOtherWindowOf(const std::string& path, const trov::qt::Document& own) {
    trov::qt::Document* open = app_.docManager().findOpenDocument(path);
    // A caller whose own document is the one found gets false, and no window is moved.
    if (!open || open == &own) return false;
    app_.docManager().bringForward(*open);
    return true;
}

CHollinView* ShellServices::hillslopeView() { return firstHillslopeView(app_); }

void ShellServices::setStatusText(const QString& text) {
    if (CMainFrame* frame = app_.mainFrame()) frame->setStatusText(text);
}

void ShellServices::addRecentFile(const std::string& path) { app_.AddToRecentFileList(path); }

CHollinView* getHillslopeView() { return appServices().hillslopeView(); }

void traceMessage(const std::string&, const std::string&, int) {}
