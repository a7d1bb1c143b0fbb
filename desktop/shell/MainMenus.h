#pragma once
// The menu and toolbar resources of the main frame: the frame's own menu (no
// document open), the hillslope and watershed windows' menus, and the main and
// watershed toolbars, by their resource numbers (desktop/common/ResourceIds.h).

#include <span>

struct MenuEntry {
    int id;            // 0: separator
    const char* path;  // "&File|&Open...": submenus joined by '|'
};

// The entries of a menu resource; empty for an unknown number.
std::span<const MenuEntry> menuResource(int resource);
// The command numbers of a toolbar resource (0 is a separator); empty for an unknown number.
std::span<const int> toolbarResource(int resource);
// The text of a command for toolbar tips.
const char* commandTip(int id);
