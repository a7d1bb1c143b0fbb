#pragma once
// A drop-down list of the data files of one kind in a data folder, shown as
// the indented tree of MultiSubTree: icon and name indented by level in the
// list, the plain name in the closed box.

#include <QComboBox>

#include <optional>
#include <string>

#include "desktop/common/MultiSubTree.h"

class CMultiSubCombo : public QComboBox, private MultiSubTree::Listener {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 16;
    static constexpr int kIndent = MultiSubTree::kIndent;

    explicit CMultiSubCombo(QWidget* parent = nullptr);
    ~CMultiSubCombo() override;

    void setPattern(const std::string& pattern) { tree_.setPattern(pattern); }
    void setFolder(const std::string& folder) { tree_.setFolder(folder); }
    const std::string& pattern() const { return tree_.pattern(); }
    const std::string& folder() const { return tree_.folder(); }
    const MultiSubTree& tree() const { return tree_; }
    void setListsScratchSlope(bool on) { tree_.setListsScratchSlope(on); }

    // Lists the folder's own subfolders and files (the owner empties the list first).
    bool fill() { return tree_.fill(); }
    // The first file entry and its relative name; -1 and an empty name when there is none.
    int findFirstFile(std::string& name) { return tree_.findFirstFile(name); }
    // Opens the folders on the path and selects the file; its index, 0 when the
    // file is not listed (entry 0 is selected), -1 when a folder on the path is not.
    int selectFile(const std::string& relativeName);
    // For the owner's selection change: true for a file; a folder is opened or
    // closed, stays selected, the list drops down again and false is returned.
    bool onSelect();
    void expandFolder(int index) { tree_.expandFolder(index); }
    void collapseFolder(int index) { tree_.collapseFolder(index); }
    // Forgets every entry record.
    void freeItems() { tree_.forget(); }

    std::optional<MultiSubEntry> entry(int index) const { return tree_.entry(index); }

    int dropDownWidth() const { return tree_.dropDownWidth(); }
    void setDropDownWidth(int width) { tree_.setDropDownWidth(width); }
    int leastWidth() const { return tree_.leastWidth(); }
    void setLeastWidth(int width) { tree_.setLeastWidth(width); }
    // The width of the dropped list.
    void setDroppedWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The text the closed list shows for a row; nothing for none.
    virtual std::optional<QString> shownText(int row) const;

private:
    void rowInserted(int row, const MultiSubEntry& entry) override;
    void rowRemoved(int row) override;
    void rowChanged(int row) override;
    int averageCharWidth() const override;

    MultiSubTree tree_{this};
    bool showing_ = false;  // the list changes because the tree did
};
