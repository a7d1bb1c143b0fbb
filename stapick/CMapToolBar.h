#pragma once
// The map toolbar: zoom, the scale and state boxes, undo and redo, the three
// layer switches, refresh, exit and help.

#include <QToolBar>

#include <map>

class QAction;
class QComboBox;

class CMapToolBar : public QToolBar {
    Q_OBJECT
public:
    enum Command {
        kZoomIn = 102, kZoomOut = 103, kUndo = 110, kRedo = 111, kStateLines = 32774, kCountyLines = 104,
        kStations = 61216, kRefresh = 32789, kExit = 57665, kHelp = 61217
    };

    explicit CMapToolBar(QWidget* parent = nullptr);

    // "150.0%" for 1.5: the scale in use.
    void setScaleText(float scale);
    // The first state row starting with the code, ignoring case; none: unchanged.
    void selectState(const QString& code);
    QAction* action(Command c) const { return actions_.at(c); }
    QComboBox* scaleBox() const { return scaleBox_; }
    QComboBox* stateBox() const { return stateBox_; }

    static const QStringList& stateRows();

signals:
    void scaleChosen(float scale);
    void stateChosen(const QString& code);

private:
    void OnSelchangeScale(int row);
    void OnSelchangeState(int row);

    QComboBox* scaleBox_;
    QComboBox* stateBox_;
    float shownScale_ = 1.0f;
    std::map<Command, QAction*> actions_;
};
