#pragma once
// The document of a watershed window. It holds no project data of its own:
// the map view reads and owns the watershed project and hands it a pointer.
// It carries out what acts on the whole project (the two runs, run options,
// text output, save, save as, export, change climate, the side panel switch),
// routes the map commands of its menu to the map view by code, keeps the flags
// behind the "*Run model to update results*" notice and asks whether to save
// when the window closes. It answers the side panel's buttons.

#include <optional>
#include <string>

#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/watershed/panel/SidePanelListener.h"
#include "desktop/watershed/runs/WatershedRunCommands.h"
#include "platform/qt/Document.h"

class CWaterView;
class ProjectNet;
class project;

class CWaterDoc : public trov::qt::Document, public SidePanelListener {
    Q_OBJECT
public:
    CWaterDoc();
    ~CWaterDoc() override;

    // ---- what the other parts of the window ask ----
    bool hasRunResults() const { return runFlags_.hasResults; }
    bool changedSinceRun() const { return runFlags_.changedSinceRun; }
    // Results shown and the project changed since: the map shows the notice;
    // not while a run is making them.
    bool runNeeded() const { return runFlags_.hasResults && runFlags_.changedSinceRun && !runFlags_.running; }
    // Every edit of the watershed: modified, results out of date, the notice shown.
    void setModifiedAndRefresh();
    // Run (Total Watershed), as the menu command.
    void doRun() { OnRunTotalWatershed(); }
    // What a hillslope window of this watershed tells: a save changed the element
    // (the watershed is marked); a close hands the project back.
    void hillslopeWindowNotice(project* hillslope, CHollinDoc::WatershedNotice notice);
    // Deletes the hillslope project files of the working folder that no element names.
    void cleanUpHillslopeFiles();
    ProjectNet* getProject() const { return watershedProject_; }
    void setProject(ProjectNet* watershed) { watershedProject_ = watershed; }
    CWaterView* getMapView() const;
    bool isMetric() const { return metric_; }
    // The map view's units, passed to the project before every run.
    void setMetric(bool metric) { metric_ = metric; }
    float gridSpacing() const { return gridSpacing_; }
    void setGridSpacing(float metres) { gridSpacing_ = metres; }

    // ---- commands ----
    void OnRunTotalWatershed();
    void OnRunChannelsOnly();
    void OnRunOptions();
    void OnTextOutput();
    void OnSave();
    void OnSaveAs();
    void OnChangeClimate();
    void OnExport();
    void OnLayoutView();
    void routeViewCommand(int code);
    std::optional<bool> routeViewCommandUpdate(int code) const;

    // ---- the document framework ----
    bool onOpenDocument(const std::string& path) override;
    bool saveModified() override { return SaveModified(); }
    bool SaveModified();
    bool onCommand(int id) override;
    std::optional<bool> commandEnabled(int id) const override;
    std::optional<bool> commandChecked(int id) const override;

    // ---- the side panel ----
    void runWatershed() override;
    void showWatershedSummary() override;
    void siteDescriptionChanged() override { setModifiedAndRefresh(); }
    void onPanelCommand(int command) override { onCommand(command); }

private:
    // A run command carried out on the project, its units and the run flags.
    void runCommand(void (WatershedRunCommands::*command)());
    bool readOnlyRefused() const;
    // Writes the project; the boxes of success and failure.
    bool saveProject(const std::optional<std::string>& newPath);
    void showSaveFailure(const std::string& target) const;
    // Save As: the chosen file; true once the project is written there.
    bool saveAsChosenFile();
    // A project not read whole is not written over its file: asks for another name.
    bool saveUnderAnotherName();
    bool layoutPaneShown() const;

    WatershedRunFlags runFlags_;
    ProjectNet* watershedProject_ = nullptr;
    bool metric_;
    float gridSpacing_ = 1.0f;
    bool layoutPaneShown_ = false;
};
