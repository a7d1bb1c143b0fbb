#pragma once
// The graph variable list "wgr.par": after a "Version" line, named groups of
// variables, each variable with the number under which its enable flag is kept,
// a name in double quotes and units in parentheses:
//   Hillslope {
//      1 "Precipitation" (mm)
//   }

#include <optional>
#include <string>
#include <vector>

class GraphParFile {
public:
    static constexpr int kMaxGroups = 150;
    static constexpr std::size_t kMaxUnits = 19;

    // Reads the whole file; a missing or unversioned file leaves the list empty.
    explicit GraphParFile(const std::string& path);

    bool isLoaded() const { return loaded_; }
    int groupCount() const { return static_cast<int>(groups_.size()); }
    int variableCount(int group) const;
    // Nothing for a group that is not held.
    std::optional<std::string> groupName(int group) const;
    // Nothing when k is not a variable of the group.
    std::optional<std::string> variableName(int group, int k) const;
    std::optional<std::string> variableUnits(int group, int k) const;
    // 0 when k is not a variable of the group.
    int variableId(int group, int k) const;

private:
    struct Variable {
        int id = 0;
        std::string name;
        std::string units;
    };
    struct Group {
        std::string name;
        std::vector<Variable> variables;
    };

    const Variable* variable(int group, int k) const;

    bool loaded_ = false;
    std::vector<Group> groups_;
};
