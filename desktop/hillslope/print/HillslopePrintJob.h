#pragma once
// The print job of a hillslope project's summary: one page drawn by the view
// in twips on the printer's painter.

#include <QRect>
#include <QString>

#include <functional>

#include "desktop/plotting/GPrintJob.h"

class QPainter;

class HillslopePrintJob : public GPrintJob {
public:
    // Draws the page: the painter, the page's rectangle in device pixels and the printer's dots per inch.
    using Page = std::function<void(QPainter&, const QRect&, int)>;

    HillslopePrintJob(QString documentName, Page page) : name_(std::move(documentName)), page_(std::move(page)) {}

    // Print Direct: the default printer, and no print dialog.
    void useDefaultPrinter() override;

protected:
    GPrintDialog* getPrintDialog() override;
    void fillDocInfo(GPrintDocInfo& info) override;
    void printBody() override;

private:
    QString name_;
    Page page_;
    bool direct_ = false;
};
