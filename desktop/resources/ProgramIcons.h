#pragma once
// The pictures this system draws for itself, kept as Qt resources that every
// program of the system links: each program's window icon and the toolbar
// pictures no icon theme has (slopes, soils, managements, climates, runs, layers).
// Each is a drawing ("icons/<name>.svg"), kept rendered as well at the sizes of
// the menus, title bars and toolbars ("icons/<side>/<name>.png", which the build
// compiles in as pixels).

#include <QIcon>
#include <QImage>
#include <QString>

#include <array>

namespace trov::resources {

// The sides, in pixels, each drawing is kept rendered at: the pictures of menus, of
// window title bars and of toolbars.
inline constexpr std::array<int, 3> kRenderedSides = {16, 18, 24};

// The window icon of a program ("trovdesk"); a null icon for a program without one.
QIcon programIcon(const QString& program);
// One of the system's own pictures by its name ("soil-layer"); null when there is none.
QIcon ownIcon(const QString& name);

// A picture's drawing (a resource file), and its kept rendering at one of
// kRenderedSides (null where none is kept).
QString ownDrawingFile(const QString& name);
QImage ownRendering(const QString& name, int side);

}  // namespace trov::resources
