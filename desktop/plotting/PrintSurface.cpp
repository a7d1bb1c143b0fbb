/*
 * Runs a printed document through a QPainter on a printer it does not own. startDoc() begins the
 * painter, startPage() and endPage() bracket the pages, and endDoc() or abortDoc() finishes; an
 * active painter is what marks a document as open.
 */
#include "desktop/plotting/PrintSurface.h"

#include <QFile>
#include <QPrinter>

PrintSurface::PrintSurface(QPrinter* printer) : printer_(printer) {}

PrintSurface::~PrintSurface() {
    if (isActive()) abortDoc();
}

bool PrintSurface::hasPrinter() const { return printer_ && printer_->isValid(); }

int PrintSurface::horizontalResolution() const { return printer_ ? printer_->width() : 0; }

int PrintSurface::verticalResolution() const { return printer_ ? printer_->height() : 0; }

int PrintSurface::logicalDpiY() const { return printer_ ? printer_->logicalDpiY() : 0; }

bool PrintSurface::startDoc(const GPrintDocInfo& info) {
    if (!hasPrinter() || isActive()) return false;
    printer_->setDocName(info.docName);
    if (!info.output.isEmpty()) printer_->setOutputFileName(info.output);
    // Read back from the printer, since a file name may have been set there already when
    // info.output is empty. abortDoc() removes this file.
    outputFile_ = printer_->outputFileName();
    pageOpen_ = false;
    pagesEnded_ = 0;
    return painter_.begin(printer_);
}

bool PrintSurface::startPage() {
    if (!isActive()) return false;
    if (pageOpen_) return true;
    // The document's first page is already there.
    if (pagesEnded_ > 0 && !printer_->newPage()) return false;
    pageOpen_ = true;
    return true;
}

void PrintSurface::endPage() {
    if (!pageOpen_) return;
    pageOpen_ = false;
    // Only counts: the new page is asked for by the next startPage(), so ending the last page adds
    // no blank one.
    ++pagesEnded_;
}

bool PrintSurface::endDoc() {
    if (!isActive()) return !failed();
    pageOpen_ = false;
    if (!painter_.end()) endFailed_ = true;
    return !failed();
}

void PrintSurface::abortDoc() {
    // Set even when no document is open, so that failed() and endDoc() report the abort
    // afterwards.
    aborted_ = true;
    if (!isActive()) return;
    // A spooled job is cancelled where the printer allows it; a print file
    // would hold a cut document, so it goes.
    printer_->abort();
    pageOpen_ = false;
    painter_.end();
    if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
}

bool PrintSurface::failed() const {
    if (aborted_ || endFailed_) return true;
    return printer_ && (printer_->printerState() == QPrinter::Error || printer_->printerState() == QPrinter::Aborted);
}
