/*
 * Finds index.html in the help folder belonging to a program or library file and hands it to the
 * desktop; thisModuleFile() gives code in a shared library the name to pass.
 */
#include "soiltools/common/CompanionHelp.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DesktopOpener.h"
#include "platform/qt/HelpTopics.h"

namespace soiltools {

void openCompanionHelp(const std::string& programFile) {
    const std::filesystem::path index = std::filesystem::path(trov::qt::helpFolder(programFile)) / "index.html";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(index, ec))
        trov::showErrorBox("Error: Help not found",
                           trov::strprintf("Could not find Help file: %s\n", index.string().c_str()));
    trov::qt::openFileWithDesktop(QString::fromStdString(index.string()));
}

// dladdr() looks up which loaded file contains this function's own address, so the answer depends
// on where this code is linked in. Empty when the lookup fails.
std::string thisModuleFile() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&thisModuleFile), &info) == 0 || !info.dli_fname) return {};
    std::filesystem::path file = info.dli_fname;
    // "profimport.so" has the help "profimport_help", as a program has.
    if (file.extension() == ".so") file.replace_extension();
    return file.string();
}

}  // namespace soiltools
