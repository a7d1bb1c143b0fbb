#pragma once
// The picture of a hillslope project in the hillslope view's drawing frame:
// the climate symbol with its station, the slope band with the management
// sections above it and the soil sections below it, the distance axis, an
// optional 3-D face and the soil loss of the last run. It draws with any
// painter in the view's client pixels and leaves the regions, extent and
// scales the mouse handling needs in the view's ProfileResult.

#include <QColor>
#include <QPainter>
#include <QRgb>
#include <QString>

#include "desktop/hillslope/profile/ProfileResult.h"
#include "desktop/hillslope/profile/ProfileViewState.h"
#include "engine/projects/hillslope/ProfileBreak.h"

class ProfileGeometry;
class project;

class ProfileDrawing {
public:
    explicit ProfileDrawing(const ProfileViewState& state) : state_(state) {}

    // The whole picture; nothing without a project.
    void drawProfile(QPainter& painter, ProfileResult& result) const;
    // The station name over the climate symbol, also to overdraw it in the background colour.
    void drawStationName(QPainter& painter, QColor colour) const;
    // The frame's colour: teal for cropland with rotations, brown for cropland
    // with JSON managements, grey for other land uses.
    static QRgb backgroundColour(const project& hillslope);
    // The child frame's title: the project file's name.
    static QString titleOf(const project& hillslope);

    void drawManagementBands(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const;
    void drawSlopeBand(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const;
    void drawSoilBands(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const;
    // Reads the run's plot output into the result and colours the slope band by it.
    void colourByLoss(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const;
    // Ticks, lengths and end distances of the sections under the bottom line.
    void drawBreakTicks(QPainter& painter, const ProfileGeometry& geometry, const BreakList& sections) const;

private:
    void drawLabels(QPainter& painter) const;
    void drawClimateSymbol(QPainter& painter) const;
    void drawAxes(QPainter& painter, const ProfileGeometry& geometry, ProfileResult& result) const;
    void drawThreeDFace(QPainter& painter, const ProfileGeometry& geometry) const;
    // The bands of one list; `level` is the band count from the profile line to
    // their upper edge (0 management, 2 soil).
    void drawSectionBands(QPainter& painter, const ProfileGeometry& geometry, const BreakList& sections, int level,
                          bool kindSelected, ProfileBandList& bands) const;
    void drawSectionNames(QPainter& painter, const ProfileGeometry& geometry, const BreakList& sections) const;
    void readSoilLoss(ProfileSoilLoss& soilLoss) const;
    int frameCentre() const { return state_.frame.left() + state_.frame.width() / 2; }

    ProfileViewState state_;
};
