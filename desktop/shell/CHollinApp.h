#pragma once
// The application object of trovdesk: start-up (installation and working
// directory checks, first-start data, extension, engine session, document
// templates, main frame, first hillslope window, start screen) and shutdown.

#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/CommandTarget.h"

class CMainFrame;
class ShellServices;

namespace trov::qt {
class DocManager;
class Document;
class RecentFileList;
}  // namespace trov::qt

class CHollinApp : public QObject, public trov::qt::CommandTarget {
    Q_OBJECT
public:
    // How start-up ended: run the event loop, end at once (no clean-up),
    // end normally with the code, or fail (the framework's failure).
    struct Outcome {
        enum class Kind { Run, EndAtOnce, EndNormally, Fail };
        Kind kind = Kind::Run;
        int exitCode = 0;
    };

    // The program file's full path (the install directory is the parent of its
    // folder) and the command-line items after the program name.
    CHollinApp(std::string programPath, std::vector<std::string> arguments);
    ~CHollinApp() override;
    CHollinApp(const CHollinApp&) = delete;
    CHollinApp& operator=(const CHollinApp&) = delete;

    // The one application object, or null.
    static CHollinApp* instance();
    // "<a>/<b>/trovdesk" gives "<a>".
    static std::string installDirFromProgram(const std::string& programPath);

    Outcome InitInstance();
    // Ends the engine session (saving databases and profile).
    int ExitInstance();

    // Only projects, project sets and watersheds (".prj", ".prs", ".prw", ".pdm") are listed.
    void AddToRecentFileList(const std::string& path);
    trov::qt::Document* OpenDocumentFile(const std::string& path);
    // Shows the help topic of a dialog (a missing help is reported).
    void openHelpTopic(int topic, int unused = 0);
    // Shows the help's contents page.
    void openHelpContents();
    void OnAppAbout();

    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;

    const std::string& startProject() const { return startProject_; }
    const std::string& programPath() const { return programPath_; }
    std::string programDir() const;
    const std::string& installDir() const { return installDir_; }
    const std::string& workingDir() const { return workingDir_; }
    CMainFrame* mainFrame() const { return mainFrame_.get(); }
    trov::qt::DocManager& docManager() { return *docManager_; }
    trov::qt::RecentFileList& recentFiles() { return *recentFiles_; }

protected:
    // Offers every event to the splash window first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool findInstallation();
    // Says so when the help is missing.
    void prepareHelp() const;
    void registerHillslopeTemplate();
    void registerWatershedTemplates();

    std::string programPath_;
    std::vector<std::string> arguments_;
    std::string startProject_;
    std::string installDir_;
    std::string workingDir_;
    std::unique_ptr<ShellServices> services_;  // what the areas ask of the program
    std::unique_ptr<trov::qt::RecentFileList> recentFiles_;
    std::unique_ptr<trov::qt::DocManager> docManager_;
    std::unique_ptr<CMainFrame> mainFrame_;  // goes before the documents' templates
};
