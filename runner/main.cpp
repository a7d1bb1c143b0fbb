// runhost: runs one hillslope or watershed project through the TROV model
// without a user interface and writes a result file; for a hillslope project it
// also post-processes the model's outputs, or calibrates the crop yields instead.

#include <string>
#include <vector>

#include "runner/RunnerProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    return RunnerProgram().run(args);
}
