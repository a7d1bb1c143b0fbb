#pragma once
// What lies under the watershed map: the project's picture, or its colour
// where there is none or Use Image is off. The picture is decoded while the
// window is built and taken in at the first look at it.

#include <QRect>
#include <QRectF>

#include <string>

#include "desktop/watershed/drawing/BackgroundPicture.h"

class ProjectNet;
class QPainter;

class MapBackground {
public:
    // The project's colour, and its picture starting to decode; a picture
    // that cannot be read leaves the colour, never black.
    void load(const ProjectNet& net);
    // The picture being decoded is taken in: whether it is shown, and the colour without it.
    void settle() const;
    bool hasImage() const;
    // The colour of a map without picture (0x00BBGGRR).
    unsigned colour() const;
    const std::string& path() const { return path_; }
    // Use Image: the picture read before is shown or hidden.
    void toggleImage();
    // The map shows the colour; the picture stays loaded.
    void setColour(unsigned colour);
    // The picture of a file is shown; false (nothing changed) when it cannot be read.
    bool showImage(const std::string& path);
    // The screen's clip of the map (device pixels at the zoom).
    void paint(QPainter& painter, const QRect& clip, float zoom);
    // The printed map: the picture stretched over its own size, or the colour over the map rectangle.
    void print(QPainter& painter, const QRectF& mapRect);

private:
    BackgroundPicture image_;
    std::string path_;
    // What is being decoded comes in at the first look, const or not.
    mutable bool loaded_ = false;    // the picture is shown; Use Image off keeps it loaded
    mutable bool settling_ = false;  // the project's picture is being decoded
    unsigned colour_ = 0;
};
