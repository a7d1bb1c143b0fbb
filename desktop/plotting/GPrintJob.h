#pragma once
// One print job, from the choice of the printer to the end of the document.
// print() runs a fixed sequence of virtual steps, so a derived job replaces
// single steps; its body (printBody) prints the pages through print units
// (GPrintUnit.h), which share the job's surface, print area and position.

#include <QPoint>
#include <QString>
#include <memory>

#include "desktop/plotting/GPrintInfo.h"
#include "desktop/plotting/PrintGeometry.h"
#include "desktop/plotting/PrintSurface.h"

class GPrintJob {
public:
    enum Result {
        Printed = 0,
        Cancelled = 1,     // the user cancelled the print dialog
        NotStarted = 2,    // no printer or the document could not start (or failed while printing)
        NoOutputFile = 3,  // printing to a file, and no file was chosen
    };

    GPrintJob();
    virtual ~GPrintJob();
    GPrintJob(const GPrintJob&) = delete;
    GPrintJob& operator=(const GPrintJob&) = delete;

    int print();

    // Sets the job up for the default printer without a dialog; the job owns
    // that printer choice. A job that prints this way gives no print dialog.
    virtual void useDefaultPrinter();

    // What the print units use.
    PrintSurface* printerDC() const { return printerDC_.get(); }
    GPrintInfo* printInfo() const { return printInfo_.get(); }
    PrintRect& printArea() { return printArea_; }
    const PrintRect& printArea() const { return printArea_; }
    const PrintRect& pageRect() const { return pageRect_; }
    QPoint& position() { return position_; }
    bool inPage() const { return inPage_; }
    void setInPage(bool inPage) { inPage_ = inPage; }

    GPrintDialog* printDialog() const { return dialog_; }
    GPrintDeviceData* deviceData() const { return deviceData_; }
    bool ownsDeviceData() const { return ownDeviceData_ != nullptr; }
    bool usesInfoDialog() const;
    const QString& outputFile() const { return outputFile_; }

protected:
    // The steps of print(), in order.
    // The print info's own dialog by default; another dialog stays the derived job's.
    virtual GPrintDialog* getPrintDialog();
    virtual bool preparePrintInfo();
    // IdOk to go on.
    virtual int doPrintDialog();
    // Asks for the file when the printer choice prints to a file; false when none was chosen.
    virtual bool prepareJob(QString& outputFile);
    virtual std::unique_ptr<PrintSurface> createPrinterDC();
    virtual void onBeginPrinting();
    virtual void releaseDeviceData(bool abort);
    virtual bool startDocument(const GPrintDocInfo& info);
    virtual void endDocument(bool abort);
    virtual void preparePrinterDC();
    virtual void setupPage();
    // Margins to take off the page (left, top, right and bottom amounts); false for none.
    virtual bool getMargins(PrintRect& margins);
    virtual void fillDocInfo(GPrintDocInfo& info);
    virtual void printBody();

    void setDeviceData(GPrintDeviceData* data) { deviceData_ = data; }

private:
    // Declared before the surface, which draws on their printers.
    std::unique_ptr<GPrintInfo> printInfo_;
    std::unique_ptr<GPrintDeviceData> ownDeviceData_;
    std::unique_ptr<PrintSurface> printerDC_;
    GPrintDialog* dialog_ = nullptr;
    GPrintDeviceData* deviceData_ = nullptr;
    PrintRect printArea_;
    PrintRect pageRect_;
    QPoint position_;
    bool inPage_ = false;
    QString outputFile_;
};
