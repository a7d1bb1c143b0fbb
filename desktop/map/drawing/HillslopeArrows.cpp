/*
 * Spaces arrows 15 pixels apart along a segment and builds each from a shaft at right angles to it
 * and two barbs at the tip. Positions are interpolated from one end to the other, and all
 * coordinates are truncated to whole pixels.
 */
#include "desktop/map/drawing/HillslopeArrows.h"

#include <algorithm>
#include <cmath>

namespace {
int toInt(double v) { return static_cast<int>(v); }
}  // namespace

std::vector<FlowArrow> flowArrows(QPoint from, QPoint to, bool side, int size, int count) {
    std::vector<FlowArrow> arrows;
    const double ex = from.x() - to.x(), ey = from.y() - to.y();
    const double exact = std::sqrt(ex * ex + ey * ey);
    const int len = toInt(exact);
    // A length of 100 with 20 arrows asked for leaves 100 / 15 - 1 = 5. A segment of length 0
    // gives -1 and returns before the divisions by its length.
    if (count * 15 + 15 >= len) count = len / 15 - 1;
    if (count < 1 || size <= 0) return arrows;

    const float dt = 15.0f / static_cast<float>(len);
    // For 5 arrows on 100 pixels t starts at 0.12 and grows by 0.15.
    float t = static_cast<float>((len - 15 * count) / 2) / static_cast<float>(len);
    const double ux = ex / exact, uy = ey / exact;
    const QPoint o1(toInt(1.1 * size * uy), toInt(1.1 * size * ux));
    const QPoint o2(toInt(0.1 * size * uy), toInt(0.1 * size * ux));
    arrows.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k, t += dt) {
        const auto along = [t](int a, int b) {
            return toInt((1 - t) * static_cast<float>(a) + t * static_cast<float>(b));
        };
        const QPoint p(along(from.x(), to.x()), along(from.y(), to.y()));
        // Swapping x and y with one sign changed turns the direction by 90 degrees. On a segment
        // running right, side puts the arrows above it, pointing down.
        const QPoint a = side ? QPoint(p.x() - o1.x(), p.y() + o1.y()) : QPoint(p.x() + o1.x(), p.y() - o1.y());
        const QPoint b = side ? QPoint(p.x() - o2.x(), p.y() + o2.y()) : QPoint(p.x() + o2.x(), p.y() - o2.y());
        const double vx = static_cast<double>(b.x() - a.x()) / size, vy = static_cast<double>(b.y() - a.y()) / size;
        const QPoint w(toInt(3.5 * vy), toInt(3.5 * vx));
        // The barbs start about 6 pixels back from the tip and 3.5 to either side.
        const QPoint k0(a.x() + toInt((size - 6.02) * vx), a.y() + toInt((size - 6.02) * vy));
        arrows.push_back({QLine(a, b), QLine(QPoint(k0.x() - w.x(), k0.y() + w.y()), b),
                          QLine(QPoint(k0.x() + w.x(), k0.y() - w.y()), b)});
    }
    return arrows;
}

int flowArrowCount(float profileMetres) { return std::clamp(static_cast<int>(profileMetres), 0, 20); }
