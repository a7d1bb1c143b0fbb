#pragma once
// What one print job knows about its pages: its own print dialog (whose record
// holds the page range), the drawing rectangle of a page and the number of the
// page being printed.

#include <memory>

#include "desktop/plotting/GPrintDialog.h"
#include "desktop/plotting/PrintGeometry.h"

class GPrintInfo {
public:
    GPrintInfo();
    ~GPrintInfo();
    GPrintInfo(const GPrintInfo&) = delete;
    GPrintInfo& operator=(const GPrintInfo&) = delete;

    GPrintDialog* printDialog() const { return dialog_.get(); }

    int minPage() const { return dialog_->record().minPage; }
    int maxPage() const { return dialog_->record().maxPage; }
    void setMinPage(int page) { dialog_->record().minPage = page; }
    void setMaxPage(int page) { dialog_->record().maxPage = page; }

    // The page's drawing rectangle in logical units (device pixels when printing).
    PrintRect drawRect;
    // Starts at 1 and counts up with every finished page.
    int pageNumber = 1;

private:
    std::unique_ptr<GPrintDialog> dialog_;
};
