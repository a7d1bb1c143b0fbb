#pragma once
// An editable closed outline in integer map pixels: the free outline of a
// hillslope on the watershed map, and the base of the station picker's state
// and county outlines. It knows nothing of watershed elements: it holds its
// corners, a fill layer code and colour, the view's zoom, and the pixels kept
// under its drag feedback. Its host supplies the two outline pens.
//
// When not empty the list is closed: the last entry is a separate vertex equal
// to the first, so n corners are n + 1 entries. A set outline has at least
// three corners and runs counter-clockwise on the screen (positive area).

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include <memory>
#include <span>
#include <vector>

#include "desktop/map/outline/CHillVertex.h"
#include "desktop/map/outline/PixelRuns.h"

class CHillPolygon {
public:
    static constexpr int kNoFillLayer = 5;
    static constexpr int kEditing = 1;
    enum Which { kVertices = 0, kSavedVertices = 1, kBoth = 2 };
    enum InsertMode { kOnEdge = 0, kAtEnd = 1 };
    enum ReplaceMode { kAllMatches = 0, kFirstMatch = 1, kLastMatch = 2 };
    // transform(): (type, kind) pairs.
    static constexpr int kSegmentType = 4, kSegmentKind = 1;
    static constexpr int kTranslationType = 2, kTranslationKind = 2;

    struct OutlinePens {
        QPen normal{QColor(0, 128, 0), 1};
        QPen selected{QColor(255, 0, 0), 1};
    };

    CHillPolygon() = default;
    explicit CHillPolygon(std::span<const QPoint> points) { setVertices(points); }
    virtual ~CHillPolygon();
    CHillPolygon(const CHillPolygon&) = delete;
    CHillPolygon& operator=(const CHillPolygon&) = delete;

    // Appends the outline through the points (a repeated closing point is
    // dropped, the order reversed when it runs clockwise); false, nothing
    // changed, below three corners.
    bool setVertices(std::span<const QPoint> points);
    // The same from x, y pairs.
    bool setVerticesFromArray(std::span<const int> xyPairs);
    // Empties both lists, then setVertices.
    bool replaceVertices(std::span<const QPoint> points);
    void clearVertices(Which which);

    // Fill (the layer colour, or the red taken out when there is none), outline
    // and, when selected, a dot on every corner.
    virtual void draw(QPainter& painter, bool selected);
    // The feedback of a grabbed vertex (edit mode only).
    void drawVertexEdit(QPainter& painter);
    // The feedback of the vertex dragged to (x, y): its two edges drawn over
    // the pixels they cover, which are kept and put back by the next call.
    void drawVertexDragFeedback(QPainter& painter, int x, int y);

    // On a vertex, on an edge, or inside (winding rule).
    bool containsPoint(int x, int y) const;
    bool findEdgeAt(int x, int y, QPoint* start = nullptr, QPoint* end = nullptr) const;
    bool findVertexNear(int x, int y, QPoint* found = nullptr) const;
    // Whether the selected vertex may move to (x, y): 0 allowed; 1 refused
    // (with check: it matches nothing, or the area would not stay positive;
    // always: one of its two new edges would cross another edge). Moves nothing.
    int testVertexMove(int x, int y, bool check) const;
    void insertVertexOnEdge(int x, int y, int mode);
    // Deletes a corner; a triangle keeps its three.
    void deleteVertexAt(int x, int y);
    // Moves the entries at (oldX, oldY): all, the first or the last of them.
    // The first corner and its closing copy always move together.
    bool replaceVertex(int oldX, int oldY, int newX, int newY, int mode);

    // Entries, the closing copy included.
    int getVertexCount() const { return static_cast<int>(vertices_.size()); }
    QPolygon getPoints() const;
    bool findNeighbours(int x, int y, QPoint* prev, QPoint* next) const;
    QRect updateBounds();
    QRect bounds() const { return bounds_; }
    // Square pixels, positive for a set outline; -1 when empty.
    double getArea() const;

    void setEditMode(int mode);
    int getEditMode() const { return editMode_; }
    bool selectVertexNear(int x, int y);
    QPoint getSelectedVertex() const { return selectedVertex_.getPoint(); }

    // Segment mapping (p0 -> q0, p1 -> q1) or translation by p1 - p0.
    void transform(QPoint p0, QPoint p1, QPoint q0, QPoint q1, int type, int kind);
    QPoint getTriangleCentroid() const;
    QPoint getCentroid() const;

    void setZoom(float zoom) { zoom_ = zoom; }
    float zoom() const { return zoom_; }
    void saveCopy();
    void restoreCopy();
    int savedVertexCount() const { return static_cast<int>(savedVertices_.size()); }
    // Old and new bounds together: what a finished vertex edit repaints.
    QRect getInvalidRect() const;

    void setFillLayer(int layer) { fillLayer_ = layer; }
    int fillLayer() const { return fillLayer_; }
    void setLayerValue(int colourRef) { layerValue_ = colourRef; }
    int layerValue() const { return layerValue_; }
    void setOutlinePens(const OutlinePens& pens) { pens_ = pens; }
    const OutlinePens& outlinePens() const { return pens_; }
    const PixelRuns& pixelRuns() const { return pixelRuns_; }

protected:
    using VertexList = std::vector<std::unique_ptr<CHillVertex>>;
    // For outlines whose corners carry more (the station picker's map points).
    VertexList& vertexList() { return vertices_; }
    const VertexList& vertexList() const { return vertices_; }
    void setBounds(QRect r) { bounds_ = r; }

private:
    std::vector<QPoint> entryPoints() const;
    int vertexTolerance() const;
    bool crossesAnEdge(QPoint from, QPoint to, QPoint selected) const;

    VertexList vertices_;
    VertexList savedVertices_;
    int editMode_ = 0;
    CHillVertex selectedVertex_;
    PixelRuns pixelRuns_;
    QRect bounds_;
    QRect oldBounds_;
    float zoom_ = 1.0f;
    int fillLayer_ = kNoFillLayer;
    int layerValue_ = 0;
    OutlinePens pens_;
};
