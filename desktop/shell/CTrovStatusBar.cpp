#include "desktop/shell/CTrovStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include "platform/core/Format.h"

namespace {

// The texts that size the panes, in pane order; the message pane stretches.
const char* const kPrompts[CTrovStatusBar::kPaneCount] = {"", "SCALE", "X:123456", "Y:123456", "CAP", "NUM", "SCRL"};

// The scale pane paints through its status bar while owner-drawn.
class ScalePane : public QLabel {
public:
    explicit ScalePane(const CTrovStatusBar& bar) : QLabel(nullptr), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!bar_.isScaleOwnerDrawn()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter p(this);
        bar_.DrawItem(p, rect());
    }

private:
    const CTrovStatusBar& bar_;
};

}  // namespace

CTrovStatusBar::CTrovStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("statusBar"));
    // The fixed panes sit side by side in one permanent widget, spaced as the bar spaces
    // its own: the bar lays all its widgets out anew for each one added.
    auto* fixed = new QWidget;
    auto* row = new QHBoxLayout(fixed);
    row->setContentsMargins(QMargins());
    row->setSpacing(6);
    for (int i = 0; i < kPaneCount; ++i) {
        QLabel* label = i == Scale ? new ScalePane(*this) : new QLabel;
        label->setObjectName(QStringLiteral("pane%1").arg(i));
        const int width = fontMetrics().horizontalAdvance(QString::fromLatin1(kPrompts[i])) + 8;
        promptWidths_.push_back(width);
        if (i == Message) {
            addWidget(label, 1);
        } else {
            // The coordinate panes stay empty until a map fills them, the scale pane shows
            // its prompt; the key panes stay blank, as the keyboard's lock states cannot be read here.
            if (i == Scale) label->setText(QString::fromLatin1(kPrompts[i]));
            label->setFixedWidth(width);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            row->addWidget(label);
        }
        panes_.push_back(label);
    }
    addPermanentWidget(fixed);
}

void CTrovStatusBar::setPaneText(int p, const QString& text) {
    if (QLabel* l = qobject_cast<QLabel*>(pane(p))) l->setText(text);
}

QString CTrovStatusBar::paneText(int p) const {
    const QLabel* l = qobject_cast<QLabel*>(pane(p));
    return l ? l->text() : QString();
}

QWidget* CTrovStatusBar::pane(int p) const {
    return p >= 0 && p < kPaneCount ? panes_[static_cast<std::size_t>(p)] : nullptr;
}

int CTrovStatusBar::paneWidth(int p) const {
    const QWidget* w = pane(p);
    return w ? w->width() : 0;
}

void CTrovStatusBar::setPaneDisabled(int p, bool disabled) {
    if (QWidget* w = pane(p)) {
        w->setEnabled(!disabled);
        if (disabled)
            setPaneText(p, {});
        else if (paneText(p).isEmpty() && p == Scale)
            setPaneText(p, QString::fromLatin1(kPrompts[p]));
    }
}

bool CTrovStatusBar::isPaneDisabled(int p) const {
    const QWidget* w = pane(p);
    return w && !w->isEnabled();
}

void CTrovStatusBar::setScale(int value, int pixels, int metric) {
    scaleValue_ = value;
    segmentPixels_ = pixels;
    metric_ = metric;
}

void CTrovStatusBar::setScaleOwnerDrawn(bool ownerDrawn, int width) {
    ownerDrawn_ = ownerDrawn;
    QWidget* w = pane(Scale);
    w->setFixedWidth(ownerDrawn ? width : promptWidths_[Scale]);
    w->update();
}

QStringList CTrovStatusBar::scaleLabels(int value, int metric) {
    using trov::strprintf;
    if (metric && value < 100)
        return {QString::fromStdString(strprintf("%dm", value)), QString::fromStdString(strprintf("%dm", 2 * value))};
    if (metric)
        return {QString::fromStdString(strprintf("%3.1fkm", value / 1000.0)),
                QString::fromStdString(strprintf("%3.1fkm", 2 * value / 1000.0))};
    return {QString::fromStdString(strprintf("%dft", value)), QString::fromStdString(strprintf("%dft", 2 * value))};
}

void CTrovStatusBar::DrawItem(QPainter& painter, const QRect& rect) const {
    const int y = rect.top() + rect.height() / 5;
    const int x0 = rect.left() + 10;
    const int x1 = x0 + segmentPixels_;
    const int x2 = x1 + segmentPixels_;
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(QColor(255, 0, 0));
    painter.drawRect(QRect(QPoint(x0, y), QPoint(x1, y + 3)));
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(QRect(QPoint(x1, y), QPoint(x2, y + 3)));

    QFont font = this->font();
    font.setFamily(QStringLiteral("Courier New"));
    font.setPixelSize(std::max(1, logicalDpiY() * (rect.height() / 2) / 72));
    painter.setFont(font);
    const QStringList labels = scaleLabels(scaleValue_, metric_);
    // Text is placed by its top, as the old drawing call did.
    const auto at = [&](int x, const QString& text) {
        painter.drawText(QRect(x, y + 1, rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignTop, text);
    };
    at(x0, QStringLiteral("0"));
    at(x1 - 10, labels[0]);
    at(x2 - 15, labels[1]);
}
