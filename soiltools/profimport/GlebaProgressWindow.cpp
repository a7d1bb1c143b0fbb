/*
 * Shows a batch's progress in a window with a Cancel button and keeps the owner disabled
 * meanwhile. start, advance and finish are called in that order; finish may be repeated, since
 * start and the destructor call it too.
 */
#include "soiltools/profimport/GlebaProgressWindow.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

namespace {

QString countText(int done, int total) {
    return QStringLiteral("%1 of %2 soil components converted").arg(done).arg(total);
}

}  // namespace

GlebaProgressWindow::GlebaProgressWindow(QWidget* owner) : owner_(owner) {}

GlebaProgressWindow::~GlebaProgressWindow() { finish(); }

void GlebaProgressWindow::start(int total) {
    finish();
    total_ = total;
    wait_.emplace();
    // An owner that is already disabled is left alone, and finish() will not enable it either.
    if (owner_ && owner_->isEnabled()) {
        owner_->setEnabled(false);
        ownerDisabled_ = true;
    }
    // Not modal: a box the batch shows must stay answerable over it.
    window_ = std::make_unique<QProgressDialog>(countText(0, total), QStringLiteral("Cancel"), 0, total, owner_);
    window_->setWindowTitle(QStringLiteral("Create TROV Soil Files"));
    window_->setWindowModality(Qt::NonModal);
    // QProgressDialog would otherwise reset and hide itself on reaching total; here finish() ends
    // it.
    window_->setAutoClose(false);
    window_->setAutoReset(false);
    window_->setMinimumDuration(showAfterMs_);
    // The owner is disabled; its progress window must still take the Cancel click.
    window_->setEnabled(true);
    window_->setValue(0);
}

bool GlebaProgressWindow::advance(int done) {
    if (!window_) return true;
    window_->setLabelText(countText(done, total_));
    window_->setValue(done);
    // The batch runs in the window's own thread, so a Cancel click is delivered here, before
    // wasCanceled() is asked.
    QCoreApplication::processEvents();
    return !window_->wasCanceled();
}

void GlebaProgressWindow::finish() {
    window_.reset();
    if (ownerDisabled_ && owner_) owner_->setEnabled(true);
    ownerDisabled_ = false;
    wait_.reset();
}
