/*
 * Builds a document, its frame and its views from the factories, and owns the documents until they
 * are removed. openDocumentFile() sets the order: the document is loaded or started, joins
 * documents_, the frame makes its client, the window enters the area, the views get their initial
 * update, and only then is the frame shown. A failure on the way gives null. Removed documents are
 * deleted by the event loop rather than at once.
 */
#include "platform/qt/DocTemplate.h"

#include <QMdiArea>
#include <algorithm>

#include "platform/qt/Document.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/View.h"

namespace trov::qt {

namespace {

// Empty parts are kept because a part's position is its meaning: "\nA\nB" gives "", "A" and "B".
// An empty text gives one empty part.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Compares from the end backwards, so "plan.PRJ" matches ".prj". An empty tail matches nothing;
// otherwise a template without an extension would claim every path.
bool endsWithIgnoringCase(const std::string& text, const std::string& tail) {
    if (tail.empty() || text.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

DocTemplate::DocTemplate(int resourceId, std::string templateString, DocumentFactory makeDocument,
                         ViewFactory makeView, FrameFactory makeFrame)
    : resourceId_(resourceId),
      strings_(splitLines(templateString)),
      makeDocument_(std::move(makeDocument)),
      makeView_(std::move(makeView)),
      makeFrame_(std::move(makeFrame)) {}

// The members are destroyed after this body, so the documents go with template_ already null and
// cannot reach back into a template being taken down.
DocTemplate::~DocTemplate() {
    for (auto& d : documents_) d->template_ = nullptr;
}

// A template string with too few lines gives an empty text for the missing parts.
std::string DocTemplate::docString(DocString which) const {
    const auto i = static_cast<std::size_t>(which);
    return i < strings_.size() ? strings_[i] : std::string();
}

bool DocTemplate::matchesExtension(const std::string& path) const {
    return endsWithIgnoringCase(path, docString(FilterExt));
}

// Compares the text exactly, unlike DocManager::findOpenDocument(), which also matches other
// spellings of a path. An empty path finds nothing, though unnamed documents may be open.
Document* DocTemplate::findDocument(const std::string& path) const {
    for (const auto& d : documents_)
        if (!path.empty() && d->pathName() == path) return d.get();
    return nullptr;
}

Document* DocTemplate::openDocumentFile(const std::string& path, QMdiArea& area) {
    std::unique_ptr<Document> document = makeDocument_();
    if (!document) return nullptr;
    // Set before the document starts or loads, so its handlers can already use the template.
    document->template_ = this;
    if (path.empty()) {
        // The counter rises before onNewDocument() runs, so a failed start uses up its number.
        // With the name "HillFile" the titles run HillFile1, HillFile2.
        document->setTitle(QString::fromStdString(docString(DocName)) + QString::number(++untitledCount_));
        if (!document->onNewDocument()) return nullptr;
    } else {
        document->setPathName(path);
        if (!document->onOpenDocument(path)) return nullptr;
    }
    // An empty factory means the plain frame; a factory that returns null is caught by the check
    // below, where deleting null does nothing.
    MdiChildFrame* frame = makeFrame_ ? makeFrame_() : new MdiChildFrame;
    Document* doc = document.get();
    // Joins the list before the frame makes its client, so that removeDocument() can find and
    // release it on failure. From here on doc is a plain pointer to it.
    documents_.push_back(std::move(document));
    if (!frame || !frame->onCreateClient(*this, *doc)) {
        delete frame;
        removeDocument(doc);
        return nullptr;
    }
    area.addSubWindow(frame);
    frame->resize(frame->sizeHint());
    // The list is copied, so both passes see the same views even if an initial update changes the
    // document's own list.
    const std::vector<View*> views = doc->views();
    for (View* v : views) v->onInitialUpdate();
    if (std::any_of(views.begin(), views.end(), [](const View* v) { return v->openFailed(); })) {
        // The view has told the user why; the document and its window go without a question.
        area.removeSubWindow(frame);
        delete frame;
        return nullptr;
    }
    // Titled once its views have named the document (or the window: a view may
    // title it itself): each title a child window takes lays out its title bar again.
    if (frame->windowTitle().isEmpty()) frame->setWindowTitle(doc->title());
    // Later title changes go straight to the frame; Qt drops the connection when either object is
    // destroyed.
    QObject::connect(doc, &Document::titleChanged, frame, &QWidget::setWindowTitle);
    frame->show();
    return doc;
}

std::vector<Document*> DocTemplate::documents() const {
    std::vector<Document*> out;
    for (const auto& d : documents_) out.push_back(d.get());
    return out;
}

// The view is registered with the document here, so callers need not add it again. Null means no
// view was made and the document is unchanged.
View* DocTemplate::createView(Document& document) {
    View* view = makeView_ ? makeView_() : nullptr;
    if (view) document.addView(view);
    return view;
}

// A document not in the list is ignored, so removing one twice is harmless.
void DocTemplate::removeDocument(Document* document) {
    auto it = std::find_if(documents_.begin(), documents_.end(), [&](const auto& d) { return d.get() == document; });
    if (it == documents_.end()) return;
    // Released after the current event, since a view of it may still be on the call stack.
    it->release()->deleteLater();
    // release() has left a null pointer here, so erasing it does not destroy the document a second
    // time.
    documents_.erase(it);
}

}  // namespace trov::qt
