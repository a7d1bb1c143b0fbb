#pragma once
// The picker's command line: flags start with '-' or '/', their names are
// compared without regard to case, and a waiting option takes the next
// parameter whatever it looks like (a hyphen flag without its hyphen; a
// value starting with '/' whole, since it is an absolute path).

#include <string>
#include <vector>

class CClimateCmdLine {
public:
    // Longest value an option takes; a longer one is refused with a message.
    static constexpr size_t kValueLimit = 1024;

    void ParseParam(const std::string& parameter);
    // Every parameter in order; false (with a box) when a value was refused.
    bool parse(const std::vector<std::string>& parameters);

    std::string windowTitle;
    std::string dataDir;
    std::string state;
    std::string outFile;
    std::string stations;
    int width = -1;
    int height = -1;
    int interpolation = 0;

private:
    enum class Waiting { None, Size, State, DataDir, WindowTitle, OutFile, Stations };
    Waiting waiting_ = Waiting::None;
    bool sizeHeightNext_ = false;
    bool refused_ = false;
};
