#include "runner/OutputFile.h"

#include <fstream>

#include "platform/core/Reporter.h"

bool writeOutputFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out) return true;
    reportUnwrittenOutput(path);
    return false;
}

void reportUnwrittenOutput(const std::string& path) { trov::showErrorBox("Could not write file", path); }
