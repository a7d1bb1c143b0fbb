#pragma once
// What the desktop's areas ask of the application: help topics, opening a
// document, the hillslope window and the main frame's status text. The shell
// installs the program's services at start-up; the areas only see this
// interface, so they never reach for the application object.

#include <string>

class CHollinView;
class QString;

namespace trov::qt {
class Document;
}

class AppServices {
public:
    virtual ~AppServices() = default;
    // Shows the help page of a topic (a dialog's topic is its resource number
    // plus the dialog help base).
    virtual void openHelpTopic(int topic) = 0;
    // Opens a project, project set or watershed in its window; null when it failed.
    virtual trov::qt::Document* openDocument(const std::string& path) = 0;
    // A new project or watershed made from a template file: its window holds the
    // template's content under no name, and its first save asks for one.
    virtual trov::qt::Document* newDocumentFrom(const std::string& templatePath) {
        (void)templatePath;
        return nullptr;
    }
    // When another window than the document's own holds the file, brings that
    // window forward and says so: a save over it would go behind its back.
    virtual bool bringForwardOtherWindowOf(const std::string& path, const trov::qt::Document& own) {
        (void)path;
        (void)own;
        return false;
    }
    // The oldest open hillslope window's view; null when there is none.
    virtual CHollinView* hillslopeView() = 0;
    // The message pane of the main frame's status bar.
    virtual void setStatusText(const QString& text) = 0;
    // Puts a file a window saved under a new name on the recent-file list.
    virtual void addRecentFile(const std::string& path) { (void)path; }
};

// The services the program installed; without any, a set that does nothing.
AppServices& appServices();
// Installs services (not owned) and returns the ones they replace; null
// restores the set that does nothing.
AppServices* setAppServices(AppServices* services);
