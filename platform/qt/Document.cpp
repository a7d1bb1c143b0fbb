/*
 * Keeps a document's title, path and view list in step and decides whether a closing document may
 * go. Views join through addView, which sets their back pointer, and when removeView takes the
 * last one the document hands itself to its template for removal.
 */
#include "platform/qt/Document.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "platform/qt/DocTemplate.h"
#include "platform/qt/MessageBoxReporter.h"
#include "platform/qt/View.h"

namespace trov::qt {

Document::Document() = default;

Document::~Document() {
    // Views can outlive the document, so their back pointers are cleared before it goes.
    for (View* v : views_) v->document_ = nullptr;
}

bool Document::saveModified() {
    if (!modified_) return true;
    const QString name = path_.empty() ? title_ : QString::fromStdString(path_);
    switch (askYesNoCancel(QCoreApplication::applicationName(), QStringLiteral("Save changes to %1?").arg(name))) {
        // The save's own result decides: a failed save answers false, just as Cancel does.
        case Answer::Yes: return onSaveDocument(path_);
        case Answer::No: return true;
        case Answer::Cancel: return false;
    }
    return false;
}

void Document::setPathName(const std::string& path) {
    path_ = path;
    setTitle(QFileInfo(QString::fromStdString(path)).fileName());
}

void Document::becomeCopyOf(const std::string& templatePath) {
    path_.clear();
    madeFrom_ = templatePath;
}

void Document::setTitle(const QString& title) {
    title_ = title;
    emit titleChanged(title_);
}

void Document::addView(View* view) {
    views_.push_back(view);
    view->document_ = this;
}

void Document::removeView(View* view) {
    std::erase(views_, view);
    // The last window is gone: the document goes with it.
    if (views_.empty() && template_) template_->removeDocument(this);
}

}  // namespace trov::qt
