#pragma once
// The main window of trovdesk: the MDI area, the menus (the frame's own without
// a document, the hillslope or the watershed window's), the main and watershed
// toolbars, the status bar with its map-scale pane, and the commands
// that work without a document or that no view handles.

#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "platform/qt/CommandTarget.h"

class CHollinApp;
class CTrovStatusBar;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public trov::qt::CommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CHollinApp& app);
    ~CMainFrame() override;

    // Builds toolbars and status bar and shows the splash; false when a bar could not be made.
    bool OnCreate();
    // Sets the configured title.
    void ActivateFrame();

    void setStatusText(const QString& text);
    void hideCoordinatePanes();
    // Map units per pixel and whether they are metric; a negative value removes the scale bar.
    void setMapScale(float unitsPerPixel, int metric);

    struct ScaleBar {
        int value = 0;   // the length of one segment
        int pixels = 0;  // the width of one segment
        int metric = 0;
    };
    // The segment of the scale bar; factor converts metres to the display's length unit.
    static ScaleBar computeMapScale(float unitsPerPixel, int metric, float factor);

    QMdiArea* mdiArea() const { return mdiArea_; }
    CTrovStatusBar* trovStatusBar() const { return statusBar_; }
    QToolBar* mainToolBar() const { return mainToolBar_; }
    QToolBar* watershedToolBar() const { return watershedToolBar_; }
    // The action of a command number (one for the menus and toolbars alike).
    QAction* action(int id);
    // The menu resource now shown (res::MainFrame, HillslopeDocument or WatershedDocument).
    int currentMenu() const { return currentMenu_; }

    // Runs a command as the frameworks routed it: active view, its document, this frame, the application.
    void routeCommand(int id);
    // Refreshes the enabled and checked states of every action.
    void updateCommandStates();
    void updateRecentFiles();

    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;
    std::optional<bool> commandChecked(int id) const override;

    // The project set window of the session (at most one), null when none is open.
    static QPointer<QWidget>& projectSetWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The close a run's stop held back, once the run has ended.
    void closeAfterRun();
    void addHandlers();
    // The command's action if it was made; null before.
    QAction* madeAction(int id) const;
    void showMenu(int resource);
    // The Window menu's list: one entry a document window, "&1 title".
    void updateWindowList();
    // The items of a menu on the bar, the menu resource's under that title, submenus and all.
    void fillMenu(QMenu& top, int resource, const QString& title);
    // The toolbar's buttons laid out in the orientation of the area it is docked in.
    QToolBar* makeToolBar(int resource, const QString& name, Qt::Orientation orientation);
    trov::qt::CommandTarget* activeView() const;
    trov::qt::CommandTarget* activeDocument() const;
    int activeTemplate() const;

    // Commands.
    void onFileNew();
    void onFileOpen();
    void onOpenWatershed();
    void onTaskSelector();
    // Window > Next (1) and Previous (-1): the next shown window in the order they were opened.
    void stepWindow(int by);
    void onDatabaseMaintenance();
    void onImportProject();
    void onImportDataZip();
    // The file of a database export ("Save data to file" in the data folder).
    std::optional<std::string> chooseExportFile();
    void onImportSoilDatabase();
    void onHelpFinder();

    CHollinApp& app_;
    QMdiArea* mdiArea_ = nullptr;
    CTrovStatusBar* statusBar_ = nullptr;
    QToolBar* mainToolBar_ = nullptr;
    QToolBar* watershedToolBar_ = nullptr;
    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> handlers_;
    // The commands of the shown menu that have keys, held by the frame for them.
    std::vector<QAction*> keyedCommands_;
    int currentMenu_ = 0;
};
