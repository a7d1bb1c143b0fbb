#pragma once
// The print dialog of a job and the printer choice it leaves behind, which the
// job prints with (its device data). The dialog itself is Qt's, shown through
// the print chooser (PrintChooser.h).

#include <QPrinter>
#include <memory>

class QWidget;

// What a print dialog chose: the printer (with its copies and collation), the
// page range and the dialog's options.
struct GPrintDeviceData {
    // Option bits.
    static constexpr unsigned NoPageNums = 1;
    static constexpr unsigned NoSelection = 2;
    static constexpr unsigned DisablePrintToFile = 4;

    std::unique_ptr<QPrinter> printer;  // null when no printer was chosen
    unsigned options = NoSelection;
    int minPage = 1;
    int maxPage = 0xFFFF;
    int fromPage = 1;
    int toPage = 0xFFFF;
};

class GPrintDialog {
public:
    enum Result { IdOk = 1, IdCancel = 2 };

    GPrintDialog();
    virtual ~GPrintDialog();
    GPrintDialog(const GPrintDialog&) = delete;
    GPrintDialog& operator=(const GPrintDialog&) = delete;

    // Shows the dialog; IdOk or IdCancel.
    virtual int doModal();

    GPrintDeviceData& record() { return record_; }
    const GPrintDeviceData& record() const { return record_; }
    void setParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

protected:
    GPrintDeviceData record_;

private:
    QWidget* parent_ = nullptr;
};

// Answers OK for the default printer without showing anything. Without a
// default printer the record keeps no printer, so a job using it cannot start.
class GBogusPrintDialog : public GPrintDialog {
public:
    GBogusPrintDialog();
    int doModal() override;
};
