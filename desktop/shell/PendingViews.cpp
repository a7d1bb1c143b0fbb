#include "desktop/shell/PendingViews.h"

#include <QLabel>
#include <QVBoxLayout>

PendingView::PendingView(QWidget* parent) : trov::qt::View(parent) {
    label_ = new QLabel(this);
    label_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

void PendingView::onInitialUpdate() {
    if (trov::qt::Document* doc = document())
        label_->setText(doc->pathName().empty() ? doc->title() : QString::fromStdString(doc->pathName()));
}
