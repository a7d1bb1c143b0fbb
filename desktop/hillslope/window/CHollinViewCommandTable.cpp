// The hillslope window's commands in one table: each menu id, what it does,
// whether it can be chosen and its check mark. The external programs are a
// range of ids of their own, asked before the table.

#include "desktop/common/CommandIds.h"
#include "desktop/hillslope/commands/HillslopeMenuCommands.h"
#include "desktop/hillslope/tools/ExternalTools.h"
#include "desktop/hillslope/window/CHollinView.h"

// Fills the table that onCommand, commandEnabled and commandChecked look ids up in. The lambdas
// capture this, so the entries are usable only as long as the view lives. The conditions are
// stored as functions and not as values, so each query reads the flags as they stand then.
void CHollinView::makeCommands() {
    const auto opened = [this] { return !openFailed_; };
    // Takes the enabled test before the check mark, while the table entry is built as run,
    // checked, enabled. Keep the swap in mind when changing either order: both are bool functions,
    // so the compiler would not notice a mix-up.
    const auto add = [this](int id, std::function<void()> run, std::function<bool()> enabled = {},
                            std::function<bool()> checked = {}) {
        commands_.add(id, {std::move(run), std::move(checked), std::move(enabled)});
    };
    // These ids share one handler, and each lambda keeps its own copy of id, because the loop
    // variable is gone by the time a command runs.
    for (const int id : {cmd::ViewEditInput, cmd::DeleteSection, cmd::EditCut, cmd::EditCopy, cmd::EditPaste,
                         cmd::ImportInput, cmd::ChangeLength, cmd::InsertBreak})
        add(id, [this, id] { editing_->onCommand(id); }, opened);

    add(cmd::FileOpen, [this] { OnFileOpen(); });
    add(cmd::FileNew, [this] { OnFileNew(); });
    add(cmd::FileSave, [this] { OnFileSave(); }, opened);
    add(cmd::FileSaveAs, [this] { OnFileSaveAs(); }, opened);
    add(cmd::OpenWatershed, [this] { doOpenWatershed(); });
    add(cmd::NewWatershed, [this] { OnNewWatershed(); });
    add(cmd::OpenProjectSet, [this] { doOpenProjectSet(); });
    add(cmd::NewProjectSet, [this] { OnFileNewProjectSet(); });
    add(cmd::FilePrint, [this] { printProject(false); }, opened);
    add(cmd::FilePrintDirect, [this] { printProject(true); }, opened);
    add(cmd::FilePrintPreview, [this] { previewPrintout(); }, opened);

    add(cmd::CopyResults, [this] { OnCopyResults(); }, opened);
    add(cmd::Run, [this] { OnRun(); }, opened);
    add(cmd::ReturnPeriods, [this] { OnReturnPeriods(); }, opened);
    add(cmd::ClimateBuilder, [this] { OnClimateDetails(); }, opened);
    // Depends on a project being present, not on openFailed_ as its neighbours do.
    add(cmd::CoverCalibration, [this] { OnCoverCalibration(); }, [this] { return getProject() != nullptr; });
    add(cmd::OptionMetric, [this] { OnMetric(); }, opened, [this] { return metric_; });
    add(
        cmd::InputSelections, [this] { OnInputSelections(); },
        [this] { return !openFailed_ && !watershedHillslope_; }, [this] { return inputSelections_; });

    add(cmd::WinterProcesses, [this] { OnWinterProcesses(); });
    // The empty braces hold the place of the enabled test, so that the last function lands as the
    // check mark.
    add(cmd::AlternateSeepage, [this] { OnAlternateSeepage(); }, {}, [] { return hillslope_commands::alternateSeepageOn(); });
    add(cmd::BreakpointCheck, [this] { OnBreakpointCheck(); });
    add(cmd::HomePage, [this] { OnHomePage(); });
    add(cmd::OnlineInterfaces, [this] { OnOnlineInterfaces(); });
}

bool CHollinView::onCommand(int id) {
    // Tool numbers start at 0 and a negative result means the id is no external program, so the
    // test has to be >= 0.
    if (const int tool = ExternalTools::toolOfCommand(id); tool >= 0) {
        OnExternalTool(tool);
        return true;
    }
    return commands_.run(id);
}

std::optional<bool> CHollinView::commandEnabled(int id) const {
    if (const int tool = ExternalTools::toolOfCommand(id); tool >= 0) {
        // Asked before each menu shows: menus the frame made anew get the tools back.
        if (tool == 0) ExternalTools::instance().attach(window());
        // One answer serves the whole tool range. The attach above hangs on tool 0 alone, so
        // asking about the other tools does not repeat it.
        return !openFailed_;
    }
    return commands_.enabled(id);
}

std::optional<bool> CHollinView::commandChecked(int id) const { return commands_.checked(id); }
