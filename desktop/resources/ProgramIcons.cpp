#include "desktop/resources/ProgramIcons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <optional>

#include "desktop/resources/OwnIconPixels.h"

// Resources of a static library are registered by hand, once, before their first use.
static void registerIcons() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace {

QString drawingFile(const QString& name) { return QStringLiteral(":/trov/icons/%1.svg").arg(name); }

// The compiled pixels, shared with the program's data: nothing is decoded.
QImage rendering(const QString& name, int side) {
    const QByteArray key = name.toLatin1();
    for (std::size_t i = 0; i < trov::resources::kOwnIconPixelCount; ++i) {
        const trov::resources::OwnIconPixels& p = trov::resources::kOwnIconPixels[i];
        if (p.side == side && key == p.name)
            return QImage(reinterpret_cast<const uchar*>(p.pixels), side, side, side * 4,
                          QImage::Format_ARGB32_Premultiplied);
    }
    return {};
}

// A picture of our own: at a size it is kept rendered in, it is read from that
// picture; at any other size its drawing is rendered. Parsing and rendering every
// toolbar drawing was most of what the toolbars cost the start-up. Nothing is read
// before a size is asked for.
class OwnIconEngine : public QIconEngine {
public:
    explicit OwnIconEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        iconFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return iconFor(size).actualSize(size, mode, state);
    }
    // Sizes here are in device pixels: the chosen icon is asked at a ratio of one.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (std::optional<QPixmap> kept = keptPixmap(size, mode)) return *kept;
        return iconFor(size).pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }
    // As a drawing's icon: any size, none listed.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("trov-own"); }
    QIconEngine* clone() const override { return new OwnIconEngine(*this); }

private:
    // What is kept of a side the picture is rendered in: the rendering, the icon drawn
    // from it and the rendering greyed. Kept here rather than in the application's
    // cache of pictures, where each start's toolbars would leave pictures no one asks
    // for again.
    struct Kept {
        bool read = false;
        QPixmap normal;
        std::optional<QIcon> icon;
        QPixmap disabled;
        qint64 palette = 0;
    };

    // The side's rendering when the size is one kept rendered, read when first asked
    // for; null for any other size or where none is kept.
    Kept* keptAt(const QSize& size) {
        for (std::size_t i = 0; i < trov::resources::kRenderedSides.size(); ++i) {
            const int side = trov::resources::kRenderedSides[i];
            if (size != QSize(side, side)) continue;
            Kept& kept = kept_[i];
            if (!kept.read) {
                kept.read = true;
                const QImage image = rendering(name_, side);
                if (!image.isNull()) kept.normal = QPixmap::fromImage(image);
            }
            return kept.normal.isNull() ? nullptr : &kept;
        }
        return nullptr;
    }

    std::optional<QPixmap> keptPixmap(const QSize& size, QIcon::Mode mode) {
        if (mode != QIcon::Normal && mode != QIcon::Disabled) return std::nullopt;
        Kept* kept = keptAt(size);
        if (!kept) return std::nullopt;
        if (mode == QIcon::Normal) return kept->normal;
        // Greyed by the style in the application's colours, as an icon's own pictures are.
        const QPalette palette = QGuiApplication::palette();
        if (kept->disabled.isNull() || kept->palette != palette.cacheKey()) {
            QStyle* style = QApplication::style();
            if (!style) return std::nullopt;
            QStyleOption option(0);
            option.palette = palette;
            kept->disabled = style->generatedIconPixmap(QIcon::Disabled, kept->normal, &option);
            kept->palette = palette.cacheKey();
        }
        return kept->disabled;
    }

    const QIcon& iconFor(const QSize& size) {
        if (Kept* kept = keptAt(size)) {
            if (!kept->icon) kept->icon = QIcon(kept->normal);
            return *kept->icon;
        }
        if (!drawing_) drawing_ = QIcon(drawingFile(name_));
        return *drawing_;
    }

    QString name_;
    std::array<Kept, trov::resources::kRenderedSides.size()> kept_;
    std::optional<QIcon> drawing_;
};

}  // namespace

namespace trov::resources {

QIcon ownIcon(const QString& name) {
    registerIcons();
    // A picture kept rendered has its drawing; looking the table up costs less than the resource.
    const bool known = !rendering(name, kRenderedSides.back()).isNull() || QFile::exists(drawingFile(name));
    return known ? QIcon(new OwnIconEngine(name)) : QIcon();
}

QIcon programIcon(const QString& program) { return ownIcon(program); }

QString ownDrawingFile(const QString& name) {
    registerIcons();
    return drawingFile(name);
}

QImage ownRendering(const QString& name, int side) { return rendering(name, side); }

}  // namespace trov::resources
