/*
 * Keeps a hillslope outline as a closed ring of integer corners and supports picking, checking,
 * editing and transforming it. The first corner is stored again as the last entry, so each
 * neighbouring pair of entries is an edge, and edits have to keep that closing copy in step. In an
 * edit, selectVertexNear remembers a corner, testVertexMove judges a new place for it and
 * replaceVertex carries the move out. Methods that change corners refresh the bounds, which
 * containsPoint uses to reject far points early.
 */
#include "desktop/map/outline/CHillPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "desktop/map/outline/OutlineGeometry.h"

using outline_geometry::withinBox;

namespace {

// prev stays unset when the point is no corner, next when no different entry follows it.
struct Neighbours {
    std::optional<QPoint> prev;
    std::optional<QPoint> next;
};

// The corners before and after the first entry at p; the first corner's
// predecessor is the last corner (the entry before the closing copy).
Neighbours neighboursOf(const std::vector<QPoint>& entries, QPoint p) {
    Neighbours found;
    if (entries.empty()) return found;
    QPoint remembered = entries.size() >= 2 ? entries[entries.size() - 2] : entries.front();
    // In A B C A, asking for A gives C and B, and asking for C gives B and the closing A. Repeats
    // of p directly after it are skipped when looking for next.
    for (const QPoint& e : entries) {
        if (!found.prev) {
            if (e == p)
                found.prev = remembered;
            else
                remembered = e;
        } else if (e != p) {
            found.next = e;
            break;
        }
    }
    return found;
}

}  // namespace

CHillPolygon::~CHillPolygon() = default;

// Appends to vertices_ without clearing it, so the list must be empty beforehand. Fewer than three
// corners are refused before anything is stored.
bool CHillPolygon::setVertices(std::span<const QPoint> points) {
    size_t count = points.size();
    // Open and closed input are both accepted: A B C and A B C A each count as three corners.
    if (count > 0 && points.back() == points.front()) --count;
    if (count < 3) return false;
    const std::span<const QPoint> ring = points.first(count);
    const bool clockwise = outline_geometry::signedArea(ring) < 0;
    vertices_.push_back(std::make_unique<CHillVertex>(ring[0].x(), ring[0].y()));
    for (size_t k = 1; k < count; ++k) {
        // A clockwise ring is walked backwards from its first corner, so A B C D is stored as A D
        // C B and A. testVertexMove relies on the resulting positive area.
        const QPoint& p = clockwise ? ring[count - k] : ring[k];
        vertices_.push_back(std::make_unique<CHillVertex>(p.x(), p.y()));
    }
    vertices_.push_back(std::make_unique<CHillVertex>(ring[0].x(), ring[0].y()));
    updateBounds();
    return true;
}

bool CHillPolygon::setVerticesFromArray(std::span<const int> xyPairs) {
    std::vector<QPoint> points;
    points.reserve(xyPairs.size() / 2);
    // A last value without a partner is ignored.
    for (size_t i = 0; i + 1 < xyPairs.size(); i += 2) points.emplace_back(xyPairs[i], xyPairs[i + 1]);
    return setVertices(points);
}

bool CHillPolygon::replaceVertices(std::span<const QPoint> points) {
    // Both lists are emptied before the new points are checked, so a false result leaves neither
    // an outline nor a saved copy.
    clearVertices(kBoth);
    return setVertices(points);
}

void CHillPolygon::clearVertices(Which which) {
    if (which == kVertices || which == kBoth) vertices_.clear();
    if (which == kSavedVertices || which == kBoth) savedVertices_.clear();
}

std::vector<QPoint> CHillPolygon::entryPoints() const {
    std::vector<QPoint> points;
    points.reserve(vertices_.size());
    for (const auto& v : vertices_) points.push_back(v->getPoint());
    return points;
}

QPolygon CHillPolygon::getPoints() const {
    QPolygon points;
    points.reserve(static_cast<qsizetype>(vertices_.size()));
    for (const auto& v : vertices_) points.append(v->getPoint());
    return points;
}

QRect CHillPolygon::updateBounds() {
    // An empty outline keeps its previous bounds.
    if (vertices_.empty()) return bounds_;
    int left = vertices_.front()->x, right = left;
    int top = vertices_.front()->y, bottom = top;
    for (const auto& v : vertices_) {
        left = std::min(left, v->x);
        right = std::max(right, v->x);
        top = std::min(top, v->y);
        bottom = std::max(bottom, v->y);
    }
    // Five pixels are added on each side: corners from 10 to 40 give bounds from 5 to 45.
    bounds_ = QRect(QPoint(left - 5, top - 5), QPoint(right + 5, bottom + 5));
    return bounds_;
}

double CHillPolygon::getArea() const {
    // -1 stands for no outline, while 0 is a real result for corners on one line.
    if (vertices_.empty()) return -1;
    return outline_geometry::signedArea(entryPoints());
}

// Zoomed out, the reach grows in map units: 2 at zoom 1 or more, 4 at zoom 0.5, 6 at zoom 0.3.
int CHillPolygon::vertexTolerance() const { return zoom_ < 1.0f ? static_cast<int>(2.0f / zoom_) : 2; }

bool CHillPolygon::findVertexNear(int x, int y, QPoint* found) const {
    const int c = vertexTolerance();
    for (const auto& v : vertices_) {
        if (std::abs(x - v->x) <= c && std::abs(y - v->y) <= c) {
            if (found) *found = v->getPoint();
            return true;
        }
    }
    return false;
}

bool CHillPolygon::selectVertexNear(int x, int y) {
    for (const auto& v : vertices_) {
        // The reach is a fixed 2 here, whatever the zoom. The corner is remembered by its
        // coordinates, not its index, so later steps find it again by value.
        if (std::abs(x - v->x) <= 2 && std::abs(y - v->y) <= 2) {
            selectedVertex_.setPoint(v->x, v->y);
            return true;
        }
    }
    return false;
}

bool CHillPolygon::findEdgeAt(int x, int y, QPoint* start, QPoint* end) const {
    // Corners take precedence: a point within reach of one is never reported as an edge.
    if (findVertexNear(x, y)) return false;
    const QPoint p(x, y);
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const QPoint s = vertices_[i]->getPoint(), e = vertices_[i + 1]->getPoint();
        if (withinBox(p, s, e) && outline_geometry::isOnEdge(p - s, e - p)) {
            if (start) *start = s;
            if (end) *end = e;
            return true;
        }
    }
    return false;
}

bool CHillPolygon::containsPoint(int x, int y) const {
    // Points on the border count as inside. Both tests are needed because findEdgeAt answers false
    // near a corner.
    if (findEdgeAt(x, y) || findVertexNear(x, y)) return true;
    const QPoint p(x, y);
    if (!bounds_.contains(p)) return false;
    return getPoints().containsPoint(p, Qt::WindingFill);
}

bool CHillPolygon::findNeighbours(int x, int y, QPoint* prev, QPoint* next) const {
    const Neighbours n = neighboursOf(entryPoints(), QPoint(x, y));
    // The point must match a corner exactly, and the outputs are written only when both neighbours
    // exist.
    if (!n.prev || !n.next) return false;
    if (prev) *prev = *n.prev;
    if (next) *next = *n.next;
    return true;
}

bool CHillPolygon::crossesAnEdge(QPoint from, QPoint to, QPoint selected) const {
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const QPoint s = vertices_[i]->getPoint(), e = vertices_[i + 1]->getPoint();
        // Edges ending at the selected corner move with it, so they cannot block the move.
        if (s == selected || e == selected) continue;
        QPoint m;
        if (outline_geometry::intersectLines(from, to, s, e, m) == outline_geometry::Crossing::Parallel) continue;
        // The crossing must lie within both segments. Meeting at from is allowed, since the
        // neighbour corner also ends another edge there.
        if (m != from && withinBox(m, s, e) && withinBox(m, from, to)) return true;
    }
    return false;
}

// Returns 0 when the move is allowed and 1 when it is refused. Without check, only the crossing
// tests are made.
int CHillPolygon::testVertexMove(int x, int y, bool check) const {
    const QPoint target(x, y), selected = selectedVertex_.getPoint();
    std::vector<QPoint> entries = entryPoints();
    if (check) {
        // Tried on a copy: moving back by value would also move a corner that
        // already stood at the target.
        std::vector<QPoint> moved = entries;
        bool matched = false;
        for (QPoint& p : moved) {
            // Matching by value moves the first corner and its closing copy together, so the ring
            // stays closed.
            if (p == selected) {
                p = target;
                matched = true;
            }
        }
        // Dragging a triangle's corner across the opposite side flips the sign of the area and is
        // refused, as is flattening it to zero.
        if (!matched || outline_geometry::signedArea(moved) <= 0) return 1;
    }
    // Neighbours come from the unmoved entries, where the selected corner still stands at its old
    // place.
    const Neighbours n = neighboursOf(entries, selected);
    if (n.prev && crossesAnEdge(*n.prev, target, selected)) return 1;
    if (n.next && crossesAnEdge(*n.next, target, selected)) return 1;
    return 0;
}

void CHillPolygon::insertVertexOnEdge(int x, int y, int mode) {
    const QPoint p(x, y);
    if (mode == kOnEdge) {
        for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
            const QPoint s = vertices_[i]->getPoint(), e = vertices_[i + 1]->getPoint();
            if (withinBox(p, s, e) && outline_geometry::isOnEdge(p - s, e - p)) {
                vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                 std::make_unique<CHillVertex>(x, y));
                // One insertion is enough; going on would find the new point again as the start of
                // the next edge.
                break;
            }
        }
    } else if (mode == kAtEnd && !vertices_.empty()) {
        // The new last corner: the closing copy stays the last entry.
        vertices_.insert(vertices_.end() - 1, std::make_unique<CHillVertex>(x, y));
    }
    updateBounds();
}

void CHillPolygon::deleteVertexAt(int x, int y) {
    // Four entries are a triangle with its closing copy, which has no corner to spare.
    if (vertices_.size() <= 4) return;
    const QPoint p(x, y);
    const auto corners = static_cast<int>(vertices_.size()) - 1;
    const auto removed =
        std::count_if(vertices_.begin(), vertices_.end() - 1, [&](const auto& v) { return v->isAt(p); });
    // A corner standing twice may not take the outline below a triangle.
    if (removed == 0 || corners - removed < 3) return;
    // Must be read before the erase, which takes the first corner and its closing copy together.
    // Deleting A from A B C D A leaves B C D, and a copy of B closes the ring again.
    const bool wasFirst = vertices_.front()->isAt(p);
    std::erase_if(vertices_, [&](const auto& v) { return v->isAt(p); });
    if (wasFirst) vertices_.push_back(vertices_.front()->clone());
    updateBounds();
}

bool CHillPolygon::replaceVertex(int oldX, int oldY, int newX, int newY, int mode) {
    const QPoint from(oldX, oldY);
    const auto n = vertices_.size();
    if (mode == kAllMatches) {
        bool matched = false;
        for (const auto& v : vertices_) {
            // The closing copy matches by value like any other entry, so this mode needs no extra
            // step for it.
            if (v->isAt(from)) {
                v->setPoint(newX, newY);
                matched = true;
            }
        }
        updateBounds();
        return matched;
    }
    if (mode != kFirstMatch && mode != kLastMatch) return false;
    std::optional<size_t> at;
    for (size_t i = 0; i < n; ++i) {
        if (vertices_[i]->isAt(from)) {
            at = i;
            // For the last match the loop runs on, so for the first corner it ends on the closing
            // copy.
            if (mode == kFirstMatch) break;
        }
    }
    if (!at) {
        if (mode == kLastMatch) updateBounds();
        return false;
    }
    vertices_[*at]->setPoint(newX, newY);
    // The first corner and its closing copy are one corner.
    if (n > 1 && (*at == 0 || *at == n - 1)) {
        // Whichever end was matched, the other follows, or the ring would open.
        const size_t twin = *at == 0 ? n - 1 : 0;
        if (vertices_[twin]->isAt(from)) vertices_[twin]->setPoint(newX, newY);
    }
    updateBounds();
    return true;
}

void CHillPolygon::setEditMode(int mode) {
    editMode_ = mode;
    // The pixel runs are kept only while the mode is kEditing.
    if (mode != kEditing) pixelRuns_.clear();
}

// A translation shifts by p1 - p0 and ignores q0 and q1. A segment change turns and scales the
// outline so that p0->p1 falls on q0->q1. A kind and type that do not belong together change
// nothing.
void CHillPolygon::transform(QPoint p0, QPoint p1, QPoint q0, QPoint q1, int type, int kind) {
    if (kind == kTranslationKind && type == kTranslationType) {
        const QPoint by = p1 - p0;
        for (const auto& v : vertices_) v->setPoint(v->x + by.x(), v->y + by.y());
    } else if (kind == kSegmentKind && type == kSegmentType) {
        const double rx = p1.x() - p0.x(), ry = p1.y() - p0.y();
        const double sx = q1.x() - q0.x(), sy = q1.y() - q0.y();
        const double rl = std::hypot(rx, ry), sl = std::hypot(sx, sy);
        // A segment of no length gives no turn: the outline only follows q0.
        double cosine = 1, sine = 0, scale = 1;
        if (rl > 0) {
            scale = sl / rl;
            if (sl > 0) {
                // The dot and cross products over both lengths give cosine and sine without an
                // angle. Taking (2, 0) to (0, 4) gives cosine 0, sine 1 and scale 2, so a corner
                // at p0 + (1, 0) lands on q0 + (0, 2).
                cosine = (rx * sx + ry * sy) / (rl * sl);
                sine = (rx * sy - ry * sx) / (rl * sl);
            }
        }
        for (const auto& v : vertices_) {
            const double dx = v->x - p0.x(), dy = v->y - p0.y();
            const double x = (dx * cosine - dy * sine) * scale + (q0.x() - p0.x()) + p0.x();
            const double y = (dx * sine + dy * cosine) * scale + (q0.y() - p0.y()) + p0.y();
            // The fraction is cut toward zero, so 7.9 becomes 7; repeated transforms add up these
            // losses.
            v->setPoint(static_cast<int>(x), static_cast<int>(y));
        }
    } else {
        return;
    }
    updateBounds();
}

QPoint CHillPolygon::getTriangleCentroid() const {
    if (vertices_.size() < 4) return {};
    const QPoint f = vertices_[0]->getPoint(), s = vertices_[1]->getPoint();
    // The last entry is the closing copy, so the last corner is one before it.
    const QPoint l = vertices_[vertices_.size() - 2]->getPoint();
    const QPoint midFL((f.x() + l.x()) / 2, (f.y() + l.y()) / 2);
    const QPoint midFS((f.x() + s.x()) / 2, (f.y() + s.y()) / 2);
    QPoint out;
    // The medians from s and l meet at the centroid of the triangle f, s, l. For (0, 0), (6, 0)
    // and (0, 6) they run to (0, 3) and (3, 0) and cross at (2, 2). Further corners of the outline
    // play no part.
    outline_geometry::intersectLines(s, midFL, l, midFS, out);
    return out;
}

QPoint CHillPolygon::getCentroid() const {
    if (vertices_.empty()) return {};
    const double area = getArea();
    if (area == 0) {
        // No area to weigh: the mean of the corners.
        QPoint sum;
        for (size_t i = 0; i + 1 < vertices_.size(); ++i) sum += vertices_[i]->getPoint();
        // The closing copy is not counted, or the first corner would weigh double; the minimum of
        // 1 prevents a division by zero.
        const auto n = static_cast<int>(std::max<size_t>(vertices_.size() - 1, 1));
        return {sum.x() / n, sum.y() / n};
    }
    double sx = 0, sy = 0;
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const double x0 = vertices_[i]->x, y0 = vertices_[i]->y;
        const double x1 = vertices_[i + 1]->x, y1 = vertices_[i + 1]->y;
        // The edge is taken as y = l x + 2m and x y is integrated along it. A vertical edge adds
        // nothing to this sum and would divide by zero.
        if (x1 != x0) {
            const double l = (y1 - y0) / (x1 - x0), m = (y0 - x0 * l) / 2;
            sx += x1 * x1 * (x1 * l / 3 + m) - x0 * x0 * (x0 * l / 3 + m);
        }
        // The same integral with the axes exchanged, which skips horizontal edges; it is
        // subtracted because exchanging the axes reverses the sense of the ring.
        if (y1 != y0) {
            const double l = (x1 - x0) / (y1 - y0), m = (x0 - y0 * l) / 2;
            sy -= y1 * y1 * (y1 * l / 3 + m) - y0 * y0 * (y0 * l / 3 + m);
        }
    }
    // The sums carry the ring's sign just as the area does, so the signs cancel in the division.
    return {static_cast<int>(sx / area), static_cast<int>(sy / area)};
}

void CHillPolygon::saveCopy() {
    savedVertices_.clear();
    // Cloned entries keep later edits of the outline from reaching the saved corners.
    for (const auto& v : vertices_) savedVertices_.push_back(v->clone());
}

void CHillPolygon::restoreCopy() {
    vertices_.clear();
    // Cloning again leaves the saved copy intact, so it can be restored more than once.
    for (const auto& v : savedVertices_) vertices_.push_back(v->clone());
    // The bounds of the abandoned edit would misjudge hit tests.
    updateBounds();
}

// The union covers both the old and the current place of the outline, so one repaint can clear the
// former and show the latter.
QRect CHillPolygon::getInvalidRect() const { return oldBounds_.normalized() | bounds_.normalized(); }
