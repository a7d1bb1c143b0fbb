#pragma once
// The pictures this system draws for itself, kept as Qt resources that every
// program of the system links: each program's window icon and the toolbar
// pictures no icon theme has (slopes, soils, managements, climates, runs, layers).

#include <QIcon>
#include <QString>

namespace trov::resources {

// The window icon of a program ("trovdesk"); a null icon for a program without one.
QIcon programIcon(const QString& program);
// One of the system's own pictures by its name ("soil-layer"); null when there is none.
QIcon ownIcon(const QString& name);

}  // namespace trov::resources
