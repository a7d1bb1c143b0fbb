#pragma once
// Whether a change of a channel's length also gives the hillslopes on its
// sides that length (gMatchHillslopeLength): from the keep-length option, or
// asked once when the option to ask is on and a side hillslope is concerned.

#include <QPoint>

#include <memory>
#include <vector>

class MapObject;
class QWidget;

namespace channel_length_match {

// A channel object with one end at the map point and a hillslope on a side.
bool sideHillslopeAt(const std::vector<std::unique_ptr<MapObject>>& objects, QPoint end);
// Sets gMatchHillslopeLength as a drag of a channel end does.
void decide(bool sideHillslopeFound, QWidget* parent);

}  // namespace channel_length_match
