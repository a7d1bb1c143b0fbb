// Draws the sample installation's pictures, all our own:
//  - the impoundment editor's six structure pictures ("bitmap/impoundments",
//    drawn by ImpoundPictures.cpp beside this file; the editor reads the files), and
//  - a map background for each sample watershed ("bitmap/backgrounds"): rolling
//    ground with contour lines, a creek along the watershed's channels with its
//    green margin, a pond at each impoundment, a farm road and a farmstead.
//
// Run once when the samples change, then commit the results:
//   g++ -std=c++20 -fPIC -I../.. make_sample_images.cpp ImpoundPictures.cpp \
//       $(pkg-config --cflags --libs Qt6Gui) -o make_sample_images
//   QT_QPA_PLATFORM=offscreen ./make_sample_images ../../sample/install \
//       fernhall-creek:800x600 brackenmoor-vale:1200x900 kestrel-farm:600x450

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

#include "tools/sampleimages/ImpoundPictures.h"

namespace {

struct Watershed {
    std::vector<QLineF> channels;
    std::vector<QLineF> ponds;  // head to tail
};

// The head and tail lines of the Channels and Impoundments blocks.
Watershed readWatershed(const QString& path) {
    Watershed w;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return w;
    const QRegularExpression point(R"(^\s*(Head|Tail) = \(([-0-9.]+),([-0-9.]+)\))");
    QString block;
    QPointF head;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith("Channels {")) block = "c";
        else if (line.startsWith("Impoundments {")) block = "i";
        else if (line.startsWith("Hillslopes {")) block.clear();
        const QRegularExpressionMatch m = point.match(line);
        if (block.isEmpty() || !m.hasMatch()) continue;
        const QPointF p(m.captured(2).toDouble(), m.captured(3).toDouble());
        if (m.captured(1) == "Head") {
            head = p;
            continue;
        }
        (block == "c" ? w.channels : w.ponds).emplace_back(head, p);
    }
    return w;
}

// A small deterministic generator, so the pictures come out the same every time.
struct Noise {
    unsigned state;
    double next() {
        state = state * 1103515245u + 12345u;
        return ((state >> 8) & 0xFFFF) / 65535.0;
    }
};

double ground(double x, double y) {
    return std::sin(x / 140.0) * 0.6 + std::cos(y / 110.0) * 0.5 + std::sin((x + y) / 260.0) * 0.8;
}

void drawGround(QPainter& p, QSize size) {
    QImage shade(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const double h = ground(x, y);
            const int g = 196 + static_cast<int>(h * 12);
            shade.setPixel(x, y, qRgb(g + 14, g + 22, g - 34));
        }
    p.drawImage(0, 0, shade);
    // Contour lines: where the ground crosses each level.
    p.setPen(QPen(QColor(150, 132, 96, 120), 1));
    for (double level = -1.6; level <= 1.6; level += 0.4)
        for (int y = 0; y < size.height(); y += 2)
            for (int x = 0; x < size.width(); x += 2) {
                const double a = ground(x, y) - level, b = ground(x + 2, y) - level, c = ground(x, y + 2) - level;
                if ((a < 0) != (b < 0) || (a < 0) != (c < 0)) p.drawPoint(x, y);
            }
}

void drawFarm(QPainter& p, QSize size, Noise& noise) {
    // A gravel road across the lower part and a farmstead beside it.
    QPainterPath road;
    road.moveTo(0, size.height() * 0.93);
    road.cubicTo(size.width() * 0.35, size.height() * 0.86, size.width() * 0.65, size.height() * 0.98, size.width(),
                 size.height() * 0.9);
    p.setPen(QPen(QColor(205, 190, 160), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(road);
    const QPointF yard(size.width() * 0.08, size.height() * 0.82);
    p.setPen(QPen(QColor(90, 70, 50), 1));
    p.setBrush(QColor(170, 60, 50));
    p.drawRect(QRectF(yard, QSizeF(22, 14)));
    p.setBrush(QColor(200, 200, 190));
    p.drawRect(QRectF(yard + QPointF(30, 4), QSizeF(12, 10)));
    // Trees along the field borders.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < size.width() / 25; ++i) {
        const QPointF at(noise.next() * size.width(), noise.next() * size.height());
        p.setBrush(QColor(80 + static_cast<int>(noise.next() * 30), 120, 60, 170));
        const double r = 4 + noise.next() * 5;
        p.drawEllipse(at, r, r);
    }
}

void drawCreek(QPainter& p, const Watershed& w) {
    for (const QLineF& c : w.channels) {
        p.setPen(QPen(QColor(150, 190, 120), 26, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c);
    }
    for (const QLineF& c : w.channels) {
        p.setPen(QPen(QColor(120, 160, 210), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c);
    }
    p.setPen(QPen(QColor(90, 130, 180), 1));
    p.setBrush(QColor(120, 160, 210));
    for (const QLineF& pond : w.ponds) {
        const double r = std::max(pond.length() * 0.9, 8.0);
        p.drawEllipse(pond.pointAt(0.6), r, r * 0.8);
    }
}

bool background(const QString& install, const QString& name, QSize size) {
    const Watershed w = readWatershed(install + "/data/projects/" + name + ".prw");
    if (w.channels.empty()) {
        std::fprintf(stderr, "%s: no channels read\n", qPrintable(name));
        return false;
    }
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Noise noise{static_cast<unsigned>(size.width() * 31 + size.height())};
    drawGround(p, size);
    drawFarm(p, size, noise);
    drawCreek(p, w);
    p.end();
    return image.save(install + "/bitmap/backgrounds/" + name + ".jpg", "JPEG", 80);
}

bool structurePictures(const QString& install) {
    for (const char* file : {"drop_spillway.jpg", "culvert.jpg", "rock-fill.jpg", "em_spillway.jpg",
                             "filter_fence.jpg", "perforated_riser.jpg"})
        if (!impound_pictures::picture(file).save(install + "/bitmap/impoundments/" + file, "JPEG", 90)) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sample_images <install folder> [<watershed>:<width>x<height> ...]\n");
        return 2;
    }
    const QString install = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(install + "/bitmap/impoundments");
    QDir().mkpath(install + "/bitmap/backgrounds");
    bool ok = structurePictures(install);
    const QRegularExpression spec(R"(^([^:]+):(\d+)x(\d+)$)");
    for (int i = 2; i < argc; ++i) {
        const QRegularExpressionMatch m = spec.match(QString::fromLocal8Bit(argv[i]));
        ok = m.hasMatch() && background(install, m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt())) && ok;
    }
    return ok ? 0 : 1;
}
