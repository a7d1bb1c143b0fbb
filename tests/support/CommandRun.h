#pragma once
// A command line run in a folder as a shell runs it, and its console and exit
// code afterwards.

#include <sys/wait.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/ShellQuote.h"

namespace testing_support {

struct Outcome {
    int exitCode = -1;
    std::string console;
    bool has(const std::string& text) const { return console.find(text) != std::string::npos; }
    // The texts stand in the console in this order.
    bool inOrder(std::initializer_list<std::string> texts) const { return inOrder(std::vector<std::string>(texts)); }
    bool inOrder(const std::vector<std::string>& texts) const {
        std::size_t at = 0;
        for (const std::string& t : texts) {
            at = console.find(t, at);
            if (at == std::string::npos) return false;
            at += t.size();
        }
        return true;
    }
};

// Runs a command line (the arguments quoted) with extra environment settings
// ("NAME=value") in the folder, console and errors taken together.
inline Outcome runCommand(const std::vector<std::string>& args, const std::string& folder,
                          const std::vector<std::string>& environment = {}) {
    std::string line = "cd " + trov::shellQuote(folder) + " && ";
    for (const std::string& e : environment) line += e + " ";
    for (const std::string& a : args) line += trov::shellQuote(a) + " ";
    line += "2>&1";
    Outcome out;
    FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.console.append(buffer, n);
    const int status = ::pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

}  // namespace testing_support
