/*
 * Reaches the other document windows through the view: its frame leads to the MDI area, whose
 * subwindows are searched by path. Opening a path goes to the application services instead. The
 * owner callback holds the document rather than this object, so it can be kept after this object
 * is gone.
 */
#include "desktop/watershed/window/MdiDocumentWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "desktop/common/AppServices.h"
#include "desktop/watershed/FrameOf.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"

trov::qt::MdiChildFrame* MdiDocumentWindows::find(const std::string& path) const {
    const trov::qt::MdiChildFrame* own = ownFrame();
    QMdiArea* area = own ? own->mdiArea() : nullptr;
    // Documents with an empty path name are never matched.
    if (!area || path.empty()) return nullptr;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        auto* frame = dynamic_cast<trov::qt::MdiChildFrame*>(sub);
        const trov::qt::Document* doc = frame ? frame->document() : nullptr;
        if (doc && doc->pathName() == path) return frame;
    }
    return nullptr;
}

trov::qt::Document* MdiDocumentWindows::open(const std::string& path) { return appServices().openDocument(path); }

trov::qt::MdiChildFrame* MdiDocumentWindows::ownFrame() const { return frameOf(&view_); }

CHollinDoc::WatershedClosed MdiDocumentWindows::watershedOwner() const {
    // QPointer turns null when the document is destroyed, so a late notice is dropped.
    const QPointer<CWaterDoc> owner = view_.getDocument();
    return [owner](project& hillslope, CHollinDoc::WatershedNotice notice) {
        if (owner) owner->hillslopeWindowNotice(&hillslope, notice);
    };
}
