/*
 * Runs a print job as a fixed chain of replaceable steps: choose a printer, open a surface on it,
 * lay out the page, print the body and close the document. The steps share deviceData_, a plain
 * pointer either to the record of the print info's dialog or to the job's own record from
 * useDefaultPrinter. Each step relies on what earlier ones left in the members, so a derived job
 * that replaces one must leave the same state behind.
 */
#include "desktop/plotting/GPrintJob.h"

#include <QPrinter>

#include "platform/qt/FileDialogs.h"

GPrintJob::GPrintJob() = default;

GPrintJob::~GPrintJob() = default;

int GPrintJob::print() {
    // The surface goes before the printer choice it may point at.
    printerDC_.reset();
    printInfo_ = std::make_unique<GPrintInfo>();
    dialog_ = getPrintDialog();
    // Without a dialog, deviceData_ must already be set, for instance by useDefaultPrinter before
    // print() is called.
    if (dialog_) {
        if (!preparePrintInfo()) return NotStarted;
        if (doPrintDialog() != GPrintDialog::IdOk) return Cancelled;
    }
    // The chosen path is kept in outputFile_, from where fillDocInfo passes it to the document.
    if (!prepareJob(outputFile_)) return NoOutputFile;
    printerDC_ = createPrinterDC();
    if (!printerDC_ || !printerDC_->hasPrinter()) return NotStarted;
    if (!deviceData_ || !deviceData_->printer) return NotStarted;

    preparePrinterDC();
    setupPage();
    GPrintDocInfo info;
    fillDocInfo(info);
    onBeginPrinting();
    // A failed start has already been cleaned up inside startDocument, so nothing is left to close
    // here.
    if (!startDocument(info)) return NotStarted;

    printBody();
    // A printer that failed, or a body that aborted, has printed nothing usable.
    const bool failed = printerDC_->failed();
    endDocument(failed);
    releaseDeviceData(failed);
    // The surface is asked again so that a failure while closing the document counts too.
    return failed || printerDC_->failed() ? NotStarted : Printed;
}

bool GPrintJob::usesInfoDialog() const { return dialog_ && printInfo_ && dialog_ == printInfo_->printDialog(); }

GPrintDialog* GPrintJob::getPrintDialog() { return printInfo_ ? printInfo_->printDialog() : nullptr; }

bool GPrintJob::preparePrintInfo() {
    // With a dialog of its own, a derived job must set the device data itself.
    if (!usesInfoDialog()) return true;
    GPrintDeviceData& record = dialog_->record();
    // Done before the range is copied, as printInfo_ reads this same record. A minimum of 5 with a
    // maximum of 3 becomes 5 to 5, and the dialog then starts with that range.
    if (record.maxPage < record.minPage) record.maxPage = record.minPage;
    record.fromPage = printInfo_->minPage();
    record.toPage = printInfo_->maxPage();
    // This replaces an earlier choice from useDefaultPrinter, which is why a job printing that way
    // must return no dialog.
    deviceData_ = &record;
    return true;
}

int GPrintJob::doPrintDialog() { return dialog_ ? dialog_->doModal() : GPrintDialog::IdCancel; }

bool GPrintJob::prepareJob(QString& outputFile) {
    QPrinter* printer = deviceData_ ? deviceData_->printer.get() : nullptr;
    // A missing printer is not reported here; print() finds it right after, when it checks the
    // surface and the device data.
    if (!printer || printer->outputFormat() != QPrinter::PdfFormat) return true;
    if (!printer->outputFileName().isEmpty()) {
        outputFile = printer->outputFileName();
        return true;
    }
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Print to File");
    options.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
    options.defaultSuffix = QStringLiteral("pdf");
    options.initialPath = QStringLiteral("Output.pdf");
    options.parent = dialog_ ? dialog_->parent() : nullptr;
    const auto chosen = trov::qt::chooseSaveFile(options);
    if (!chosen) return false;
    outputFile = *chosen;
    return true;
}

std::unique_ptr<PrintSurface> GPrintJob::createPrinterDC() {
    if (!deviceData_) return nullptr;
    return std::make_unique<PrintSurface>(deviceData_->printer.get());
}

void GPrintJob::onBeginPrinting() {}

void GPrintJob::releaseDeviceData(bool abort) {
    // The next job starts from one copy again.
    if (!abort && deviceData_ && deviceData_->printer) deviceData_->printer->setCopyCount(1);
}

bool GPrintJob::startDocument(const GPrintDocInfo& info) {
    if (printerDC_ && printerDC_->startDoc(info)) return true;
    // The document is aborted, so the copy count is left alone and the surface is detached from
    // its printer.
    releaseDeviceData(true);
    endDocument(true);
    return false;
}

void GPrintJob::endDocument(bool abort) {
    if (!printerDC_) return;
    if (abort) printerDC_->abortDoc();
    else printerDC_->endDoc();
    printerDC_->detach();
}

void GPrintJob::preparePrinterDC() {
    // Logical units stay the device's pixels, y growing downward: the painter's own.
    if (printerDC_) printerDC_->setPrinting(true);
}

void GPrintJob::setupPage() {
    if (!printInfo_ || !printerDC_) return;
    // The left edge sits a little in from the printable edge.
    PrintRect rect{12, 0, printerDC_->horizontalResolution(), printerDC_->verticalResolution()};
    // The page rectangle is stored before the margins come off, the print area after. A surface of
    // 4800 by 6600 with margins of 100 gives a page of 12, 0, 4800, 6600 and an area of 112, 100,
    // 4700, 6500.
    pageRect_ = rect;
    PrintRect margins;
    if (getMargins(margins)) {
        rect.left += margins.left;
        rect.top += margins.top;
        rect.right -= margins.right;
        rect.bottom -= margins.bottom;
        rect = rect.normalized();
    }
    printArea_ = rect;
    printInfo_->drawRect = rect;
}

bool GPrintJob::getMargins(PrintRect&) { return false; }

void GPrintJob::fillDocInfo(GPrintDocInfo& info) {
    info = {};
    if (!outputFile_.isEmpty()) info.output = outputFile_;
}

void GPrintJob::printBody() {}

// Call this before print(). The record is moved out of the local dialog, printer included, so that
// the choice outlives it. If there is no default printer, the record holds none and print() ends
// with NotStarted.
void GPrintJob::useDefaultPrinter() {
    // A surface left from an earlier try must not outlive the printer it points at.
    if (printerDC_ && !printerDC_->isActive()) printerDC_.reset();
    ownDeviceData_ = std::make_unique<GPrintDeviceData>();
    GBogusPrintDialog dialog;
    dialog.doModal();
    *ownDeviceData_ = std::move(dialog.record());
    deviceData_ = ownDeviceData_.get();
}
