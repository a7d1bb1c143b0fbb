#include "desktop/common/CProgressDlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/common/TitleWidth.h"

namespace {

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

CProgressDlg::CProgressDlg(int mode, const QString& caption)
    : bar_(new QProgressBar(this)),
      status_(new QLabel("Year 1 of 1", this)),
      cancel_(new QPushButton("Cancel", this)),
      mode_(mode),
      caption_(caption) {
    setObjectName(res::dialogName(kResource));
    setModal(false);
    bar_->setObjectName(res::controlName(ProgressBar));
    bar_->setRange(lower_, upper_);
    bar_->setValue(lower_);
    bar_->setTextVisible(false);
    status_->setObjectName(res::controlName(StatusText));
    status_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(status_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel_);
    row->addStretch();
    layout->addLayout(row);
    setMinimumWidth(320);
    // Cancel asks to stop the run: it is never the button Enter presses.
    cancel_->setAutoDefault(false);
    cancel_->setDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &CProgressDlg::reject);
}

CProgressDlg::~CProgressDlg() { DestroyWindow(); }

QString CProgressDlg::windowCaption() const {
    switch (mode_) {
    case Hillslope:
        return runIndex_ >= 1 ? QString("Running TROV Hillslope...%1").arg(runIndex_) : "Running TROV Hillslope...";
    case Pluvex: return "Running PLUVEX...";
    case WatershedMerge: return "Running TROV, merging Hillslopes results...";
    case Watershed: return "Running TROV watershed...";
    case Tempra: return "Running TEMPRA...";
    case Caller: return caption_;
    default: return "Running TROV...";
    }
}

bool CProgressDlg::Create(QWidget* owner) {
    // Under a modal dialog (cover calibration runs from one) a window of its own
    // would take no clicks, and disabling the owner could disable that dialog
    // with it: the progress window is then modal itself and disables nothing.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool underModal = modal && modal != this;
    setWindowModality(underModal ? Qt::ApplicationModal : Qt::NonModal);
    QWidget* target = underModal ? nullptr : (owner ? owner->window() : mainWindow());
    if (target && target->isEnabled()) {
        if (auto* area = target->findChild<QMdiArea*>()) {
            area_ = area;
            activeBefore_ = area->activeSubWindow();
        }
        focusBefore_ = target->focusWidget();
        target->setEnabled(false);
        owner_ = target;
        ownerDisabled_ = true;
    }
    // Kept above the window it greys (or the dialog it runs under): a click on that window
    // would otherwise cover the year count and Cancel until the run ends.
    const QWidget* below = underModal ? modal->window() : target;
    if (QWindow* keeper = below ? below->windowHandle() : nullptr) {
        winId();
        windowHandle()->setTransientParent(keeper);
    }
    setWindowTitle(windowCaption());
    keepTitleWhole(*this);
    const bool years = mode_ == Hillslope || mode_ == WatershedMerge || mode_ == Watershed;
    if (years)
        status_->setText(QString("Year %1 of %2").arg(1).arg(totalYears_));
    else if (mode_ == Pluvex || mode_ == Tempra || mode_ == Caller)
        status_->clear();
    show();
    if (!isVisible()) {
        reenableOwner();
        return false;
    }
    pumpMessages();
    return true;
}

bool CProgressDlg::checkCancelButton() {
    pumpMessages();
    const bool pressed = cancelPressed_;
    cancelPressed_ = false;
    return pressed;
}

void CProgressDlg::setRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    bar_->setRange(lower, upper);
}

void CProgressDlg::setPos(int position) {
    pumpMessages();
    bar_->setValue(position);
}

void CProgressDlg::offsetPos(int offset) {
    pumpMessages();
    bar_->setValue(bar_->value() + offset);
}

void CProgressDlg::stepIt() {
    pumpMessages();
    const int next = bar_->value() + step_;
    bar_->setValue(next > upper_ ? lower_ : next);
}

void CProgressDlg::showYear(int year) { status_->setText(QString("Year %1 of %2").arg(year).arg(totalYears_)); }

void CProgressDlg::setStatus(const QString& text) { status_->setText(text); }

void CProgressDlg::pumpMessages() { QApplication::processEvents(QEventLoop::AllEvents); }

void CProgressDlg::DestroyWindow() {
    reenableOwner();
    hide();
}

void CProgressDlg::reject() { cancelPressed_ = true; }

void CProgressDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CProgressDlg::reenableOwner() {
    if (ownerDisabled_ && owner_) owner_->setEnabled(true);
    ownerDisabled_ = false;
    if (!area_ || !activeBefore_) return;
    // Enabling the frame again lets the area activate another window, now or as the
    // frame becomes active: the one that was active is put back both times, unless a window
    // opened since has come to the front (the project the wizard made after its climate run).
    const auto restore = [area = area_, window = activeBefore_, known = area_->subWindowList()] {
        if (!area || !window || area->activeSubWindow() == window) return;
        if (!area->activeSubWindow() || known.contains(area->activeSubWindow())) area->setActiveSubWindow(window);
    };
    restore();
    QTimer::singleShot(0, area_, restore);
    // Disabling the frame took the focus out of it. Without a focus to go back
    // to, the window system's activation (which comes later) gives it to the
    // first control of the first window, which then comes to the front.
    QWidget* focus = focusBefore_;
    if (!focus || !focus->isEnabled() || !focus->isVisible() || !activeBefore_->isAncestorOf(focus))
        focus = activeBefore_->widget();
    if (focus) focus->setFocus(Qt::OtherFocusReason);
    area_.clear();
    activeBefore_.clear();
    focusBefore_.clear();
}
