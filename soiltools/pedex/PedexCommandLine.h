#pragma once
// The command line of pedex: "-sd <folder>" the source of the archives,
// "-dd <folder>" the destination, "-autosub" (kept, without effect). A flag
// takes the next parameter whatever it is; other flags and parameters, such as
// a window title, are ignored. Flags are compared without regard to case.

#include <string>
#include <vector>

class CWinCmdLine {
public:
    // One parameter as the shell hands it over: flags without their '-'.
    void ParseParam(const std::string& param, bool isFlag, bool isLast);
    // The whole argument list after the program name.
    void parse(const std::vector<std::string>& arguments);

    const std::string& destinationFolder() const { return destination_; }
    const std::string& sourceFolder() const { return source_; }
    int autosub() const { return autosub_; }
    // Both folders were given and neither is empty.
    bool hasFolders() const { return !destination_.empty() && !source_.empty(); }

private:
    enum class Pending { None, Destination, Source };
    std::string destination_;
    std::string source_;
    int autosub_ = 0;
    Pending pending_ = Pending::None;
};
