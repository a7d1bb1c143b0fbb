#include "platform/qt/DocManager.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace trov::qt {

DocManager::DocManager() = default;
DocManager::~DocManager() = default;

DocTemplate& DocManager::addDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    templates_.push_back(std::move(docTemplate));
    return *templates_.back();
}

DocTemplate* DocManager::templateFor(const std::string& path) const {
    for (const auto& t : templates_)
        if (t->matchesExtension(path)) return t.get();
    return firstTemplate();
}

Document* DocManager::openDocumentFile(const std::string& path) {
    if (!area_) return nullptr;
    for (const auto& t : templates_) {
        if (Document* open = t->findDocument(path)) {
            if (View* v = open->firstView())
                for (QWidget* w = v; w; w = w->parentWidget())
                    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                        area_->setActiveSubWindow(sub);
                        break;
                    }
            return open;
        }
    }
    DocTemplate* t = templateFor(path);
    return t ? t->openDocumentFile(path, *area_) : nullptr;
}

Document* DocManager::newDocument() {
    DocTemplate* t = firstTemplate();
    return t && area_ ? t->openDocumentFile({}, *area_) : nullptr;
}

bool DocManager::hasOpenDocuments() const {
    for (const auto& t : templates_)
        if (!t->documents().empty()) return true;
    return false;
}

bool DocManager::saveAllModified() {
    for (const auto& t : templates_)
        for (Document* d : t->documents())
            if (!d->saveModified()) return false;
    return true;
}

void DocManager::closeAllDocuments() {
    if (!area_) return;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (auto* frame = qobject_cast<MdiChildFrame*>(sub)) frame->closeWithoutAsking();
        else sub->close();
}

}  // namespace trov::qt
