#include "platform/qt/MdiChildFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <algorithm>

#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/View.h"

namespace trov::qt {

MdiChildFrame::MdiChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 is the main frame's, for the active window: each window's own would make the
    // key ambiguous as soon as two are open, and then none of them acts.
    for (QAction* a : actions()) {
        QList<QKeySequence> keys = a->shortcuts();
        if (keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4)) > 0) a->setShortcuts(keys);
    }
}

bool MdiChildFrame::onCreateClient(DocTemplate& docTemplate, Document& document) {
    View* view = createView(docTemplate, document, this);
    if (!view) return false;
    setWidget(view);
    view_ = view;
    return true;
}

View* MdiChildFrame::createView(DocTemplate& docTemplate, Document& document, QWidget* parent) {
    View* view = docTemplate.createView(document);
    if (view) view->setParent(parent);
    return view;
}

Document* MdiChildFrame::document() const { return view_ ? view_->document() : nullptr; }

void MdiChildFrame::closeWithoutAsking() {
    askOnClose_ = false;
    close();
}

void MdiChildFrame::closeEvent(QCloseEvent* event) {
    Document* doc = document();
    // Only the document's last window asks.
    const bool lastWindow =
        doc && std::all_of(doc->views().begin(), doc->views().end(), [this](View* v) { return isAncestorOf(v); });
    if (askOnClose_ && lastWindow && !doc->saveModified()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
    if (lastWindow && event->isAccepted()) doc->onCloseDocument();
}

}  // namespace trov::qt
