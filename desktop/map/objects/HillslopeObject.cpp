/*
 * Keeps three forms of a hillslope in step: the element in metres, the rectangle in map pixels and
 * the free outline. Changes go into the element first, and recompute then reads it back and lays
 * out the rectangle. The outline is rebuilt or stored only where a method asks for it, so an
 * edited outline can differ from the rectangle. Hit regions and handle rectangles are kept apart
 * from this, in device pixels set while drawing.
 */
#include "desktop/map/objects/HillslopeObject.h"

#include <stdexcept>
#include <vector>

#include "engine/projects/hillslope/Project.h"
#include "engine/projects/watershed/WsHillslope.h"

bool HillslopeObject::metricUnits = true;

namespace {
// Runs in the initialiser list, so a null element throws before recompute can dereference it.
WsHillslope* required(WsHillslope* h) {
    if (!h) throw std::invalid_argument("a hillslope map object needs a hillslope element");
    return h;
}
}  // namespace

HillslopeObject::HillslopeObject(WsHillslope* element, float scale) : MapObject(scale), hillslope(required(element)) {
    // The rectangle has to exist before the outline is chosen, as it is the fallback for an
    // element without a usable outline.
    recompute(0);
    // From now on every element has an outline of its own.
    if (!replaceWithStoredOrRectangle()) storePolygon();
}

HillslopeObject::~HillslopeObject() = default;

void HillslopeObject::setRectangle(const HillslopeRectangle& r) {
    rect = r;
    tail = r.tail;
    point1 = r.headRight;
    point2 = r.headLeft;
    point3 = r.tailRight;
    point4 = r.tailLeft;
}

void HillslopeObject::layOut(float radians) {
    setRectangle(HillslopeRectangle::from(head, radians, widthPixels, lengthPixels));
}

void HillslopeObject::recompute(int rebuildPolygon) {
    float hx = 0, hy = 0;
    hillslope->getHead(hx, hy);
    // The head is rounded to a whole pixel while width and length stay fractional; layOut needs
    // all three, so it comes after them.
    head = QPoint(worldToPixel(hx), worldToPixel(hy));
    widthPixels = worldToPixelF(hillslope->base());
    lengthPixels = worldToPixelF(hillslope->height());
    layOut(hillslope->directionRadians());
    if (rebuildPolygon) replaceWithStoredOrRectangle();
}

bool HillslopeObject::replaceWithStoredOrRectangle() {
    const std::vector<PolygonPoint>& stored = hillslope->polygonPoints();
    std::vector<int> pairs;
    pairs.reserve(stored.size() * 2);
    for (const PolygonPoint& p : stored) {
        pairs.push_back(worldToPixel(p.x));
        pairs.push_back(worldToPixel(p.y));
    }
    // The old corners go first. The result tells the constructor whether the outline came from the
    // element (true) or is the rectangle and still has to be stored (false).
    outline.clearVertices(CHillPolygon::kBoth);
    // A stored outline of fewer than three corners is no outline: the rectangle stands for it.
    if (!pairs.empty() && outline.setVerticesFromArray(pairs)) return true;
    const QPoint corners[] = {rect.headLeft, rect.headRight, rect.tailRight, rect.tailLeft};
    outline.setVertices(corners);
    return false;
}

// Copies the rectangle as it stands, so after a change to the element recompute must run first.
void HillslopeObject::resetPolygonToRectangle() {
    const QPoint corners[] = {rect.headLeft, rect.headRight, rect.tailRight, rect.tailLeft};
    outline.replaceVertices(corners);
    storePolygon();
}

void HillslopeObject::storePolygon() {
    const QPolygon points = outline.getPoints();
    // An empty outline leaves the stored one in the element untouched instead of erasing it.
    if (points.isEmpty()) return;
    std::vector<PolygonPoint> metres;
    metres.reserve(static_cast<size_t>(points.size()));
    for (const QPoint& p : points)
        metres.push_back({pixelToWorld(static_cast<float>(p.x())), pixelToWorld(static_cast<float>(p.y()))});
    hillslope->setPolygon(metres);
}

void HillslopeObject::setLengthFromPolygonArea() {
    const double area = outline.getArea();
    const float side = distanceBetween(rect.headLeft, rect.headRight);
    // Without an outline or a width there is no length to take from it.
    if (area <= 0 || side <= 0) return;
    // An outline of 2400 square pixels on a head side of 40 pixels gives a length of 60 pixels,
    // stored in metres. The outline itself is not changed.
    hillslope->setLength(pixelToWorld(static_cast<float>(area / side)));
    recompute(0);
}

void HillslopeObject::setFillLayer(int code) {
    fillLayer = code;
    int polygonLayer = code;
    if (code == kSoilLayer || code == kManagementLayer) {
        const project* p = hillslope->getProject();
        // Without a project the count is 0, so the outline gets no layer; fillLayer still keeps
        // the code for the rectangle, the point marker and the label.
        const int sections = !p ? 0 : code == kSoilLayer ? p->soilSectionCount() : p->managementSectionCount();
        if (sections != 1) polygonLayer = kNoLayer;
    }
    outline.setFillLayer(polygonLayer);
}

void HillslopeObject::setLayerValue(int colourRef) {
    layerValue = colourRef;
    outline.setLayerValue(colourRef);
}

void HillslopeObject::setZoom(float z) {
    MapObject::setZoom(z);
    outline.setZoom(z);
}

void HillslopeObject::setAngle(float degrees) {
    hillslope->setDirection(degrees);
    recompute(0);
}

float HillslopeObject::getAngle() const { return hillslope->direction(); }
float HillslopeObject::getAngleRadians() const { return hillslope->directionRadians(); }
std::string HillslopeObject::getName() const { return hillslope->name(); }
std::string HillslopeObject::getLabel() const { return hillslope->name(); }
std::string HillslopeObject::getDefinitionName() const { return hillslope->fileLabel(); }

void HillslopeObject::setHitRegion(QPoint h, QPoint t, QPoint c1, QPoint c2, QPoint c3, QPoint c4) {
    // A redraw in the same place keeps its region: making one from a polygon is costly.
    const bool same = shown && c1 == devHeadLeft && c2 == devHeadRight && c3 == devTailLeft && c4 == devTailRight;
    devHead = h;
    devTail = t;
    devHeadLeft = c1;
    devHeadRight = c2;
    devTailLeft = c3;
    devTailRight = c4;
    if (same) return;
    // The order c2, c1, c3, c4 walks round the edge: head-right, head-left, tail-left, tail-right.
    // Taken as c1, c2, c3, c4 the sides would cross.
    setRegionPolygon(QPolygon({c2, c1, c3, c4}));
    shown = true;
}

void HillslopeObject::setHeadHandleRect(int x, int y) {
    // Only an outlet has a head handle; for others the rectangle keeps its former value.
    if (outlet) headHandleRect = handleRectAt(QPoint(x, y));
}
void HillslopeObject::setTailHandleRect(int x, int y) { tailHandleRect = handleRectAt(QPoint(x, y)); }
void HillslopeObject::setLeftHandleRect(int x, int y) { leftHandleRect = handleRectAt(QPoint(x, y)); }
void HillslopeObject::setRightHandleRect(int x, int y) { rightHandleRect = handleRectAt(QPoint(x, y)); }
