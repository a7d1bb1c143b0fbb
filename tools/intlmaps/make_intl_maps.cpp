// Draws the sample installation's international station maps: for each
// country a plain outline of our own (a few hand-placed points, no outside map
// data), a graticule every five degrees and the stations of its stations file,
// as "<country>_map.jpg" with its "<country>_map_ext.txt" beside it.
//
// Run once when the sample maps change, then commit the results:
//   g++ -std=c++20 -fPIC make_intl_maps.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_intl_maps
//   QT_QPA_PLATFORM=offscreen ./make_intl_maps ../../sample/install/data/climates/maps

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// North must exceed south and east must exceed west, because draw() divides by the differences.
// The outline need not repeat its first point, as drawPolygon closes it.
struct Country {
    const char* name;
    int north, west, south, east;  // whole degrees
    QSize picture;
    std::vector<QPointF> outline;  // longitude, latitude
};

const std::vector<Country>& countries() {
    static const std::vector<Country> all = {
        {"mexico", 34, -119, 13, -85, {680, 420},
         {{-117.1, 32.5}, {-114.8, 32.5}, {-111.0, 31.3}, {-108.2, 31.3}, {-106.5, 31.8}, {-104.5, 29.6},
          {-103.0, 29.0}, {-101.4, 29.8}, {-99.5, 27.5}, {-97.2, 25.9}, {-97.7, 22.0}, {-97.0, 20.0},
          {-94.5, 18.2}, {-91.0, 18.6}, {-90.4, 21.0}, {-87.0, 21.5}, {-87.6, 18.3}, {-88.3, 17.8},
          {-91.4, 17.3}, {-90.4, 16.0}, {-92.2, 14.6}, {-94.0, 16.0}, {-96.5, 15.7}, {-100.0, 17.0},
          {-105.3, 20.0}, {-105.7, 22.5}, {-108.5, 25.5}, {-112.5, 29.8}, {-114.8, 31.5}, {-113.0, 29.0},
          {-111.5, 26.0}, {-109.9, 22.9}, {-112.0, 24.8}, {-114.2, 27.8}, {-115.8, 30.3}}},
        {"canada", 72, -145, 40, -50, {760, 420},
         {{-141.0, 69.6}, {-141.0, 60.3}, {-137.0, 59.0}, {-130.0, 55.7}, {-128.0, 50.5}, {-123.0, 49.0},
          {-95.0, 49.0}, {-89.0, 48.0}, {-83.0, 46.0}, {-82.5, 42.0}, {-79.0, 43.5}, {-75.0, 45.0},
          {-71.0, 45.0}, {-67.8, 47.0}, {-67.0, 45.0}, {-65.5, 43.5}, {-60.0, 46.0}, {-64.0, 48.0},
          {-66.0, 50.0}, {-60.0, 50.3}, {-55.7, 52.0}, {-60.0, 55.0}, {-64.0, 60.3}, {-70.0, 59.0},
          {-77.5, 62.5}, {-78.0, 58.0}, {-76.5, 53.0}, {-80.0, 51.3}, {-82.5, 52.8}, {-85.0, 55.3},
          {-92.5, 57.0}, {-94.5, 59.0}, {-94.0, 61.0}, {-90.0, 64.0}, {-87.0, 66.5}, {-95.0, 68.5},
          {-110.0, 68.0}, {-115.0, 68.8}, {-121.0, 69.8}, {-128.0, 70.0}, {-135.0, 69.0}}},
    };
    return all;
}

struct Station {
    double latitude, longitude;
    QString name;
};

// Takes latitude, longitude and name from fields 1, 2 and 4. Quotes are removed before the split,
// so a comma inside a quoted name makes a sixth field and the line is skipped. A file that cannot
// be opened gives an empty list, and the map is then drawn without stations.
std::vector<Station> readStations(const QString& path) {
    std::vector<Station> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return out;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList f = in.readLine().remove(QLatin1Char('"')).split(QLatin1Char(','));
        if (f.size() == 5) out.push_back({f[1].toDouble(), f[2].toDouble(), f[4].trimmed()});
    }
    return out;
}

// Paints in layers, with land over sea, then the graticule, then the stations, so that later ones
// stay visible. Returns false if either the picture or its text file cannot be written; a failure
// on the second leaves the picture in place.
bool draw(const Country& c, const QString& folder) {
    const QSize size = c.picture;
    // Scales degrees linearly to pixels, with y growing downward from the north edge. For Mexico,
    // longitude -102 and latitude 23.5 lie halfway across both ranges and give (340, 210) in the
    // 680 by 420 picture. The two scales are independent: Canada gets 8 pixels per degree across
    // but about 13 down.
    auto at = [&](double lon, double lat) {
        return QPointF((lon - c.west) / (c.east - c.west) * size.width(),
                       (c.north - lat) / (c.north - c.south) * size.height());
    };
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(214, 232, 245));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF land;
    for (const QPointF& v : c.outline) land << at(v.x(), v.y());
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(QColor(240, 232, 205));
    p.drawPolygon(land);

    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QPen(QColor(150, 160, 175), 0.6, Qt::DashLine));
    // Starts at the first multiple of five above the south edge: 13 gives 15, and 40 gives 45, so
    // no line falls on the edge itself. This rounding relies on a south bound of zero or more.
    for (int lat = (c.south / 5 + 1) * 5; lat < c.north; lat += 5) {
        p.drawLine(at(c.west, lat), at(c.east, lat));
        p.drawText(at(c.west, lat) + QPointF(3, -2), QStringLiteral("%1\u00b0").arg(lat));
    }
    // Integer division rounds toward zero, so a west edge of -119 starts at -115, already inside
    // the map. An edge of -145 starts on itself, and the check below skips it.
    for (int lon = (c.west / 5) * 5; lon < c.east; lon += 5) {
        if (lon <= c.west) continue;
        p.drawLine(at(lon, c.north), at(lon, c.south));
        p.drawText(at(lon, c.south) + QPointF(2, -3), QStringLiteral("%1\u00b0").arg(lon));
    }

    font.setPixelSize(11);
    p.setFont(font);
    for (const Station& s : readStations(folder + QStringLiteral("/%1_map_stations.txt").arg(c.name))) {
        const QPointF point = at(s.longitude, s.latitude);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(200, 30, 30));
        // The point is the centre and 4 the radius, so the name starts 3 pixels clear of the dot.
        p.drawEllipse(point, 4, 4);
        p.drawText(point + QPointF(7, 4), s.name);
    }
    // The painter must let go of the image before it is saved.
    p.end();
    if (!image.save(folder + QStringLiteral("/%1_map.jpg").arg(c.name), "JPEG", 85)) return false;

    QFile ext(folder + QStringLiteral("/%1_map_ext.txt").arg(c.name));
    if (!ext.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    // Declared after ext, so the stream is destroyed first and flushes its buffer while the file
    // is still open.
    QTextStream out(&ext);
    // Writes one bound per line in the order north, west, south, east; Mexico's first line is "34
    // 0 0.0".
    for (int v : {c.north, c.west, c.south, c.east}) out << v << " 0 0.0\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Text drawing needs the application object. It also takes Qt's own options out of argc, so it
    // comes before the count is checked.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_intl_maps <maps folder>\n");
        return 2;
    }
    // Stops at the first country that fails; maps written before it remain.
    for (const Country& c : countries())
        if (!draw(c, QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "cannot write the %s map\n", c.name);
            return 1;
        }
    return 0;
}
