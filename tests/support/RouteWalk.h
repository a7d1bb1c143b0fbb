#pragma once
// The heart of a route table, free of any window toolkit so that every test
// program can take it: a row is a command reached as a user reaches it and the
// effect it must have; the walk reaches each row's command and checks its
// effect. The tables of each program add how their windows are reached.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Reporter.h"

namespace route_table {

// Checks a command's effect once it was reached: empty when it happened, else what was seen.
using Check = std::function<std::string()>;
// Readies a command's effect (queues the answer to its dialog, notes the state before) and
// returns the check.
using Arm = std::function<Check()>;

struct Route {
    // Reaches the command as a user does; empty when it was reached, else why not.
    using Reach = std::function<std::string()>;
    std::string where;
    Reach reach;
    Arm effect;
};

// The steps taken in order; the first that cannot be taken stops the rest.
inline Route::Reach steps(std::vector<Route::Reach> each) {
    return [each = std::move(each)]() -> std::string {
        for (const Route::Reach& step : each)
            if (std::string why = step(); !why.empty()) return why;
        return {};
    };
}

// ---- effects ----

// The value read before differs from the value after.
template <class Read>
Arm changes(Read read) {
    return [read]() -> Check {
        const auto before = read();
        return [read, before]() -> std::string { return read() != before ? "" : "nothing changed"; };
    };
}
// The condition holds afterwards.
inline Arm holds(std::function<bool()> condition, std::string what) {
    return [condition, what]() -> Check {
        return [condition, what]() -> std::string { return condition() ? std::string() : what; };
    };
}
inline Arm both(Arm a, Arm b) {
    return [a, b]() -> Check {
        Check ca = a(), cb = b();
        return [ca, cb] {
            const std::string first = ca();
            return first.empty() ? cb() : first;
        };
    };
}
// A box or question of that caption (or the data-file tree with that prompt) went to the reporter.
inline Arm says(trov::RecordingReporter& rec, const std::string& caption) {
    return [&rec, caption]() -> Check {
        return [&rec, caption]() -> std::string {
            std::string seen;
            for (const auto& e : rec.entries()) {
                if (e.caption == caption) return {};
                seen += " [" + e.caption + ": " + e.text + "]";
            }
            return "no \"" + caption + "\";" + seen;
        };
    };
}

// Reaches each command and checks its effect. `before` readies the window for the row,
// `reached` runs once the command was reached (the window's event loop, for one), `settle`
// after the check (closing what the row opened, what every row must leave as it was); any
// of them may be empty.
inline void walk(const std::vector<Route>& routes, const std::function<void()>& before,
                 const std::function<void()>& reached, const std::function<void()>& settle) {
    for (const Route& r : routes) {
        SCOPED_TRACE(r.where);
        if (before) before();
        const Check check = r.effect();
        const std::string why = r.reach();
        if (reached) reached();
        EXPECT_EQ(why, "") << r.where;
        if (why.empty()) {
            EXPECT_EQ(check(), "") << r.where;
        }
        if (settle) settle();
    }
}

}  // namespace route_table
