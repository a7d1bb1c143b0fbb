#pragma once
// A window's menu commands by command id: what each does and, where a menu
// asks, its check mark and whether it can be chosen. Filled once when the
// window is made, so running, enabling and checking an id read one row.
// `Args` are what a command is handed when it runs (none for most windows).

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

template <class... Args>
class BasicCommandTable {
public:
    struct Row {
        std::function<void(Args...)> run;
        // Empty: the command shows no check mark.
        std::function<bool()> checked;
        // Empty: the command can always be chosen.
        std::function<bool()> enabled;
    };

    void add(int id, Row row) { rows_[id] = std::move(row); }

    // Carries out the command; false when the table has no row for the id.
    bool run(int id, Args... args) const {
        const Row* row = find(id);
        if (!row) return false;
        if (row->run) row->run(args...);
        return true;
    }
    // Nothing when the table has no row for the id.
    std::optional<bool> enabled(int id) const {
        const Row* row = find(id);
        if (!row) return std::nullopt;
        return row->enabled ? row->enabled() : true;
    }
    // Nothing when the table has no row for the id or the row no check mark.
    std::optional<bool> checked(int id) const {
        const Row* row = find(id);
        if (!row || !row->checked) return std::nullopt;
        return row->checked();
    }

private:
    const Row* find(int id) const {
        const auto it = rows_.find(id);
        return it == rows_.end() ? nullptr : &it->second;
    }

    std::unordered_map<int, Row> rows_;
};

using CommandTable = BasicCommandTable<>;
