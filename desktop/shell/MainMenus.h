#pragma once
// The menu and toolbar resources of the main frame: menu 128 (no document open),
// 129 (hillslope window), 131 (watershed window), toolbars 128 and 131.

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
