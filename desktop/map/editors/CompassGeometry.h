#pragma once
// The geometry of the direction dialog's compass rose: its centre, the
// direction (degrees clockwise from up) of a point about it, and where the
// needle and its "N" label go for a direction. Integer pixels, products
// truncated toward zero as the dialog draws them.

#include <QPoint>
#include <QSize>

#include <optional>

namespace compass_geometry {

inline constexpr int kRadius = 30;
inline constexpr int kNeedle = 25;
inline constexpr int kLabelDistance = 32;

// cx = width / 2; cy = (height - (button height + 15)) / 2.
QPoint centre(QSize client, int buttonHeight);
// Within the rose: less than 30 pixels from the centre.
bool inside(QPoint centre, QPoint p);
// The direction of a point; nothing on the centre itself.
std::optional<float> directionOf(QPoint centre, QPoint p);

struct Needle {
    QPoint tip;
    QPoint tail;
};
// The dialog's opening places the needle with pi as 3.1415926, a click with the full value.
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kOpeningPi = 3.1415926;
Needle needleFor(QPoint centre, float degrees, double pi = kPi);
// The top-left corner of "N" at the needle's end, moved off the rose by the text size.
QPoint labelFor(QPoint centre, float degrees, QSize text);

}  // namespace compass_geometry
