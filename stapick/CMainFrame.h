#pragma once
// The picker's main window: the map toolbar, the map view and the status bar
// with its prompt.

#include <QMainWindow>

#include <functional>

class CMapToolBar;
class CStapickView;
class QLabel;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* kIdlePrompt = "Double-click feft mouse button to pick a postion";

    explicit CMainFrame(QWidget* parent = nullptr);
    // Takes the view as the central widget and wires the toolbar to it.
    void setView(CStapickView* view, std::function<void()> openHelp, std::function<void()> newDocument);
    CMapToolBar* toolBar() const { return toolBar_; }
    CStapickView* view() const { return view_; }
    void setScaleText(float scale);
    void selectState(const QString& code);

private:
    void updateCommands();

    CMapToolBar* toolBar_;
    CStapickView* view_ = nullptr;
};
