// Draws a small watershed's hillslopes in every mode and layer into
// "<folder>/hillslopes.png", to look at after a change to how they paint:
//   build/tools/hillslope_pictures <folder>
// The watershed is built with the map tests' helpers, in a folder of its own
// that goes when the program ends.

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdio>
#include <memory>
#include <vector>

#include "desktop/map/objects/HillslopeObject.h"
#include "desktop/map/outline/PaintSupport.h"
#include "engine/projects/watershed/WsHillslope.h"
#include "tests/desktop/map/MapTestSupport.h"

// Each of the five objects shows a different combination of view mode, selection, layer and label
// on one canvas. The result is 2 for a wrong argument count, 1 when the picture cannot be written
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n  writes <folder>/hillslopes.png\n", argv[0]);
        return 2;
    }
    using map_testing::Canvas;
    desktop_testing::ensureApplication();
    map_testing::MapWatershed w;
    WsHillslope& loss = w.hillslope("H1", 40, 100, 0, 50, 200);
    // The second values fall from 4 to -2 and end at 0.5, so the plot has both signs and crosses
    // zero twice.
    map_testing::writePlot(*loss.getProject(), {{5, 4}, {12, 1}, {18, 3}, {35, -1}, {60, -2}, {150, 0.5f}});
    // Declared after w, so the objects are destroyed before it; they were given addresses of
    // hillslopes obtained from it.
    std::vector<std::unique_ptr<HillslopeObject>> objects;
    objects.push_back(std::make_unique<HillslopeObject>(&loss, 1.0f));
    objects.push_back(std::make_unique<HillslopeObject>(&w.hillslope("H2", 40, 220, 0, 50, 200), 1.0f));
    objects.push_back(std::make_unique<HillslopeObject>(&w.hillslope("H3", 300, 330, 30, 60, 160), 1.0f));
    objects.push_back(std::make_unique<HillslopeObject>(&w.hillslope("H4", 420, 120, -60, 60, 150), 1.0f));
    objects.push_back(std::make_unique<HillslopeObject>(&w.hillslope("H5", 120, 330, 90, 40, 100), 1.0f));
    objects[2]->setViewMode(HillslopeObject::kPolygon);
    // A concave U: a box 140 by 60 with a gap 80 wide and 40 deep, which leaves arms 30 wide and a
    // base 20 high.
    const QPoint u[] = {{300, 300}, {300, 360}, {440, 360}, {440, 300}, {410, 300}, {410, 340}, {330, 340}, {330, 300}};
    objects[2]->polygon().replaceVertices(u);
    objects[2]->select();
    objects[3]->select();
    objects[3]->setShowDirection(1);
    objects[3]->setFillLayer(HillslopeObject::kSedimentLayer);
    objects[3]->setLayerValue(outline_paint::refFromRgb(120, 160, 255));
    objects[4]->setViewMode(HillslopeObject::kPoint);
    Canvas canvas(520, 420);
    // Both arrays run parallel to objects, so another object needs an entry in each. For example,
    // objects[3] is drawn with mode 0 and label 6.
    const int modes[] = {HillslopeObject::kSoilLossProfile, HillslopeObject::kSoilSections, 0, 0, 0};
    const int labels[] = {2, 1, 2, 6, 0};
    for (size_t i = 0; i < objects.size(); ++i) objects[i]->draw(*canvas.surface, modes[i], labels[i]);
    // Painting has to end before the image is saved.
    canvas.painter.reset();
    const QString file = QString::fromLocal8Bit(argv[1]) + "/hillslopes.png";
    if (!canvas.image.save(file)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
        return 1;
    }
    return 0;
}
