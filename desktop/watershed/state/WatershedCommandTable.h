#pragma once
// The watershed map's commands that the window's topics carry out, by command
// id: what each does and, where a menu asks, its check mark and whether it can
// be chosen. The window fills it when it makes its topics; each way in (the
// element menus, the commands the document routes, the window's own) reaches
// only its own rows, so an id keeps the one route it has always had.

#include <QPoint>

#include <array>
#include <functional>
#include <optional>
#include <unordered_map>

class MapObject;

class WatershedCommandTable {
public:
    enum class Route { Element, Routed, Own };

    // Where an element command acts: the element under the cursor and the cursor's map point.
    struct Target {
        MapObject* hovered = nullptr;
        QPoint cursorMapPoint;
    };

    struct Row {
        std::function<void(const Target&)> run;
        // Empty: the command shows no check mark.
        std::function<bool()> checked;
        // Empty: the command can always be chosen.
        std::function<bool()> enabled;
    };

    void add(Route route, int id, Row row);

    // Carries out the command; false when the route has no row for the id.
    bool run(Route route, int id, const Target& target) const;
    bool run(Route route, int id) const { return run(route, id, Target{}); }
    // Nothing when the route has no row for the id or the row no check mark.
    std::optional<bool> checked(Route route, int id) const;
    // Nothing when the route has no row for the id.
    std::optional<bool> enabled(Route route, int id) const;

private:
    const Row* find(Route route, int id) const;

    std::array<std::unordered_map<int, Row>, 3> rows_;
};
