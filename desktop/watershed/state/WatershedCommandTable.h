#pragma once
// The watershed map's commands that the window's topics carry out, by command
// id: what each does and, where a menu asks, its check mark and whether it can
// be chosen. The window fills it when it makes its topics; each way in (the
// element menus, the commands the document routes, the window's own) reaches
// only its own rows, so an id keeps the one route it has always had.

#include <QPoint>

#include <array>
#include <optional>

#include "desktop/common/CommandTable.h"

class MapObject;

class WatershedCommandTable {
public:
    enum class Route { Element, Routed, Own };

    // Where an element command acts: the element under the cursor and the cursor's map point.
    struct Target {
        MapObject* hovered = nullptr;
        QPoint cursorMapPoint;
    };

    using Row = BasicCommandTable<const Target&>::Row;

    void add(Route route, int id, Row row) { of(route).add(id, std::move(row)); }

    // Carries out the command; false when the route has no row for the id.
    bool run(Route route, int id, const Target& target) const { return of(route).run(id, target); }
    bool run(Route route, int id) const { return run(route, id, Target{}); }
    // Nothing when the route has no row for the id or the row no check mark.
    std::optional<bool> checked(Route route, int id) const { return of(route).checked(id); }
    // Nothing when the route has no row for the id.
    std::optional<bool> enabled(Route route, int id) const { return of(route).enabled(id); }

private:
    BasicCommandTable<const Target&>& of(Route route) { return routes_.at(static_cast<std::size_t>(route)); }
    const BasicCommandTable<const Target&>& of(Route route) const {
        return routes_.at(static_cast<std::size_t>(route));
    }

    std::array<BasicCommandTable<const Target&>, 3> routes_;
};
