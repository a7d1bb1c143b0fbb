#include "desktop/map/editors/CCompass.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace cg = compass_geometry;

namespace {
const QColor kNeedleColour(0, 255, 0);
}

CCompass::CCompass(float direction, QWidget* parent)
    : QDialog(parent),
      direction_(direction),
      angle_(new QLabel(this)),
      set_(new QPushButton(QStringLiteral("Set"), this)) {
    setWindowTitle(QStringLiteral("Set Direction"));
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    angle_->setMinimumWidth(angle_->fontMetrics().horizontalAdvance(QStringLiteral("360.0")) + 4);
    layout->addWidget(angle_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addWidget(set_);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    set_->setDefault(true);
    connect(set_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Room for the rose and its "N" above the buttons.
    setMinimumSize(200, 190);
    resize(minimumSize());
    placeNeedle(direction, true);
}

QPoint CCompass::centre() const { return cg::centre(size(), set_->sizeHint().height()); }

QSize CCompass::textSize() const {
    const QFontMetrics m = fontMetrics();
    return {m.horizontalAdvance(QLatin1Char('N')), m.height()};
}

void CCompass::placeNeedle(float degrees, bool opening) {
    needle_ = cg::needleFor(centre(), degrees, opening ? cg::kOpeningPi : cg::kPi);
    label_ = cg::labelFor(centre(), degrees, textSize());
}

void CCompass::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The centre follows the laid-out size.
    placeNeedle(direction_, true);
}

void CCompass::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPoint c = centre();
    p.setBrush(palette().base());
    p.setPen(palette().windowText().color());
    p.drawEllipse(QRect(c.x() - cg::kRadius, c.y() - cg::kRadius, 2 * cg::kRadius, 2 * cg::kRadius));
    p.drawText(QRect(label_, textSize()), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("N"));
    p.drawLine(c, needle_.tail);
    p.setPen(QPen(kNeedleColour, 3));
    p.drawLine(c, needle_.tip);
}

void CCompass::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (cg::inside(centre(), at)) {
        setCursor(Qt::CrossCursor);
        if (const auto d = cg::directionOf(centre(), at)) angle_->setText(QString::asprintf("%0.1f", *d));
    } else {
        unsetCursor();
    }
    QDialog::mouseMoveEvent(event);
}

void CCompass::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && cg::inside(centre(), at)) {
        // The centre pixel itself names no direction: the last one stays.
        if (const auto d = cg::directionOf(centre(), at)) direction_ = *d;
        placeNeedle(direction_, false);
        repaint();
    }
    QDialog::mousePressEvent(event);
}
