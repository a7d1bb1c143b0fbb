#pragma once
// The rows of a drop-down list of data files (CMultiSubCombo shows them): the
// files of one kind ("*.rot", "*.sol", "*.slp") in a data folder, whose
// subfolders open in place as an indented tree: folders before files at every
// level, each group in case-insensitive order. Choosing a folder opens or
// closes it; choosing a file gives its path relative to the folder, without the
// extension ("sub/name"), and the file's own extension in its own letter case
// (".SOL"). A list of climates offers only what climate_listing calls one.
// Rows the list's owner adds itself carry no entry.

#include <optional>
#include <string>
#include <vector>

struct MultiSubEntry {
    bool isFolder = false;
    bool expanded = false;
    int level = 0;     // 0 directly in the folder, parent level + 1 below
    std::string name;  // relative path without the extension of the last component
    std::string extension;  // the file's own, from its last dot ("" for folders)

    // The file's relative path as it lies on disk: a path rebuilt from the name
    // and a fixed extension misses "ATHENA.SOL" where letter case counts.
    std::string fileName() const { return name + extension; }

    // The last component of the name, as the list shows it.
    std::string shownName() const {
        const auto slash = name.rfind('/');
        return slash == std::string::npos ? name : name.substr(slash + 1);
    }
};

class MultiSubTree {
public:
    static constexpr int kIndent = 16;  // pixels per level

    // What shows the rows, told of each change as it happens.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void rowInserted(int row, const MultiSubEntry& entry) = 0;
        virtual void rowRemoved(int row) = 0;
        // A folder opened or closed.
        virtual void rowChanged(int row) = 0;
        // An average character of the shown font, in pixels, for the drop-down width.
        virtual int averageCharWidth() const = 0;
    };

    explicit MultiSubTree(Listener* listener = nullptr) : listener_(listener) {}

    void setPattern(const std::string& pattern) { pattern_ = pattern; }
    void setFolder(const std::string& folder) { folder_ = folder; }
    const std::string& pattern() const { return pattern_; }
    const std::string& folder() const { return folder_; }
    // Scratch "temporary.slp" files are always left out; on, the list has an entry of
    // that name of its own at the top level (the channel editor's, for the channel's profile).
    void setListsScratchSlope(bool on) { listsScratchSlope_ = on; }

    // Lists the folder's own subfolders and files among the rows there are.
    bool fill();
    // The first file row and its relative name; -1 and an empty name when there is
    // none. Folders are opened on the way; a top-level one with nothing inside closes again.
    int findFirstFile(std::string& name);
    // Opens the folders on the path (either separator, letter case ignored) and
    // gives the row to select: the file's, 0 when it is not listed, -1 (select
    // nothing) when a folder on the path is not.
    int locateFile(const std::string& relativeName);

    enum class Choice { None, File, Folder };
    // What choosing the row means; a folder is opened or closed by it.
    Choice choose(int row);
    void expandFolder(int row);
    void collapseFolder(int row);
    // Forgets every row's entry; the rows stay.
    void forget();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    std::optional<MultiSubEntry> entry(int row) const;

    // Rows the owner put into or took out of the shown list itself.
    void ownerInserted(int first, int count);
    void ownerRemoved(int first, int count);
    void ownerReset(int rows);

    int dropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int width) { dropDownWidth_ = width; }
    int leastWidth() const { return leastWidth_; }
    void setLeastWidth(int width) { leastWidth_ = width; }

    // Orders row keys: ignoring case, with the path separator before every other
    // character, so children follow their folder.
    static bool keyLess(const std::string& a, const std::string& b);

private:
    struct Row {
        MultiSubEntry entry;
        std::string key;
    };

    // Lists one folder's subfolders and files under a key prefix and widens the drop-down for them.
    void listFolder(const std::string& relative, const std::string& keyPrefix, int level);
    void insertRow(const MultiSubEntry& e, const std::string& key);
    void removeRow(int row);
    void widenFor(std::size_t longestName, int level);
    void setExpanded(int row, bool expanded);
    int findEntry(const std::string& name, bool folder) const;

    Listener* listener_;
    std::vector<std::optional<Row>> rows_;
    int dropDownWidth_ = 100;
    int leastWidth_ = 100;
    std::string pattern_;
    std::string folder_;
    bool listsScratchSlope_ = false;
};
