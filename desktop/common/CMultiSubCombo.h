#pragma once
// A drop-down list of the data files of one kind ("*.rot", "*.sol", "*.slp") in
// a data folder, whose subfolders open in place as an indented tree: folders
// before files at every level, each group in case-insensitive order. Choosing a
// folder opens or closes it; choosing a file gives its path relative to the
// folder, without the extension ("sub/name").

#include <QComboBox>

#include <optional>
#include <string>

struct MultiSubEntry {
    bool isFolder = false;
    bool expanded = false;
    int level = 0;     // 0 directly in the folder, parent level + 1 below
    std::string name;  // relative path without the extension of the last component
};

class CMultiSubCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 16;
    static constexpr int kIndent = 16;  // pixels per level

    explicit CMultiSubCombo(QWidget* parent = nullptr);
    ~CMultiSubCombo() override;

    void setPattern(const std::string& pattern) { pattern_ = pattern; }
    void setFolder(const std::string& folder) { folder_ = folder; }
    const std::string& pattern() const { return pattern_; }
    const std::string& folder() const { return folder_; }

    // Lists the folder's own subfolders and files (the owner empties the list
    // first). The folder becomes the current directory.
    bool fill();
    // The first file entry and its relative name; -1 and an empty name when there is none.
    int findFirstFile(std::string& name);
    // Opens the folders on the path and selects the file; its index, 0 when the
    // file is not listed (entry 0 is selected), -1 when a folder on the path is not.
    int selectFile(const std::string& relativeName);
    // For the owner's selection change: true for a file; a folder is opened or
    // closed, stays selected, the list drops down again and false is returned.
    bool onSelect();
    void expandFolder(int index);
    void collapseFolder(int index);
    // Forgets every entry record.
    void freeItems();

    std::optional<MultiSubEntry> entry(int index) const;

    int dropDownWidth() const { return dropDownWidth_; }
    void setDropDownWidth(int width) { dropDownWidth_ = width; }
    int leastWidth() const { return leastWidth_; }
    void setLeastWidth(int width) { leastWidth_ = width; }
    // The width of the dropped list.
    void setDroppedWidth(int width);

    // Orders entry keys as the sorted list does: ignoring case, with the path
    // separator before every other character, so children follow their folder.
    static bool keyLess(const std::string& a, const std::string& b);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lists one folder's subfolders and files under a key prefix and widens the drop-down for them.
    void listFolder(const std::string& relative, const std::string& keyPrefix, int level);
    void insertEntry(const MultiSubEntry& e, const std::string& key);
    void widenFor(std::size_t longestName, int level);
    void setExpanded(int index, bool expanded);
    int findEntry(const std::string& name, bool folder) const;

    int dropDownWidth_ = 100;
    int leastWidth_ = 100;
    std::string pattern_;
    std::string folder_;
};
