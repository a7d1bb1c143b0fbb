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

// The channels' ends the search compares: their head and tail points, or
// their first and second device points.
enum class Ends { HeadTail, Device };
// Which channel at the point answers: any with a hillslope on a side, or the
// first channel with an end there, hillslope or not.
enum class Answers { AnyChannel, FirstChannel };

// Whether a channel object with an end at the point has a hillslope on a side.
bool sideHillslopeAt(const std::vector<std::unique_ptr<MapObject>>& objects, QPoint end, Ends ends,
                     Answers answers = Answers::AnyChannel);
// Sets gMatchHillslopeLength as a drag of a channel end does.
void decide(bool sideHillslopeFound, QWidget* parent);

}  // namespace channel_length_match
