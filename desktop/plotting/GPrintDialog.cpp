/*
 * Both dialogs fill the printer of a record that the job later prints with, one by asking the user
 * and one by taking the default.
 */
#include "desktop/plotting/GPrintDialog.h"

#include "desktop/plotting/PrintChooser.h"

GPrintDialog::GPrintDialog() { record_.printer = std::make_unique<QPrinter>(QPrinter::HighResolution); }

GPrintDialog::~GPrintDialog() = default;

int GPrintDialog::doModal() {
    if (!record_.printer) record_.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return printChooser().choose(*record_.printer, record_, parent_) ? IdOk : IdCancel;
}

GBogusPrintDialog::GBogusPrintDialog() {
    record_.options =
        GPrintDeviceData::NoPageNums | GPrintDeviceData::NoSelection | GPrintDeviceData::DisablePrintToFile;
    record_.printer.reset();
}

// The answer is IdOk even when no default printer was found, so a caller has to check the record's
// printer, not the result.
int GBogusPrintDialog::doModal() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printChooser().chooseDefault(*printer)) record_.printer = std::move(printer);
    else record_.printer.reset();
    return IdOk;
}
