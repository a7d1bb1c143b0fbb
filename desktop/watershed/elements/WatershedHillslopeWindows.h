#pragma once
// A hillslope of the watershed in a hillslope window: the window's path (the
// element's project path and the window marker "@"), finding that window,
// opening it on a project the element then shares, passing it a new length,
// closing it, and taking the project back when the window closes.

#include <string>

class CHollinView;
class DocumentWindows;
class MapWindow;
class QWidget;
class WsHillslope;
class project;

class WatershedHillslopeWindows {
public:
    WatershedHillslopeWindows(MapWindow& window, DocumentWindows& documents);

    // The element's project path (one of the projects folder becomes a name in
    // the watersheds folder) and the window marker "@".
    std::string windowPath(const WsHillslope& hillslope) const;
    // The frame of the open hillslope window of that path and its view; null when none.
    QWidget* find(const std::string& windowPath, CHollinView** view = nullptr) const;
    // Opens the hillslope window on the element's project and shares that project
    // with the element, or brings up the window that already shares it; null when it failed.
    CHollinView* open(WsHillslope& hillslope);
    // View/Edit: a maximized watershed window would hide the small hillslope window.
    void edit(WsHillslope& hillslope);
    bool isOpen(const WsHillslope& hillslope) const;
    void close(const WsHillslope& hillslope);
    // Closes the window as its close box does (unsaved edits asked about); false when it stays open.
    bool closeAsking(const WsHillslope& hillslope);
    // The open window shows the element's new length.
    void passLength(const WsHillslope& hillslope);
    // The element that shares a closed window's project takes back its own copy (discarded) or drops it.
    void takeBack(project* hillslope, bool discarded);
    // Forgets the hillslope project the map opened for editing.
    void forgetEdited() { edited_ = nullptr; }

private:
    MapWindow& window_;
    DocumentWindows& documents_;
    project* edited_ = nullptr;
};
