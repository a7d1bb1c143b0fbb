#pragma once
// The program's document templates, in the order of registration; opens a file
// with the template of its extension.

#include <memory>
#include <string>
#include <vector>

class QMdiArea;

namespace trov::qt {

class DocTemplate;
class Document;

class DocManager {
public:
    DocManager();
    ~DocManager();
    DocManager(const DocManager&) = delete;
    DocManager& operator=(const DocManager&) = delete;

    DocTemplate& addDocTemplate(std::unique_ptr<DocTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocTemplate>>& templates() const { return templates_; }
    DocTemplate* firstTemplate() const { return templates_.empty() ? nullptr : templates_.front().get(); }
    DocTemplate* templateFor(const std::string& path) const;

    // Where the document windows go.
    void setMdiArea(QMdiArea* area) { area_ = area; }
    QMdiArea* mdiArea() const { return area_; }

    // The open document of the file the path names (however it is spelt), if any.
    Document* findOpenDocument(const std::string& path) const;
    // An open document of the path is brought forward; otherwise the path's
    // template opens it (the first template when no extension matches).
    Document* openDocumentFile(const std::string& path);
    // A new document of the first template.
    Document* newDocument();
    // A new document with the content of a template file but no path, so that
    // no save reaches the template; an unnamed one of the same template that is
    // still open is brought forward instead (its working files are the template's).
    Document* newDocumentFrom(const std::string& templatePath);
    // Shows the document's window on top of the others.
    void bringForward(Document& document) const;

    bool hasOpenDocuments() const;
    // Asks every modified document; false as soon as one says to stay open.
    bool saveAllModified();
    // Closes every document window without asking again.
    void closeAllDocuments();

private:
    std::vector<std::unique_ptr<DocTemplate>> templates_;
    QMdiArea* area_ = nullptr;
};

}  // namespace trov::qt
