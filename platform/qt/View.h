#pragma once
// A view: the widget that shows a document inside its child frame.

#include <QWidget>

#include "platform/qt/CommandTarget.h"

namespace trov::qt {

class Document;

class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(QWidget* parent = nullptr);
    ~View() override;

    Document* document() const { return document_; }
    // Called once after the view joined its document and frame.
    virtual void onInitialUpdate() {}
    // True when the initial update could not show the document: its window is not kept.
    virtual bool openFailed() const { return false; }

private:
    friend class Document;
    friend class DocTemplate;
    Document* document_ = nullptr;
};

}  // namespace trov::qt
