#pragma once
// The toolbar pictures of the commands: standard actions from the desktop's
// icon theme (the style's own picture where the theme has none), and the
// system's own pictures for slopes, soils, managements, climates, runs and layers.

#include <QIcon>

class QStyle;

// Makes the icon theme reachable when the desktop names none: the Debian theme
// the setup installs, found in the system's data folders. Once per program.
void useIconTheme();

// The picture of a command; null for a command that has none.
QIcon commandIcon(int id, const QStyle& style);

// Whether a command's picture is one of the system's own (else from the theme).
bool hasOwnPicture(int id);
