#pragma once
// The texts a form shows for stored values, so that a text the user left as shown
// is stored as it was read rather than parsed back through its rounding and unit
// conversion (each save in English units would otherwise drift the data).

#include <map>
#include <optional>
#include <string>
#include <tuple>

class ShownValues {
public:
    // Notes that the text shows the stored value of a kind (a field, a column) in those units.
    void note(int kind, bool english, const std::string& text, float stored);
    // The stored value behind a text the form showed for that kind and units; nothing for a
    // text it did not show (typed by the user) or showed for two different values.
    std::optional<float> storedFor(int kind, bool english, const std::string& text) const;
    // The stored value behind the text, else the fallback.
    float storedOr(int kind, bool english, const std::string& text, float fallback) const {
        return storedFor(kind, english, text).value_or(fallback);
    }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        float stored = 0;
        bool ambiguous = false;
    };
    std::map<std::tuple<int, bool, std::string>, Entry> entries_;
};
