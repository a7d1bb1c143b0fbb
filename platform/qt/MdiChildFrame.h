#pragma once
// The child frame of a document window in the main frame's MDI area. It asks the
// document whether it may close when its last window goes.

#include <QMdiSubWindow>

namespace trov::qt {

class Document;
class DocTemplate;
class View;

class MdiChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MdiChildFrame(QWidget* parent = nullptr);

    // Builds the client area for the document; the default is one view of the
    // template's kind. False when the window cannot be built.
    virtual bool onCreateClient(DocTemplate& docTemplate, Document& document);

    // The view of the frame (the first one when the client holds several).
    View* activeView() const { return view_; }
    Document* document() const;
    // Closes the window without asking the document (it has been asked already).
    void closeWithoutAsking();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Adds a view of the template's kind to the document, for clients of several panes.
    View* createView(DocTemplate& docTemplate, Document& document, QWidget* parent);
    void setActiveView(View* view) { view_ = view; }

private:
    View* view_ = nullptr;
    bool askOnClose_ = true;
};

}  // namespace trov::qt
