#include "desktop/shell/CSplashWnd.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

namespace {
bool gEnabled = false;
CSplashWnd* gSplash = nullptr;
constexpr int kShowMs = 2000;
constexpr QSize kPictureSize(420, 260);
}  // namespace

void CSplashWnd::enable(bool enabled) { gEnabled = enabled; }

CSplashWnd* CSplashWnd::current() { return gSplash; }

void CSplashWnd::showSplash(QWidget* parent) {
    if (!gEnabled || gSplash) return;
    gSplash = new CSplashWnd(parent);
    // Showing a splash window paints it at once; another update would paint it twice.
    gSplash->show();
    gSplash->raise();
}

bool CSplashWnd::preTranslate(QEvent* event) {
    if (!gSplash) return false;
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Claimed, so that no shortcut takes the key: the key press that follows hides the splash.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonDblClick:
            gSplash->hide();
            return true;
        default:
            return false;
    }
}

void CSplashWnd::hideIfShown() {
    if (gSplash) gSplash->hide();
}

CSplashWnd::CSplashWnd(QWidget* parent)
    // Above the frame and the start screen that come up after it, for its two seconds.
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("splash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The picture covers the window: no background is filled under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(kPictureSize);
    // Centred on the screen of the parent.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) move(screen->geometry().center() - rect().center());
    timerId_ = startTimer(kShowMs);
}

CSplashWnd::~CSplashWnd() {
    if (gSplash == this) gSplash = nullptr;
}

void CSplashWnd::hide() {
    if (timerId_) killTimer(timerId_);
    timerId_ = 0;
    if (gSplash == this) gSplash = nullptr;
    QWidget* main = parentWidget();
    close();
    if (main) main->update();
}

// Drawn straight onto the window: it shows once, so a picture kept for it would be drawn twice.
void CSplashWnd::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawPicture(p);
}

void CSplashWnd::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timerId_) hide();
}

void CSplashWnd::drawPicture(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 260);
    sky.setColorAt(0, QColor(70, 120, 170));
    sky.setColorAt(0.6, QColor(170, 200, 220));
    sky.setColorAt(1, QColor(110, 150, 70));
    p.fillRect(QRect(QPoint(0, 0), kPictureSize), sky);
    // A hillslope running down to a stream.
    QPolygon hill;
    hill << QPoint(0, 150) << QPoint(140, 170) << QPoint(300, 215) << QPoint(420, 235) << QPoint(420, 260)
         << QPoint(0, 260);
    p.setBrush(QColor(120, 90, 50));
    p.setPen(Qt::NoPen);
    p.drawPolygon(hill);
    p.setPen(Qt::white);
    QFont title = p.font();
    title.setPointSize(28);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 40, 420, 60), Qt::AlignCenter, QStringLiteral("TROV"));
    QFont sub = p.font();
    sub.setPointSize(11);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(0, 100, 420, 30), Qt::AlignCenter, QStringLiteral("Soil erosion and hydrology model"));
}
