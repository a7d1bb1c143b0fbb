#pragma once
// A document template: the kind of document a file extension opens, with the
// view and child frame that show it. The template string has the Windows form
// "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document"
// (window title, document name, new-file name, filter name, extension, type id, type name).

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMdiArea;

namespace trov::qt {

class Document;
class MdiChildFrame;
class View;

class DocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<Document>()>;
    using ViewFactory = std::function<View*()>;
    using FrameFactory = std::function<MdiChildFrame*()>;

    enum DocString { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

    DocTemplate(int resourceId, std::string templateString, DocumentFactory makeDocument, ViewFactory makeView,
                FrameFactory makeFrame = {});
    ~DocTemplate();
    DocTemplate(const DocTemplate&) = delete;
    DocTemplate& operator=(const DocTemplate&) = delete;

    int resourceId() const { return resourceId_; }
    std::string docString(DocString which) const;
    // True when the path ends in the template's extension (letter case ignored).
    bool matchesExtension(const std::string& path) const;

    // Opens the file (or a new document for an empty path) in a new child window
    // of the area. Null when the document or its window could not be made.
    Document* openDocumentFile(const std::string& path, QMdiArea& area);
    // The open document of that path, if any.
    Document* findDocument(const std::string& path) const;

    std::vector<Document*> documents() const;
    View* createView(Document& document);

private:
    friend class Document;
    void removeDocument(Document* document);

    int resourceId_;
    std::vector<std::string> strings_;
    DocumentFactory makeDocument_;
    ViewFactory makeView_;
    FrameFactory makeFrame_;
    std::vector<std::unique_ptr<Document>> documents_;
    int untitledCount_ = 0;
};

}  // namespace trov::qt
