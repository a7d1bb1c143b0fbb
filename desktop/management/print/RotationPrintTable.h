#pragma once
// The one printable unit of the rotation printout: the operations as a table
// of Date, OperationType, Name and Comment, with the heading, the footer and
// the column headings on every page.

#include <QFont>
#include <QString>
#include <vector>

#include "desktop/management/print/RotationPrintout.h"
#include "desktop/plotting/GPrintUnit.h"

class Table1Unit : public GPrintUnit {
public:
    // rows and windowTitle stay the caller's and must outlive the unit.
    Table1Unit(GPrintJob& job, const std::vector<RotationPrintRow>& rows, const QString& windowTitle);

    int print() override;
    void layoutColumns() override;
    void createFonts() override;
    void measureFonts() override;
    void pageStartHook() override;
    void pageEndHook() override;

    // The heading and footer blocks as printed (parts split by the codes 31 and 30).
    static QString headingText();
    QString footerText() const;

private:
    const std::vector<RotationPrintRow>& rows_;
    const QString& windowTitle_;
    QFont columnHeadingFont_;
    QFont bodyFont_;
    QFont footerFont_;
    QFont headingFont_;
};
