// runhost: runs one hillslope project through the TROV model without a user
// interface, writes a result file and post-processes the model's outputs, or
// calibrates the project's crop yields.

#include <string>
#include <vector>

#include "runner/RunnerProgram.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    return RunnerProgram().run(args);
}
