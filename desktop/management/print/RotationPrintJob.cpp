/*
 * Fits the print framework's job to the rotation table: it gives the print dialog its parent,
 * names the document after the window title and prints the body through one Table1Unit.
 */
#include "desktop/management/print/RotationPrintJob.h"

#include "desktop/management/print/RotationPrintTable.h"

MyPrintJob::MyPrintJob(const std::vector<RotationPrintRow>& rows, const QString& windowTitle, QWidget* parent)
    : rows_(rows), windowTitle_(windowTitle), parent_(parent) {}

bool MyPrintJob::preparePrintInfo() {
    // The parent is set before the base class prepares the print information; a job without a
    // dialog skips this.
    if (GPrintDialog* dialog = printDialog()) dialog->setParent(parent_);
    return GPrintJob::preparePrintInfo();
}

void MyPrintJob::fillDocInfo(GPrintDocInfo& info) {
    GPrintJob::fillDocInfo(info);
    info.docName = windowTitle_;
}

void MyPrintJob::printBody() {
    Table1Unit unit(*this, rows_, windowTitle_);
    unit.print();
}
