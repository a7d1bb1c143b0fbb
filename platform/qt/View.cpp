/*
 * A view that has a document leaves it when destroyed.
 */
#include "platform/qt/View.h"

#include "platform/qt/Document.h"

namespace trov::qt {

View::View(QWidget* parent) : QWidget(parent) {}

View::~View() {
    if (document_) document_->removeView(this);
}

}  // namespace trov::qt
