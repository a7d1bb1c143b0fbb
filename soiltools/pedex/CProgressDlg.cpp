/*
 * Shows the progress of work that runs on the same thread as the window. There is no worker: the
 * caller's loop calls step(), setPos() or checkCancel(), and each of them first handles waiting
 * events, which lets the window repaint and a click on Cancel set its flag. A job starts with
 * open(), which resets the count and the flag, and ends with close(), which gives the owner back.
 */
#include "soiltools/pedex/CProgressDlg.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include "platform/core/Format.h"

namespace {
void dispatchPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }
}  // namespace

CProgressDlg::CProgressDlg(QWidget* owner) : QDialog(owner), owner_(owner) {
    setModal(false);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    status_ = new QLabel(this);
    status_->setMinimumWidth(280);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignHCenter);
}

void CProgressDlg::open(int mode, int upper, int start, int stepSize) {
    mode_ = mode;
    upper_ = upper;
    step_ = stepSize;
    done_ = 0;
    cancelled_ = false;
    bar_->setRange(start, upper);
    bar_->setValue(start);
    const QString text = mode == Listing ? QStringLiteral("Getting File Info ...") : QStringLiteral("Extracting File ...");
    setWindowTitle(QLatin1Char(' ') + text);
    status_->setText(text);
    // An owner that was already disabled is not marked, so close() will not enable it.
    if (owner_ && owner_->isEnabled()) {
        owner_->setEnabled(false);
        ownerDisabled_ = true;
    }
    // The owner is disabled; the progress window itself must take input.
    setEnabled(true);
    show();
    dispatchPending();
}

void CProgressDlg::setMode(int mode) { mode_ = mode; }

void CProgressDlg::setRange(int lower, int upper) {
    upper_ = upper;
    bar_->setRange(lower, upper);
}

void CProgressDlg::setPos(int position) {
    dispatchPending();
    bar_->setValue(position);
}

void CProgressDlg::step() {
    dispatchPending();
    done_ += step_;
    if (mode_ == Extracting)
        status_->setText(QString::fromStdString(trov::strprintf("%4d/%4d files have been extracted.", done_, upper_)));
    else if (mode_ == Preparing)
        status_->setText(QStringLiteral("Preparing to extract files..."));
    // The listing's bar starts over when it is full.
    const int next = bar_->value() + step_;
    bar_->setValue(next > bar_->maximum() ? bar_->minimum() : next);
}

// Reading the flag clears it, so one cancel request is reported once.
bool CProgressDlg::checkCancel() {
    dispatchPending();
    const bool was = cancelled_;
    cancelled_ = false;
    return was;
}

// Waits while still handling events, so Cancel works during the pause.
void CProgressDlg::pause(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

void CProgressDlg::close() {
    // owner_ is a QPointer and becomes null if the owner is destroyed first.
    if (ownerDisabled_ && owner_) owner_->setEnabled(true);
    ownerDisabled_ = false;
    hide();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event) {
    // Enter does not close the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(event);
}
