/*
 * Builds the side panel on demand and carries the user's choices into the window's project.
 * regionInfo makes the controls, connects their signals and fills them from the project, in that
 * order, and later calls return the same box. The slots read a control, change the project and
 * then tell the window what follows from it. Since the controls may not exist yet, methods that
 * touch them check for the box or the comments edit first, and takeClimateFile can work without
 * the panel.
 */
#include "desktop/hillslope/inputs/HillslopeInputPanel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

#include "desktop/climate/generator/ClimateDetailsChoice.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/inputs/InputFileCombos.h"
#include "desktop/hillslope/profile/ProfileEdit.h"
#include "desktop/hillslope/tables/HillslopeTables.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Climate.h"
#include "engine/projects/hillslope/Project.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

// Hands the widget back so that it can be made, named and stored in one expression.
template <class Widget>
Widget* inputPanelNamed(Widget* widget, int control) {
    widget->setObjectName(res::controlName(control));
    return widget;
}

QLabel* inputPanelLabel(QWidget* parent, const char* text, int control) {
    return inputPanelNamed(new QLabel(QString::fromLatin1(text), parent), control);
}

// The data file of a combo's chosen entry, or nothing for a folder.
std::optional<std::string> inputPanelChosenFile(CMultiSubCombo& combo, const std::string& folder) {
    // Nothing is also returned when the combo's onSelect refuses or there is no entry at the
    // current index; callers then leave the project as it is.
    if (!combo.onSelect()) return std::nullopt;
    const auto entry = combo.entry(combo.currentIndex());
    if (!entry || entry->isFolder) return std::nullopt;
    return trov::joinPath(folder, entry->fileName());
}

}  // namespace

// The form widget is the QObject parent, so it deletes the panel object along with its other
// children.
HillslopeInputPanel::HillslopeInputPanel(HillslopeInputWindow& window, QIcon editIcon)
    : QObject(&window.formWidget()), window_(window), editIcon_(std::move(editIcon)) {}

QGroupBox* HillslopeInputPanel::regionInfo() {
    if (box_) return box_;
    createRegionInfo();
    connect(slopeDetails_, &QToolButton::clicked, this, [this] { window_.OnSlopeDetails(); });
    connect(climateDetails_, &QToolButton::clicked, this, [this] { OnClimateDetails(); });
    // activated is sent for a choice by the user and not when code changes the current entry, so
    // filling the combos doesn't run these slots.
    connect(slopeCombo_, &QComboBox::activated, this, [this] { OnSlopeComboCloseUp(); });
    connect(climateCombo_, &QComboBox::activated, this, [this] { OnClimateComboCloseUp(); });
    connect(comments_, &QPlainTextEdit::textChanged, this, [this] { OnCommentsChanged(); });
    // The signals are already connected here, which is why fillRegionInfo has to silence the
    // comments edit.
    fillRegionInfo();
    return box_;
}

// Only makes and lays out the controls; their contents come from fillRegionInfo. The box is the
// parent of every control, so they live and die with it.
void HillslopeInputPanel::createRegionInfo() {
    box_ = inputPanelNamed(new QGroupBox(QStringLiteral("Region Info"), &window_.formWidget()), RegionInfoGroup);
    QLabel* slopeFileLabel = inputPanelLabel(box_, "Slope File:", SlopeFileLabel);
    QLabel* climateFileLabel = inputPanelLabel(box_, "Climate File:", ClimateFileLabel);
    stateLabel_ = inputPanelLabel(box_, "State:", StateLabel);
    stationLabel_ = inputPanelLabel(box_, "Station", StationLabel);
    stationLabel_->setWordWrap(true);
    QLabel* commentsLabel = inputPanelLabel(box_, "Comments:", CommentsLabel);
    slopeCombo_ = inputPanelNamed(new CMultiSubCombo(box_), SlopeCombo);
    climateCombo_ = inputPanelNamed(new CMultiSubCombo(box_), ClimateCombo);
    comments_ = inputPanelNamed(new QPlainTextEdit(box_), CommentsEdit);
    const auto details = [this](const char* text, int control) {
        auto* b = inputPanelNamed(new QToolButton(box_), control);
        b->setIcon(editIcon_);
        // A tool button shows only its icon by default, so the tooltip is where the user reads the
        // words.
        b->setToolTip(QString::fromLatin1(text));
        b->setText(QString::fromLatin1(text));
        b->setFixedSize(25, 25);
        return b;
    };
    slopeDetails_ = details("Slope Details", SlopeDetailsButton);
    climateDetails_ = details("Climate Details", ClimateDetailsButton);

    auto* panel = new QVBoxLayout(box_);
    const auto comboRow = [panel](QWidget* combo, QWidget* detailsButton) {
        auto* row = new QHBoxLayout;
        // The stretch of 1 gives the combo all spare width, while the button keeps its 25 pixels.
        row->addWidget(combo, 1);
        row->addWidget(detailsButton);
        panel->addLayout(row);
    };
    panel->addWidget(slopeFileLabel);
    comboRow(slopeCombo_, slopeDetails_);
    panel->addSpacing(8);
    panel->addWidget(climateFileLabel);
    comboRow(climateCombo_, climateDetails_);
    panel->addWidget(stateLabel_);
    panel->addWidget(stationLabel_);
    panel->addSpacing(8);
    panel->addWidget(commentsLabel);
    // The only stretched item of the column: the comments take the height that the other rows
    // leave.
    panel->addWidget(comments_, 1);
    box_->hide();
}

void HillslopeInputPanel::fillRegionInfo() {
    const project* p = window_.formProject();
    if (!box_ || !p) return;
    fillSlopeCombo();
    fillClimateCombo();
    // setPlainText emits textChanged, which would run OnCommentsChanged and mark the project
    // modified merely because it was shown. The blocker lasts to the end of the method.
    const QSignalBlocker quiet(comments_);
    comments_->setPlainText(QString::fromStdString(p->getComments()).replace(QStringLiteral("\r\n"), "\n"));
}

void HillslopeInputPanel::showStation(const project& p) {
    stateLabel_->setText(hillslope_tables::stateLabel(p));
    stationLabel_->setText(hillslope_tables::stationLabel(p));
}

void HillslopeInputPanel::fillSlopeCombo() {
    if (!box_) return;  // filled when the panel is made
    if (const project* p = window_.formProject()) hillslope_inputs::fillSlopeCombo(*slopeCombo_, *p);
}

// The labels are refreshed with the combo because both depend on the project's climate file.
void HillslopeInputPanel::fillClimateCombo() {
    const project* p = window_.formProject();
    if (!p || !box_) return;
    hillslope_inputs::fillClimateCombo(*climateCombo_, *p);
    showStation(*p);
}

void HillslopeInputPanel::storeComments() {
    if (!comments_) return;
    if (project* p = window_.formProject()) p->setComments(hillslope_tables::commentLines(comments_->toPlainText()));
}

void HillslopeInputPanel::refreshSidePanel() {
    const project* p = window_.formProject();
    if (!p || !window_.inputSelectionsShown() || !box_) return;
    showStation(*p);
}

// Shared by the combo and the details dialog. The file goes into the project first, since
// showStation reads the labels from there. Telling the window about the edit is left to the
// callers, which do it differently.
void HillslopeInputPanel::takeClimateFile(const std::string& path) {
    project* p = window_.formProject();
    if (!p) return;
    p->setClimateFile(path);
    window_.setSummaryTitles();
    if (box_) showStation(*p);
}

void HillslopeInputPanel::OnSlopeComboCloseUp() {
    project* p = window_.formProject();
    if (!p || !box_) return;
    const auto path = inputPanelChosenFile(*slopeCombo_, gDirectories.getSlopesDir());
    if (!path) return;
    // When the profile can't be loaded, the combo is filled again from the project in place of the
    // refused choice, and the window hears of no edit.
    if (!p->loadProfile(*path)) {
        trov::showErrorBox("Multiple OFE slope file", profile_edit::kCouldNotLoadSlope);
        fillSlopeCombo();
        return;
    }
    // Reached only with the new profile loaded, so the lengths written to the section grids are
    // those of the new slope.
    window_.resetExaggeration();
    window_.refreshSegmentLengths();
    window_.inputsEdited();
}

void HillslopeInputPanel::OnClimateComboCloseUp() {
    if (!window_.formProject() || !box_) return;
    const auto path = inputPanelChosenFile(*climateCombo_, gDirectories.climatesDir());
    if (!path) return;
    // Must come before inputsEdited, so that the project already holds the new file when the
    // window reacts.
    takeClimateFile(*path);
    window_.inputsEdited();
}

// The details dialogs edit the files; the panel then shows what they hold.
void HillslopeInputPanel::OnClimateDetails() {
    project* p = window_.formProject();
    if (!p) return;
    const std::string path = p->climateFile();
    const std::optional<std::string> taken = editClimateDetails(p->getClimate(), path, window_.generatorWindowShown(),
                                                                window_.metric(), &window_.formWidget());
    // No result or an empty path means that the project keeps its climate file and isn't marked
    // modified.
    if (taken && !taken->empty()) {
        takeClimateFile(*taken);
        window_.markModified();
        window_.invalidate();
    }
    // Runs whatever the dialog returned, because it may have changed the files that the combo and
    // labels show.
    fillClimateCombo();
}

// Runs at each change of the text and stores all of it, so the project's comments keep up with the
// edit and need no separate step when the focus leaves.
void HillslopeInputPanel::OnCommentsChanged() {
    if (!window_.formProject()) return;
    window_.markModified();
    storeComments();
}
