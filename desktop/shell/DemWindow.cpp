/*
 * Builds two plain widgets of the DEM window: a view with the document's path and a pane with a
 * fixed text.
 */
#include "desktop/shell/DemWindow.h"

#include <QLabel>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"

DemFileView::DemFileView(QWidget* parent) : trov::qt::View(parent) {
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

void DemFileView::onInitialUpdate() {
    // A document without a path shows its title instead; without a document the label stays empty.
    if (trov::qt::Document* doc = document())
        label_->setText(doc->pathName().empty() ? doc->title() : QString::fromStdString(doc->pathName()));
}

DemControlPane::DemControlPane(const QString& text, int dialog, QWidget* parent) : QWidget(parent) {
    // With dialog 0 the pane gets no object name here.
    if (dialog != 0) setObjectName(res::dialogName(dialog));
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
}
