#pragma once
// How a print job gets its printer: Qt's print dialog, or the default printer
// without asking. Tests install a chooser of their own, as they do a reporter.

class QPrinter;
class QWidget;
struct GPrintDeviceData;

class PrintChooser {
public:
    virtual ~PrintChooser() = default;
    // Shows the print dialog (object name "printDialog") for the printer and the
    // record's options; on OK the record takes the page range chosen. True for OK.
    virtual bool choose(QPrinter& printer, GPrintDeviceData& record, QWidget* parent);
    // Sets the printer up for the system's default printer; false when there is none.
    virtual bool chooseDefault(QPrinter& printer);
};

// The process-wide chooser; Qt's dialog and default printer unless one is installed.
PrintChooser& printChooser();
// Installs a chooser (not owned) and returns the one it replaces; null restores Qt's.
PrintChooser* setPrintChooser(PrintChooser* chooser);
