#include "desktop/plotting/PagePreview.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace page_preview {

void show(QWidget* parent, const QString& documentName, const Page& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent, [&page](QPrinter* target) {
        QPainter painter(target);
        const QRect rect(QPoint(0, 0), target->pageLayout().paintRectPixels(target->resolution()).size());
        page(painter, rect, target->resolution());
    });
    preview.exec();
}

}  // namespace page_preview
