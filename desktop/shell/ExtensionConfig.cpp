/*
 * Reads the extension's keyword file into an ExtensionDescription and turns it into a yes or no
 * that lasts as a marker file. readExtensionConfig clears the old marker, reads the file, asks the
 * user when there is a title, and writes the marker again on acceptance. The result lies in the
 * marker alone, since the return value is 0 on every path.
 */
#include "desktop/shell/ExtensionConfig.h"

#include <filesystem>
#include <fstream>

#include "desktop/shell/CExtDlg.h"
#include "engine/config/session/ConfigurationText.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "platform/core/SafeFiles.h"

namespace fs = std::filesystem;
using namespace config_text;

namespace {

constexpr std::size_t kExtensionLineCapacity = 255;
constexpr const char* kMarker = "loadconfig.txt";

std::string restOfLine(std::string_view rest) { return std::string(trimTrailingBlanks(skipBlanks(rest))); }

// A relative picture or document path names a file below the working directory.
std::string belowWorkingDir(const std::string& workingDir, const std::string& path) {
    // Empty stays empty, since joining it would name the working directory itself. "pics/a.png"
    // under "/work" becomes "/work/pics/a.png".
    if (path.empty() || fs::path(path).is_absolute()) return path;
    return (fs::path(workingDir) / path).string();
}

}  // namespace

ExtensionDescription readExtensionDescription(const std::string& cfgPath) {
    ExtensionDescription d;
    trov::LineReader in(cfgPath);
    std::string raw;
    while (in.next(raw)) {
        // The cut comes before the blanks are skipped, so leading blanks count towards the 255
        // characters and anything past them is ignored.
        std::string_view rest = skipBlanks(std::string_view(raw).substr(0, kExtensionLineCapacity));
        if (rest.empty() || rest.front() == '#') continue;
        const std::string_view keyword = nextWord(rest);
        if (equalsIgnoringCase(keyword, "add")) {
            d.hasAdd = true;
        } else if (equalsIgnoringCase(keyword, "rem")) {
            d.hasRem = true;
        } else if (equalsIgnoringCase(keyword, "title")) {
            d.hasTitle = true;
            d.title = restOfLine(rest);
        } else if (equalsIgnoringCase(keyword, "info")) {
            d.info = restOfLine(rest);
        } else if (equalsIgnoringCase(keyword, "image")) {
            d.image = restOfLine(rest);
        } else if (equalsIgnoringCase(keyword, "doc")) {
            d.doc = restOfLine(rest);
        }
    }
    return d;
}

int readExtensionConfig(const std::string& workingDir) {
    std::error_code ec;
    const fs::path marker = fs::path(workingDir) / kMarker;
    // Done before the configuration is read, so an earlier acceptance doesn't carry over when the
    // user now declines. The search ignores letter case, so "LoadConfig.TXT" is found too.
    if (auto old = trov::findFileIgnoringCase(marker)) {
        trov::makeWritable(*old);
        fs::remove(*old, ec);
    }
    const fs::path cfgPath = fs::path(workingDir) / "trovdesk" / "trovdesk.cfg";
    const auto cfg = trov::findFileIgnoringCase(cfgPath);
    if (!cfg || !std::ifstream(*cfg).is_open()) return 0;

    const ExtensionDescription d = readExtensionDescription(cfg->string());
    bool accept = false;
    if (d.hasTitle) {
        CExtDlg dialog(d.title, d.info, belowWorkingDir(workingDir, d.image), belowWorkingDir(workingDir, d.doc),
                       nullptr);
        accept = dialog.exec() == QDialog::Accepted;
    } else {
        // A file with only an "info" line is accepted without asking; one with an "add" line but
        // no title is not accepted, and no dialog is shown.
        accept = !d.hasAdd && !d.hasRem;
    }
    std::string why;
    // Without its marker the accepted extension is not in force: the user is told.
    if (accept && !trov::writeFileSafely(marker, "", &why))
        trov::showErrorBox("Could not accept the extension", marker.string() + "\n" + why);
    return 0;
}
