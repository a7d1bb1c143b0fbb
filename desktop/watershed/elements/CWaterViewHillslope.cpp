// A hillslope of the watershed in a hillslope window: the window's path (the
// element's project path and the window marker "@"), finding that window,
// opening it on a project the element then shares, and taking the project
// back when the window closes.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/WriteFailureReason.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/MapObject.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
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
// The new window goes to the bottom left corner of the MDI area at this size.
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 200;

// The search starts at w itself; a null w or a widget outside a frame gives null.
trov::qt::MdiChildFrame* frameOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(w)) return frame;
    return nullptr;
}

std::string stemOf(const std::string& path) { return fs::path(trov::normalizeSeparators(path)).stem().string(); }

}  // namespace

// A path that isPrjName accepts is replaced by a name that also holds the watershed and the
// element, so elements using one project get windows of their own. Watershed "ws.prw", project
// "hill.prj" and element "H1" give "ws_hill_H1@" in the watersheds folder. Other paths just get
// the marker.
std::string CWaterView::hillslopeWindowPath(const WsHillslope& hillslope) const {
    std::string path = hillslope.projectPath();
    if (isPrjName(path)) {
        const std::string watershed = watershedProject_ ? stemOf(watershedProject_->path()) : std::string();
        path = trov::strprintf("%s/%s_%s_%s", gDirectories.getWatershedsDir().c_str(), watershed.c_str(),
                               stemOf(path).c_str(), hillslope.name().c_str());
    }
    return path + kWindowMarker;
}

// Compares whole paths, marker included, within this view's own MDI area. The view argument is
// written only on a match, and then with null if the first view is of another class, so callers
// preset and test it.
QWidget* CWaterView::findHillslopeDocument(const std::string& windowPath, CHollinView** view) const {
    const trov::qt::MdiChildFrame* own = frameOf(const_cast<CWaterView*>(this));
    QMdiArea* area = own ? own->mdiArea() : nullptr;
    if (!area) return nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(sub);
        const auto* doc = frame ? dynamic_cast<const CHollinDoc*>(frame->document()) : nullptr;
        if (!doc || doc->pathName() != windowPath) continue;
        if (view) *view = dynamic_cast<CHollinView*>(doc->firstView());
        return frame;
    }
    return nullptr;
}

// Null means the element has no project, the save failed or no hillslope project came open. The
// save must precede the opening, which reads that file.
CHollinView* CWaterView::openHillslopeWindow(WsHillslope& hillslope) {
    project* own = hillslope.getProject();
    if (!own) return nullptr;
    const std::string window = hillslopeWindowPath(hillslope);
    // A shared project is already being edited, so its window is brought forward and nothing is
    // reloaded. If that window is not found, a new one is opened.
    if (hillslope.isProjectShared()) {
        CHollinView* shown = nullptr;
        if (QWidget* frame = findHillslopeDocument(window, &shown)) {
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
        trov::showErrorBox(trov::strprintf("Project: %s", file.c_str()), saveFailedText(file, own->saveFailure()));
        return nullptr;
    }
    // A window found here holds a project the element does not share, so it goes before the path
    // is opened again.
    if (QWidget* old = findHillslopeDocument(window))
        if (auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(old)) frame->closeWithoutAsking();

    auto* doc = dynamic_cast<CHollinDoc*>(appServices().openDocument(window));
    auto* view = doc ? dynamic_cast<CHollinView*>(doc->firstView()) : nullptr;
    if (!view || !doc->getProject()) return nullptr;
    // Closing the window hands the project back to this watershed.
    const QPointer<CWaterDoc> owner = getDocument();
    doc->setWatershedOwner([owner](project& closed, bool discarded) {
        if (owner) owner->hillslopeProjectClosed(&closed, discarded);
    });
    view->setWatershedHillslope(true);
    // The element's height is the window's length, its base the width.
    view->setHillslopeLength(hillslope.height());
    view->setHillslopeWidth(hillslope.base());
    if (trov::qt::MdiChildFrame* frame = frameOf(view)) {
        // A viewport 700 high puts the top edge at 500; without an area it is 0.
        const int client = frame->mdiArea() ? frame->mdiArea()->viewport()->height() : kWindowHeight;
        frame->setGeometry(0, client - kWindowHeight, kWindowWidth, kWindowHeight);
        frame->show();
    }
    view->update();
    // The document read a project of its own, so the element switches to that object;
    // takeBackHillslopeProject later finds the element by this pointer.
    if (doc->getProject() != own) hillslope.shareProject(*doc->getProject());
    editedHillslope_ = doc->getProject();
    return view;
}

// Finds the element by the project's address; a null or unknown project changes nothing.
void CWaterView::takeBackHillslopeProject(project* hillslope, bool discarded) {
    if (!hillslope) return;
    for (const auto& o : objects()) {
        WsHillslope* h = o->getHillslope();
        if (!h || h->getProject() != hillslope) continue;
        if (discarded)
            h->restoreSavedProject();
        else
            h->dropSavedProject();
        return;
    }
}
