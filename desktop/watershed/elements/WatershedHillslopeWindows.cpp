/*
 * Shows a watershed hillslope in a hillslope window of its own and keeps the two on one project.
 * The path built by windowPath is the key by which find, close and passLength reach that window.
 * Opening writes the element's project to a file, opens a document on it and makes the element
 * share the document's project. When the window closes, takeBack finds the element by that shared
 * project and ends the sharing. Writing has to come before opening, since the window reads the
 * file.
 */
#include "desktop/watershed/elements/WatershedHillslopeWindows.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

#include "desktop/common/WriteFailureReason.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/objects/MapObject.h"
#include "desktop/watershed/FrameOf.h"
#include "desktop/watershed/MapWindow.h"
#include "desktop/watershed/state/WatershedMapState.h"
#include "desktop/watershed/elements/DocumentWindows.h"
#include "engine/config/session/Directories.h"
#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/ProjectNet.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/MdiChildFrame.h"

namespace fs = std::filesystem;

namespace {

// Names the window only; never part of a file name.
constexpr char kWindowMarker = '@';
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 200;

std::string hillslopeWindowsStemOf(const std::string& path) {
    return fs::path(trov::normalizeSeparators(path)).stem().string();
}

}  // namespace

WatershedHillslopeWindows::WatershedHillslopeWindows(MapWindow& window, DocumentWindows& documents)
    : window_(window), documents_(documents) {}

std::string WatershedHillslopeWindows::windowPath(const WsHillslope& hillslope) const {
    std::string path = hillslope.projectPath();
    // A project with such a name gets a path built from the watershed, the project and the
    // element. Network creek, project hill.prj and element H1 give creek_hill_H1 in the watersheds
    // directory, so two elements that use the same project still get separate windows.
    if (isPrjName(path)) {
        const ProjectNet* net = window_.getProject();
        const std::string watershed = net ? hillslopeWindowsStemOf(net->path()) : std::string();
        path = trov::strprintf("%s/%s_%s_%s", gDirectories.getWatershedsDir().c_str(), watershed.c_str(),
                               hillslopeWindowsStemOf(path).c_str(), hillslope.name().c_str());
    }
    return path + kWindowMarker;
}

// A window whose document is not a hillslope document counts as not found. The view is written
// only on success and may still be null, so callers start it at null.
QWidget* WatershedHillslopeWindows::find(const std::string& windowPath, CHollinView** view) const {
    trov::qt::MdiChildFrame* frame = documents_.find(windowPath);
    const auto* doc = frame ? dynamic_cast<const CHollinDoc*>(frame->document()) : nullptr;
    if (!doc) return nullptr;
    if (view) *view = dynamic_cast<CHollinView*>(doc->firstView());
    return frame;
}

CHollinView* WatershedHillslopeWindows::open(WsHillslope& hillslope) {
    project* own = hillslope.getProject();
    if (!own) return nullptr;
    const std::string window = windowPath(hillslope);
    // With a shared project the window is only brought to the front, and nothing is saved or
    // reloaded. If the window cannot be found, the normal opening below runs.
    if (hillslope.isProjectShared()) {
        CHollinView* shown = nullptr;
        if (QWidget* frame = find(window, &shown)) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(frame); sub && sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
            frame->raise();
            return shown;
        }
    }
    // The window reads the element's project from the file its path names.
    const std::string file = window.substr(0, window.size() - 1);
    // A project that could not be written would open as an older copy, or not at all.
    if (!hillslope.saveProject(file) || (!fs::exists(file) && !own->saveAs(file))) {
        // Reached when saveProject fails, or when it succeeds but leaves no file and saveAs then
        // fails as well.
        trov::showErrorBox(trov::strprintf("Project: %s", file.c_str()), saveFailedText(file, own->saveFailure()));
        return nullptr;
    }
    // A window already on this path is closed without a question, so that the document opened
    // below starts from the file just written.
    if (QWidget* old = find(window))
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(old)) frame->closeWithoutAsking();

    auto* doc = dynamic_cast<CHollinDoc*>(documents_.open(window));
    auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
    // Leaving here keeps the element on its own project, because sharing happens only further
    // down.
    if (!view || !doc->getProject()) return nullptr;
    // Closing the window hands the project back to this watershed.
    doc->setWatershedOwner(documents_.watershedOwner());
    view->setWatershedHillslope(true);
    // The element's height is the hillslope length and its base is the width.
    view->setHillslopeLength(hillslope.height());
    view->setHillslopeWidth(hillslope.base());
    if (trov::qt::MdiChildFrame* frame = frameOf(view)) {
        // Places the window at the lower left: in an area 800 high its top is at 600. Without an
        // area the top is at 0.
        const int client = frame->mdiArea() ? frame->mdiArea()->viewport()->height() : kWindowHeight;
        frame->setGeometry(0, client - kWindowHeight, kWindowWidth, kWindowHeight);
        frame->show();
    }
    view->update();
    // From here on the element and the window work on the same project object, which is also how
    // takeBack recognizes the element later.
    if (doc->getProject() != own) hillslope.shareProject(*doc->getProject());
    edited_ = doc->getProject();
    return view;
}

void WatershedHillslopeWindows::edit(WsHillslope& hillslope) {
    if (trov::qt::MdiChildFrame* frame = documents_.ownFrame(); frame && frame->isMaximized() && frame->mdiArea()) {
        frame->mdiArea()->cascadeSubWindows();
        // Lets the cascade take effect before open places the small window.
        QCoreApplication::processEvents();
    }
    open(hillslope);
}

bool WatershedHillslopeWindows::isOpen(const WsHillslope& hillslope) const { return find(windowPath(hillslope)) != nullptr; }

void WatershedHillslopeWindows::close(const WsHillslope& hillslope) {
    if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(find(windowPath(hillslope)))) {
        frame->closeWithoutAsking();
        // Qt deletes closed windows later, from the event loop. Delivering those deletions now
        // means the window is gone when this returns, so the caller may remove the hillslope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// No open window counts as success.
bool WatershedHillslopeWindows::closeAsking(const WsHillslope& hillslope) {
    auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(find(windowPath(hillslope)));
    if (!frame) return true;
    // The frame refuses to close when the user cancels, and the window then stays as it was.
    if (!frame->close()) return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Looks the window up again, so the answer rests on whether one is still there.
    return !isOpen(hillslope);
}

void WatershedHillslopeWindows::passLength(const WsHillslope& hillslope) {
    CHollinView* view = nullptr;
    // An element without an open window needs nothing, as open reads the length from the element.
    if (!find(windowPath(hillslope), &view) || !view) return;
    view->setHillslopeLength(hillslope.height());
    view->update();
}

void WatershedHillslopeWindows::takeBack(project* hillslope, bool discarded) {
    if (!hillslope) return;
    for (const auto& o : window_.mapState().objects()) {
        WsHillslope* h = o->getHillslope();
        // Elements are matched by the project object itself, not by name or path.
        if (!h || h->getProject() != hillslope) continue;
        if (discarded)
            h->restoreSavedProject();
        else
            h->dropSavedProject();
        // The first element that shares the project ends the search; with no match nothing
        // happens.
        return;
    }
}
