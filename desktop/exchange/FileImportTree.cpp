/*
 * Builds a tree of folders and matching files, and turns a choice in that tree back into a
 * relative path. The build starts at the initial folder and descends recursively, filling and
 * sorting the children of each folder before the folder is added to its parent. The mask decides
 * which files are kept and also switches on the special handling of projects and climates. The
 * path function relies on the build's layout, in which the top item stands for the initial folder
 * itself.
 */
#include "desktop/exchange/FileImportTree.h"

#include <algorithm>
#include <filesystem>

#include "desktop/common/ClimateListing.h"
#include "desktop/common/ScratchSlope.h"
#include "engine/config/text/TextScanner.h"
#include "platform/core/Files.h"

namespace {

namespace fs = std::filesystem;

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The generators leave these behind in the data folders.
bool isScratchFile(std::string_view namePart, std::string_view extension) {
    return climate_listing::isScratchClimate(namePart, extension) || isScratchSlope(namePart, extension);
}

class Lister {
public:
    explicit Lister(std::string mask) : mask_(std::move(mask)) {}

    // Fills a folder item. Folders already open above it are not entered again,
    // so a link back up cannot make the listing endless.
    void fill(FileImportItem& item, const fs::path& folder, std::vector<fs::path>& above) {
        std::error_code ec;
        const fs::path real = fs::weakly_canonical(folder, ec);
        // The list holds just the chain of folders now open, compared by resolved path. A folder
        // reached twice through separate branches is therefore listed twice, and only a loop back
        // is left empty.
        if (std::find(above.begin(), above.end(), real) != above.end()) return;
        above.push_back(real);
        std::vector<std::pair<std::string, bool>> entries;
        // The error code forms do not throw on a file system error: an unreadable folder ends the
        // loop with the entries gathered so far.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code kindError;
            entries.emplace_back(it->path().filename().string(), it->is_directory(kindError));
        }
        // The entries were collected first, so no directory handle stays open while the subfolders
        // are entered.
        for (const auto& [name, isFolder] : entries) {
            if (name.empty() || name.front() == '.') continue;  // ".", ".." and hidden entries
            if (isFolder) {
                if (mask_ == "*.prj" && equalsIgnoringCase(name, "watersheds")) continue;
                FileImportItem sub{true, name, {}, {}};
                fill(sub, folder / name, above);
                // Climates are offered alone: a folder with none in it or below is not one.
                if (climate_listing::isClimateMask(mask_) && sub.children.empty()) continue;
                item.children.push_back(std::move(sub));
            } else if (auto file = fileItem(name)) {
                item.children.push_back(std::move(*file));
            }
        }
        // Must match the push above, or a later sibling that leads to the same folder would be
        // taken for a loop.
        above.pop_back();
        std::sort(item.children.begin(), item.children.end(), [](const FileImportItem& a, const FileImportItem& b) {
            if (a.isFolder != b.isFolder) return a.isFolder;
            // Names that differ only in case fall back to the exact comparison, which keeps their
            // order the same on every run.
            const std::string la = lowered(a.text), lb = lowered(b.text);
            return la != lb ? la < lb : a.text < b.text;
        });
    }

private:
    // A file of the mask's own extension: the listing's mask also matches longer ones.
    std::optional<FileImportItem> fileItem(const std::string& name) const {
        if (!trov::matchesMask(name, mask_)) return std::nullopt;
        const auto dot = name.rfind('.');
        const std::string namePart = dot == std::string::npos ? name : name.substr(0, dot);
        const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
        // With the mask "*.sol", "clay.sol" splits into "clay" and ".sol" and is kept, while
        // "clay.solx" fails here even if the mask match let it through.
        if (!equalsIgnoringCase("*" + extension, mask_) || isScratchFile(namePart, extension)) return std::nullopt;
        return FileImportItem{false, namePart, name, {}};
    }

    std::string mask_;
};

}  // namespace

std::optional<FileImportItem> FileImportTree::build(const std::string& initialFolder, const std::string& mask) {
    std::string root = trov::normalizeSeparators(initialFolder);
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    if (root.empty()) return std::nullopt;
    const auto slash = root.rfind('/');
    const std::string name = slash == std::string::npos ? root : root.substr(slash + 1);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return FileImportItem{false, name, name, {}};
    FileImportItem top{true, name, {}, {}};
    std::vector<fs::path> above;
    Lister(mask).fill(top, root, above);
    return top;
}

std::string FileImportTree::chosenFile(const std::vector<const FileImportItem*>& path) {
    if (path.empty()) return {};
    // A lone top item gives its own file name, which is empty when that item is a folder.
    if (path.size() == 1) return path.front()->fileName;
    std::string chosen;
    // Starts at 1 to skip the top folder and stops before the last item: soils, Iowa, Story,
    // clay.sol gives "Iowa/Story/clay.sol".
    for (std::size_t i = 1; i + 1 < path.size(); ++i) chosen += path[i]->text + "/";
    return chosen + path.back()->fileName;
}
