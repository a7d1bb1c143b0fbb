/*
 * Routes opening, creating, saving and closing of documents to the registered templates and to the
 * MDI area that holds their windows. It owns the templates but keeps no document list: lookups
 * walk each template's own. Opening first looks for a document already showing the file and turns
 * to a template only when there is none. Until an area is set, opening and creating give null and
 * closing does nothing.
 */
#include "platform/qt/DocManager.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace trov::qt {

namespace {

// Two names of one file: the same text, or the same file once ".", ".." and doubled
// separators are gone and links are followed.
bool sameFile(const std::string& a, const std::string& b) {
    // Unnamed documents have an empty path, and two of them are not the same file.
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ec, ec2;
    // weakly_canonical also takes paths whose last parts do not exist, and the error codes keep it
    // from throwing. "/a/./b//c.prj" and "/a/b/c.prj" match here; a path that cannot be resolved
    // matches only by equal text.
    const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ec);
    const std::filesystem::path cb = std::filesystem::weakly_canonical(b, ec2);
    return !ec && !ec2 && ca == cb;
}

}  // namespace

// Defined here, where DocTemplate is a complete type, as destroying the unique_ptr elements
// requires.
DocManager::DocManager() = default;
DocManager::~DocManager() = default;

// The reference stays valid when more templates are added: the vector moves its pointers, not the
// templates.
DocTemplate& DocManager::addDocTemplate(std::unique_ptr<DocTemplate> docTemplate) {
    templates_.push_back(std::move(docTemplate));
    return *templates_.back();
}

DocTemplate* DocManager::templateFor(const std::string& path) const {
    // The first match in order of registration wins, so of two templates with one extension the
    // later is not reached.
    for (const auto& t : templates_)
        if (t->matchesExtension(path)) return t.get();
    return firstTemplate();
}

Document* DocManager::findOpenDocument(const std::string& path) const {
    for (const auto& t : templates_)
        for (Document* d : t->documents())
            if (sameFile(d->pathName(), path)) return d;
    return nullptr;
}

Document* DocManager::openDocumentFile(const std::string& path) {
    if (!area_) return nullptr;
    // One window per file: a second would save over the first one's edits.
    if (Document* open = findOpenDocument(path)) {
        bringForward(*open);
        return open;
    }
    DocTemplate* t = templateFor(path);
    return t ? t->openDocumentFile(path, *area_) : nullptr;
}

void DocManager::bringForward(Document& document) const {
    View* v = document.firstView();
    if (!area_ || !v) return;
    // The view lies at some depth inside its window, so the parents are climbed to the first
    // sub-window.
    for (QWidget* w = v; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (sub->isMinimized()) sub->showNormal();
            area_->setActiveSubWindow(sub);
            sub->raise();
            return;
        }
}

Document* DocManager::newDocumentFrom(const std::string& templatePath) {
    DocTemplate* t = templateFor(templatePath);
    if (!area_ || !t) return nullptr;
    // A copy that has since been given a path no longer matches, so the template can start a fresh
    // document.
    for (Document* d : t->documents())
        if (d->pathName().empty() && sameFile(d->madeFrom(), templatePath)) {
            bringForward(*d);
            return d;
        }
    // Opened under the template's path so that its content is read, and only then turned into a
    // copy.
    Document* doc = t->openDocumentFile(templatePath, *area_);
    if (doc) doc->becomeCopyOf(templatePath);
    return doc;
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
    // documents() returns a new vector, so the loop stays valid if a document leaves its template
    // meanwhile. Documents asked before a refusal keep whatever was done for them.
    for (const auto& t : templates_)
        for (Document* d : t->documents())
            if (!d->saveModified()) return false;
    return true;
}

void DocManager::closeAllDocuments() {
    if (!area_) return;
    // The window list is a copy too, so windows may leave the area while it is walked.
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (auto* frame = qobject_cast<MdiChildFrame*>(sub)) frame->closeWithoutAsking();
        else sub->close();
}

}  // namespace trov::qt
