#pragma once
// The menu and toolbar resources of the main frame: the frame's own menu (no
// document open), the hillslope and watershed windows' menus, and the main and
// watershed toolbars, by their resource numbers (desktop/common/ResourceIds.h).

#include <span>
#include <string>

struct MenuEntry {
    int id;            // 0: separator
    const char* path;  // "&File|&Open...": submenus joined by '|'
};

// The entries of a menu resource; empty for an unknown number.
std::span<const MenuEntry> menuResource(int resource);
// The command numbers of a toolbar resource (0 is a separator); empty for an unknown number.
std::span<const int> toolbarResource(int resource);
// The tip of a toolbar command that no menu lists.
const char* commandTip(int id);
// The one text of a command, for its menu entry, toolbar button and tip alike: its
// menu caption with the key after a tab ("&New\tCtrl+N"), else its tip.
std::string commandCaption(int id);
