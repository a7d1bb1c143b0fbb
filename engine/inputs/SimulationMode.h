#pragma once
// The simulation a climate file is for (its header's second line); a file may
// hold another number, which the run answer file passes on as it stands.

namespace simulation_mode {

enum Mode : int {
    kContinuous = 1,
    kSingleStorm = 2,
};

}  // namespace simulation_mode
