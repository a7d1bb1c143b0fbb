/*
 * Turns a help topic into a file path and hands that to the desktop's opener, whose own failure
 * also comes back as false.
 */
#include "platform/qt/HelpTopics.h"

#include <filesystem>

#include "platform/qt/DesktopOpener.h"

namespace trov::qt {

namespace fs = std::filesystem;

std::string programPath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

std::string helpFolder(const std::string& program) {
    const fs::path file(program);
    // The whole file name is kept, extension included: /opt/x/app.bin gives /opt/x/app.bin_help.
    return (file.parent_path() / (file.filename().string() + "_help")).string();
}

std::optional<std::string> helpPageFor(int topic, const std::string& program) {
    const fs::path folder(helpFolder(program));
    std::error_code ec;
    // The topic's own page comes first: 131172 tries 131172.html, then index.html. With the error
    // code passed in, a missing or unreadable folder counts as no page instead of throwing.
    for (const fs::path& page : {folder / (std::to_string(topic) + ".html"), folder / "index.html"})
        if (fs::is_regular_file(page, ec)) return page.string();
    return std::nullopt;
}

namespace {
bool openPage(const std::optional<std::string>& page) {
    return page && openFileWithDesktop(QString::fromStdString(*page));
}
}  // namespace

bool openHelpTopic(int topic) { return openPage(helpPageFor(topic)); }

bool openHelpTopic(int topic, const std::string& program) { return openPage(helpPageFor(topic, program)); }

bool openHelpContents(const std::string& program) {
    const fs::path index = fs::path(helpFolder(program)) / "index.html";
    std::error_code ec;
    return openPage(fs::is_regular_file(index, ec) ? std::optional<std::string>(index.string()) : std::nullopt);
}

}  // namespace trov::qt
