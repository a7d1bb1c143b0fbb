#pragma once
// The files of the last run of a hillslope project or of a watershed, listed
// by kind in the order the output list shows them, and the file each entry
// stands for.

#include <string>
#include <vector>

class ProjectNet;
class project;

class OutputListEntries {
public:
    explicit OutputListEntries(const project& hillslope);
    explicit OutputListEntries(const ProjectNet& watershed);

    bool isWatershed() const { return watershed_ != nullptr; }
    // The entries' texts, in order.
    std::vector<std::string> texts() const;
    // The full path of the entry's file; empty when the entry names nothing.
    std::string resolve(const std::string& text) const;

    // Entries of the per-hillslope kind of a watershed list begin so.
    static constexpr const char* kHillslopeLossPrefix = "Main Trov Output ";

private:
    struct Entry {
        std::string text;
        std::string path;
    };
    void add(bool listed, const char* text, std::string path);
    void addHillslopeEntries();
    void addWatershedEntries();

    const project* hillslope_ = nullptr;
    const ProjectNet* watershed_ = nullptr;
    std::vector<Entry> entries_;
};
