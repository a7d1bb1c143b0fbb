#pragma once
// The rotation editor's print job: its body prints the one table unit.

#include <QString>
#include <vector>

#include "desktop/management/print/RotationPrintout.h"
#include "desktop/plotting/GPrintJob.h"

class QWidget;

class MyPrintJob : public GPrintJob {
public:
    // rows and windowTitle stay the caller's and must outlive the job.
    MyPrintJob(const std::vector<RotationPrintRow>& rows, const QString& windowTitle, QWidget* parent = nullptr);

protected:
    bool preparePrintInfo() override;
    void fillDocInfo(GPrintDocInfo& info) override;
    void printBody() override;

private:
    const std::vector<RotationPrintRow>& rows_;
    const QString& windowTitle_;
    QWidget* parent_;
};
