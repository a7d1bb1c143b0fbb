#pragma once
// The command line of trovdesk: every item, flags included ("-x" gives "x"; an
// item starting with "/" is an absolute path), is taken as the
// start project; the last one wins. The shell command stays "new document" and
// the splash stays on.

#include <string>
#include <vector>

class CCommandLineInfo2 {
public:
    // The arguments after the program name.
    void parse(const std::vector<std::string>& arguments);

    const std::string& startProject() const { return startProject_; }
    bool showSplash() const { return showSplash_; }

private:
    std::string startProject_;
    bool showSplash_ = true;
};
