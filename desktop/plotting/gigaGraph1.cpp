/*
 * Builds a dialog around a single chart frame and reports its closing to the owner's callback, if
 * there is one. The close box and Escape both lead to closeEvent(), which calls the owner before
 * accepting the event, so the window still exists during the callback.
 */
#include "desktop/plotting/gigaGraph1.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "desktop/plotting/ChartFrame.h"

gigaGraph1::gigaGraph1(OwnerCallback owner, QWidget* parent) : QDialog(parent), owner_(std::move(owner)) {
    setObjectName(QStringLiteral("dialog%1").arg(kDialogId));
    setWindowTitle(QStringLiteral("Graphs"));
    setAttribute(Qt::WA_DeleteOnClose);
    frame_ = new ChartFrame(this);
    frame_->setObjectName(QStringLiteral("control%1").arg(kFrameId));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    resize(520, 400);
}

void gigaGraph1::OnClose() {
    if (owner_) owner_(this);
}

void gigaGraph1::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}

// Escape closes the window like its close box, so the owner hears of it.
void gigaGraph1::reject() { close(); }
