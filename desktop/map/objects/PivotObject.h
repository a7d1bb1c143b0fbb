#pragma once
// One center-pivot irrigation field on the watershed map: the irrigated
// circle, a small cross at the centre and a circle at the end of every span
// of the arm. It is shown and hit-tested like the other elements but not
// edited on the map: moves, drags, turns and handles do nothing.
//
// Key points: the corners of the square around the circle, map pixels:
// point1 top-right, point2 top-left, point3 bottom-right, point4 bottom-left.
// Left and top sides are truncated, right and bottom sides rounded.

#include <string>

#include "desktop/map/objects/MapObject.h"

class CenterPivot;

class PivotObject : public MapObject {
public:
    PivotObject(CenterPivot* centerPivot, float scale);
    ~PivotObject() override;

    void draw(MapSurface& dc, int layerMode, int labelKind) override;
    void drawMoveOutline(MapSurface&, int, int) override {}
    void drawHandleDrag(MapSurface&, int, int) override {}
    void moveBy(const MapSurface&, int, int, bool, bool) override {}
    void dragHandle(const MapSurface&, int, int, bool, bool) override {}
    void rotateAbout(const MapSurface&, int, int, float, bool, bool) override {}
    bool hitTest(int x, int y, const MapSurface&) override { return regionContains(x, y); }
    bool hitHandle(int, int, bool) override { return false; }
    void setAngle(float) override {}
    float getAngle() const override { return 0; }
    QPoint getHeadPoint() const override { return point2; }
    QPoint getTailPoint() const override { return point4; }
    void moveTo(int, int) override {}
    void recompute(int flag) override;
    // The diameter in metres.
    float getLength() const override;
    float getWidth() const override;
    CenterPivot* getPivot() const override { return pivot; }
    std::string getName() const override { return "0"; }
    std::string getLabel() const override { return "0"; }
    std::string getDefinitionName() const override { return "Center Pivot"; }
    char getTypeCode() const override { return 'p'; }
    QPoint getFirstDevicePoint() const override { return devFirst; }
    QPoint getSecondDevicePoint() const override { return devSecond; }
    float getAngleRadians() const override { return 0; }

    QPoint getCentre() const { return centre; }

private:
    int truncated(float metres) const;

    QPoint centre;
    QPoint devFirst;
    QPoint devSecond;
    CenterPivot* pivot;
};
