#include "StandinSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>

namespace standin {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool readMonthlyRow(const std::string& line, Monthly& out) {
    // The check comes before the pointer skips the 8-character label, so it never starts past the
    // text.
    if (line.size() < 9) return false;
    const char* p = line.c_str() + 8;
    for (double& v : out) {
        int used = 0;
        // The %n count is not part of sscanf's result, so 1 means a value was read and `used`
        // tells where the next one starts.
        if (std::sscanf(p, "%lf%n", &v, &used) != 1) return false;
        p += used;
    }
    return true;
}

std::optional<int> usageOnArguments(int argc, char** argv, const char* usage) {
    if (argc <= 1) return std::nullopt;
    std::cout << usage;
    const std::string_view a = argv[1];
    return a == "-h" || a == "--help" ? 0 : 2;
}

std::string firstAnswer(std::istream& in) {
    std::string line;
    std::getline(in, line);
    return trimmed(line);
}

std::string failureMode(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

void crashOrHangOnRequest(const std::string& mode) {
    if (mode == "crash") std::abort();
    if (mode == "hang")
        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace standin
