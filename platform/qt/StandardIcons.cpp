#include "platform/qt/StandardIcons.h"

#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/qt/ProgramStyle.h"

namespace trov::qt {

namespace {

// Where the style keeps the pictures it draws itself, and the sizes it ships of
// each picture used here (0: no such size).
constexpr const char* kStyleImages = ":/qt-project.org/styles/commonstyle/images/";

struct StylePicture {
    QStyle::StandardPixmap picture;
    const char* name;
    int sizes[3];
};

constexpr StylePicture kStylePictures[] = {
    {QStyle::SP_FileIcon, "file", {16, 32, 128}},
    {QStyle::SP_DialogOpenButton, "standardbutton-open", {16, 32, 128}},
    {QStyle::SP_DialogSaveButton, "standardbutton-save", {16, 32, 128}},
    {QStyle::SP_DialogHelpButton, "standardbutton-help", {16, 32, 128}},
    {QStyle::SP_TrashIcon, "trash", {16, 32, 128}},
    {QStyle::SP_ArrowUp, "up", {16, 32, 128}},
    {QStyle::SP_ArrowDown, "down", {16, 32, 128}},
    {QStyle::SP_FileDialogContentsView, "filecontents", {16, 32, 128}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {16, 32, 128}},
    {QStyle::SP_MediaPlay, "media-play", {16, 32, 0}},
};

// An icon theme, or any style but the plain one, draws pictures of its own.
bool drawsFromOwnFiles(const QStyle& style) {
    if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty()) return false;
    return drawsAsPlainStyle(style);
}

int area(const QSize& s) { return s.width() * s.height(); }

// An icon of several files, one per size, each read when a size it serves is
// first asked for. The size chosen for a request, and the pixmap made from it,
// are those of an icon holding every file from the start.
class FilePerSizeEngine : public QIconEngine {
public:
    struct Entry {
        QSize size;
        QString file;
        bool read = false;
    };

    explicit FilePerSizeEngine(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        readFile(bestFor(size));
        return read_.pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (complete_) return pixmap(size, mode, state).size();
        QSize actual = bestFor(size).size;
        if (!actual.isNull() && (actual.width() > size.width() || actual.height() > size.height()))
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (complete_) return read_.availableSizes(mode, state);
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const Entry& e : entries_) sizes.push_back(e.size);
        return sizes;
    }

    // What is added is chosen among all sizes, so every file is read first.
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        readAll();
        read_.addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        readAll();
        read_.addFile(fileName, size, mode, state);
    }

    bool isNull() override { return entries_.empty() && read_.isNull(); }
    QIconEngine* clone() const override { return new FilePerSizeEngine(*this); }

private:
    FilePerSizeEngine(const FilePerSizeEngine&) = default;

    // The smallest size that covers the request, else the largest.
    Entry& bestFor(const QSize& size) {
        Entry* best = &entries_.front();
        for (Entry& e : entries_) {
            const int a = area(e.size), b = area(best->size);
            if (std::min(a, b) >= area(size) ? a < b : a > b) best = &e;
        }
        return *best;
    }

    void readFile(Entry& e) {
        if (e.read) return;
        read_.addFile(e.file, e.size);
        e.read = true;
    }

    // In the order of the sizes, as an icon holding them from the start lists them.
    void readAll() {
        if (complete_) return;
        QIcon all;
        for (Entry& e : entries_) {
            all.addFile(e.file, e.size);
            e.read = true;
        }
        read_ = all;
        complete_ = true;
    }

    std::vector<Entry> entries_;  // never empty
    QIcon read_;                  // the files read so far
    bool complete_ = false;       // every file read, and perhaps more added
};

}  // namespace

QIcon standardIcon(const QStyle& style, QStyle::StandardPixmap picture) {
    const StylePicture* known = nullptr;
    for (const StylePicture& p : kStylePictures)
        if (p.picture == picture) known = &p;
    if (!known || !drawsFromOwnFiles(style)) return style.standardIcon(picture);
    std::vector<FilePerSizeEngine::Entry> entries;
    for (int size : known->sizes) {
        if (size == 0) continue;
        QString file = QStringLiteral("%1%2-%3.png").arg(QLatin1String(kStyleImages), QLatin1String(known->name)).arg(size);
        // Another build of the style may keep other files: then it draws the picture itself.
        if (!QFile::exists(file)) return style.standardIcon(picture);
        entries.push_back({QSize(size, size), std::move(file)});
    }
    return QIcon(new FilePerSizeEngine(std::move(entries)));
}

}  // namespace trov::qt
