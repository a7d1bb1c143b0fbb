#pragma once
// A document of the document/view layer: a file path, a title, a modified flag,
// the views that show it, and the question whether to save it when it closes.

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "platform/qt/CommandTarget.h"

namespace trov::qt {

class DocTemplate;
class View;

class Document : public QObject, public CommandTarget {
    Q_OBJECT
public:
    Document();
    ~Document() override;

    // A new, unnamed document; false stops the opening.
    virtual bool onNewDocument() { return true; }
    // A document for an existing file; false stops the opening.
    virtual bool onOpenDocument(const std::string& /*path*/) { return true; }
    // Writes the document to the path; false when it failed.
    virtual bool onSaveDocument(const std::string& /*path*/) { return true; }
    // Asked before the document's last window closes: true lets it close. When
    // modified, asks "Save changes to %s?" (Yes saves, Cancel keeps the window).
    virtual bool saveModified();
    // The document's last window is closing for certain (after any question).
    virtual void onCloseDocument() {}

    bool isModified() const { return modified_; }
    void setModifiedFlag(bool modified = true) { modified_ = modified; }

    const std::string& pathName() const { return path_; }
    void setPathName(const std::string& path);
    // A document made from a template file: it has no path of its own (its
    // first save asks for a name) and keeps its title; the file it was made from.
    void becomeCopyOf(const std::string& templatePath);
    const std::string& madeFrom() const { return madeFrom_; }
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    DocTemplate* docTemplate() const { return template_; }
    const std::vector<View*>& views() const { return views_; }
    View* firstView() const { return views_.empty() ? nullptr : views_.front(); }

signals:
    void titleChanged(const QString& title);

private:
    friend class DocTemplate;
    friend class View;
    void addView(View* view);
    void removeView(View* view);

    DocTemplate* template_ = nullptr;
    std::vector<View*> views_;
    std::string path_;
    std::string madeFrom_;
    QString title_;
    bool modified_ = false;
};

}  // namespace trov::qt
