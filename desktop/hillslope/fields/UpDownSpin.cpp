/*
 * Steps the whole number held in a line edit. The edit's text is the only position kept, so each
 * click reads it again and writes the result back through setPosition().
 */
#include "desktop/hillslope/fields/UpDownSpin.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>

UpDownSpin::UpDownSpin(QLineEdit* buddy, QWidget* parent)
    : QWidget(parent), buddy_(buddy), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [button, arrow, step] : {std::tuple{up_, Qt::UpArrow, 1}, std::tuple{down_, Qt::DownArrow, -1}}) {
        button->setArrowType(arrow);
        // A held button repeats its clicked signal, and so the step.
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, s = step] { stepBy(s); });
    }
}

void UpDownSpin::setRange(int low, int high) {
    low_ = std::min(low, high);
    high_ = std::max(low, high);
}

void UpDownSpin::setPosition(int position) { buddy_->setText(QString::number(std::clamp(position, low_, high_))); }

// With a range of 0 to 100, a typed 250 steps down to 99 and up to 100; text that is no number
// counts as 0.
void UpDownSpin::stepBy(int steps) {
    bool ok = false;
    const int now = buddy_->text().trimmed().toInt(&ok);
    setPosition((ok ? std::clamp(now, low_, high_) : low_) + steps);
}
