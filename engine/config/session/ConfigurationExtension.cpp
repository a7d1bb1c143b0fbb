// "trovdesk.cfg": the extension and configuration file of the program folder.
// Only the lines of the configuration are read here; the extension dialog and
// the database manager read their own lines of the same file.

#include "engine/config/session/Configuration.h"
#include "engine/config/session/ConfigurationText.h"
#include "engine/config/session/PathMacro.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"
#include "platform/core/PlainFileName.h"

using namespace config_text;
namespace fs = std::filesystem;

namespace {

// The path lies in the install folder: its text begins with the folder's (letter
// case ignored) followed by a separator, or is the folder itself.
bool isInsideInstall(const fs::path& full, const std::string& installDir) {
    std::error_code ec;
    std::string install = fs::absolute(trov::normalizeSeparators(installDir), ec).lexically_normal().string();
    if (ec || install.empty()) return false;
    if (install.size() > 1 && install.back() == '/') install.pop_back();
    const std::string text = full.string();
    if (text.size() < install.size() || !equalsIgnoringCase(std::string_view(text).substr(0, install.size()), install))
        return false;
    return text.size() == install.size() || install.back() == '/' || text[install.size()] == '/';
}

// Each step may fail and is ignored; an existing file is never renamed over.
void moveAndProtect(const fs::path& from, const fs::path& to) {
    trov::makeWritable(from);
    std::error_code ec;
    if (!fs::exists(to, ec)) fs::rename(from, to, ec);
    trov::makeReadOnly(to);
}

}  // namespace

void Configuration::readExtensionFile(const std::string& installDir) {
    bool profileNamed = false;
    if (auto path = findProgramFolderFile(installDir, "trovdesk.cfg")) {
        trov::LineReader in(*path);
        std::string raw;
        while (in.next(raw))
            if (applyExtensionLine(boundedLine(raw), installDir)) profileNamed = true;
    }
    // Without a profile line the usual profile is still read, so that a missing or
    // changed "trovdesk.cfg" does not replace the user's preferences by defaults.
    // The runner reads a profile only when it is named.
    if (!profileNamed && forms_.readsUnnamedProfile && findProgramFolderFile(installDir, "default.pro")) loadProfile(installDir, "default.pro");
}

bool Configuration::applyExtensionLine(std::string_view line, const std::string& installDir) {
    std::string_view rest = skipBlanks(line);
    if (rest.empty() || rest.front() == '#') return false;
    const std::string_view keyword = nextWord(rest);

    if (equalsIgnoringCase(keyword, "profile")) {
        std::size_t eq = rest.find('=');
        if (eq == std::string_view::npos) return false;
        std::string_view after = rest.substr(eq + 1);
        std::string_view name = nextWord(after);
        // A profile is named by a plain file name of the program folder.
        if (!trov::isPlainFileName(name)) return false;
        loadProfile(installDir, name);
        return true;
    }
    if (equalsIgnoringCase(keyword, "rem")) {
        applyRemLine(trimTrailingBlanks(skipBlanks(rest)), installDir);
        return false;
    }
    if (!extension_) return false;

    if (equalsIgnoringCase(keyword, "title")) {
        std::string_view title = skipBlanks(rest);
        if (!title.empty()) title_ = title.substr(0, kTitleCapacity);  // shown only, so cut
    } else if (equalsIgnoringCase(keyword, "add")) {
        if (!equalsIgnoringCase(nextWord(rest), "database")) return false;
        auto a = splitAssignment(rest);
        if (!a || a->key.empty()) return false;
        std::string path(trimTrailingBlanks(a->rest));
        if (path.empty()) return false;
        expandPathMacro(path);
        addDatabaseFile(a->key, trov::normalizeSeparators(path));
    } else if (equalsIgnoringCase(keyword, "RENAME_OP")) {
        std::string_view first = skipBlanks(rest);
        std::size_t end = closingQuoteEnd(first);
        if (end == std::string_view::npos) return false;
        std::string_view second = skipBlanks(first.substr(end));
        if (closingQuoteEnd(second) == std::string_view::npos) return false;
        renameOperationType(quotedText(first), quotedText(second));
    } else if (equalsIgnoringCase(keyword, "HIDE_OP")) {
        std::string_view name = skipBlanks(rest);
        if (closingQuoteEnd(name) == std::string_view::npos) return false;
        hideOperationType(quotedText(name));
    }
    return false;
}

void Configuration::applyRemLine(std::string_view path, const std::string& installDir) const {
    if (path.empty() || path.front() != '.') return;
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    if (ec) return;
    // Normalised first, so that ".." cannot lead out of the install folder.
    const fs::path full = (cwd / trov::normalizeSeparators(path)).lexically_normal();
    if (!isInsideInstall(full, installDir)) return;
    if (extension_) {
        const fs::path file = trov::findFileIgnoringCase(full).value_or(full);
        moveAndProtect(file, file.string() + "_bak");
    } else {
        const fs::path backup = trov::findFileIgnoringCase(full.string() + "_bak").value_or(full.string() + "_bak");
        moveAndProtect(backup, full);
    }
}
