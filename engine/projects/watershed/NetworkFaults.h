#pragma once
// Faults of a watershed's network that reading lets pass: elements that drain
// into each other in a loop, and elements placed outside the map. Said once
// the file is read; a loop also refuses every run, the desktop's and the runner's.

#include <optional>
#include <string>
#include <vector>

class NetworkNode;
class ProjectNet;

namespace network_faults {

// The map's size in metres each way at the project's scale (one metre a pixel without one).
double mapExtentMetres(const ProjectNet& net);

// The nodes of the first loop found, each draining into the next and the
// last into the first (one node that names itself is a loop); empty without one.
std::vector<const NetworkNode*> findLoop(const ProjectNet& net);
// "C1 drains into C2 and C2 drains into C1."
std::string loopText(const std::vector<const NetworkNode*>& loop);
// The elements with a point outside the map, with that point: "C1 (310000000.0, 200.0)".
std::vector<std::string> elementsOffMap(const ProjectNet& net);

// Why the watershed must not run; nothing when it may.
std::optional<std::string> runRefusal(const ProjectNet& net);
// The boxes of a file just read: the loop and the elements off the map.
void reportAfterReading(const ProjectNet& net);

}  // namespace network_faults
