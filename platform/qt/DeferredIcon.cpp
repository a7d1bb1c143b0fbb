/*
 * Wraps a function that makes an icon in a QIconEngine, so a QIcon can be handed out at once while
 * the function waits for the first paint, size, name or null query. Those queries go through
 * icon(), which makes the real icon once, keeps it and lets them forward to it.
 */
#include "platform/qt/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>

#include <optional>

namespace trov::qt {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // An engine's sizes are in device pixels: the icon is asked at a ratio of one, or it
    // would scale them again.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // The scale is dropped because the size already counts device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Even a null check has to make the icon, since only the result can tell.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("deferred"); }
    // A copy taken after the first use shares the icon already made; one taken before calls make_
    // again for itself.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // The optional marks "already made" apart from "made but null", so a lookup that found nothing
    // is not repeated.
    const QIcon& icon() {
        if (!icon_) icon_ = make_ ? make_() : QIcon();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

}  // namespace

QIcon deferredIcon(std::function<QIcon()> make) { return QIcon(new DeferredIconEngine(std::move(make))); }

}  // namespace trov::qt
