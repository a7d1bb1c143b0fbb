/*
 * Prints one page through a drawing callback and offers no print dialog once the default printer
 * was chosen.
 */
#include "desktop/hillslope/print/HillslopePrintJob.h"

#include <QPrinter>

void HillslopePrintJob::useDefaultPrinter() {
    direct_ = true;
    GPrintJob::useDefaultPrinter();
}

GPrintDialog* HillslopePrintJob::getPrintDialog() { return direct_ ? nullptr : GPrintJob::getPrintDialog(); }

void HillslopePrintJob::fillDocInfo(GPrintDocInfo& info) {
    GPrintJob::fillDocInfo(info);
    info.docName = name_;
}

void HillslopePrintJob::printBody() {
    PrintSurface* surface = printerDC();
    // Leaving before startPage() keeps page starts and ends paired and never calls an empty
    // callback.
    if (!surface || !page_) return;
    setInPage(true);
    surface->startPage();
    const int dpi = surface->printer() ? surface->printer()->resolution() : surface->logicalDpiY();
    page_(surface->painter(), pageRect().toQRect(), dpi);
    surface->endPage();
    setInPage(false);
}
