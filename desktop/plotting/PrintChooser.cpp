/*
 * Picks the printer for a print job, either by asking through Qt's print dialog or by taking the
 * system default. Callers go through printChooser(), which prefers the pointer set by
 * setPrintChooser() and otherwise falls back to a built-in instance. The job's record limits what
 * the dialog offers, and a page range the user accepts goes back into it.
 */
#include "desktop/plotting/PrintChooser.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "desktop/plotting/GPrintDialog.h"

namespace {

// Returned by reference so that setPrintChooser() can write the same pointer that printChooser()
// reads.
PrintChooser*& installed() {
    static PrintChooser* current = nullptr;
    return current;
}

}  // namespace

bool PrintChooser::choose(QPrinter& printer, GPrintDeviceData& record, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, !(record.options & GPrintDeviceData::NoSelection));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, !(record.options & GPrintDeviceData::NoPageNums));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, !(record.options & GPrintDeviceData::DisablePrintToFile));
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(record.minPage, record.maxPage);
    // A range such as 3 to 5 is preset; 0 to 0 or 5 to 3 is left out.
    if (record.fromPage >= 1 && record.fromPage <= record.toPage) printer.setFromTo(record.fromPage, record.toPage);
    printer.setPrintRange(QPrinter::AllPages);
    if (dialog.exec() != QDialog::Accepted) return false;
    // With any other choice the record keeps the fromPage and toPage it came with.
    if (printer.printRange() == QPrinter::PageRange) {
        record.fromPage = printer.fromPage();
        record.toPage = printer.toPage();
    }
    return true;
}

bool PrintChooser::chooseDefault(QPrinter& printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    return printer.isValid();
}

PrintChooser& printChooser() {
    static PrintChooser qtChooser;
    PrintChooser* current = installed();
    return current ? *current : qtChooser;
}

PrintChooser* setPrintChooser(PrintChooser* chooser) {
    PrintChooser* previous = installed();
    installed() = chooser;
    return previous;
}
