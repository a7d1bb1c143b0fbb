#include "desktop/plotting/PagePreview.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace page_preview {

void show(QWidget* parent, const QString& documentName, const Page& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    // Qt opens the preview small, with half its toolbar folded away: room for the
    // whole toolbar and most of the screen for the page.
    if (const QScreen* screen = parent ? parent->screen() : preview.screen()) {
        const QSize space = screen->availableGeometry().size() * 3 / 4;
        preview.resize(space.expandedTo(preview.sizeHint()).boundedTo(screen->availableGeometry().size()));
    }
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, parent, [&page](QPrinter* target) {
        QPainter painter(target);
        const QRect rect(QPoint(0, 0), target->pageLayout().paintRectPixels(target->resolution()).size());
        page(painter, rect, target->resolution());
    });
    preview.exec();
}

}  // namespace page_preview
