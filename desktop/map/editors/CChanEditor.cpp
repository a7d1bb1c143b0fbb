/*
 * Runs the channel dialog on top of edit_, which holds the choices while the widgets only show
 * them. The lists and texts are filled from edit_, a choice or an editor behind a button changes
 * it, and the affected widgets are then read again from it. Save passes the chosen soil file, the
 * width text and the unit to edit_.apply and stays open when that refuses. Save and Cancel both
 * end in finish, which tells the map view what changed. The rotation editor, record editor and
 * view notice are set from outside for all dialogs and may be absent.
 */
#include "desktop/map/editors/CChanEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "desktop/common/AppServices.h"
#include "desktop/common/CMultiSubCombo.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/slope/CSpetdlg1.h"
#include "desktop/hillslope/soil/CSoildlg.h"
#include "desktop/hillslope/inputs/InputFileCombos.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "desktop/map/editors/ChannelSlopeCombo.h"
#include "engine/config/session/Directories.h"
#include "engine/config/text/TextScanner.h"
#include "engine/inputs/Rotation.h"
#include "engine/inputs/Slope.h"
#include "engine/projects/hillslope/MissingFile.h"
#include "engine/projects/hillslope/ProjectPaths.h"
#include "engine/projects/watershed/WsChannel.h"
#include "platform/core/Reporter.h"

namespace {

constexpr int kChartFontSize = 6;
constexpr int kEditButtonSize = 23;

// One handler serves the whole program and stays empty until its setter is called, so users test
// it before calling. The same holds for the two functions below.
CChanEditor::RotationEditor& rotationEditor() {
    static CChanEditor::RotationEditor editor;
    return editor;
}

CChanEditor::RecordEditor& recordEditor() {
    static CChanEditor::RecordEditor editor;
    return editor;
}

CChanEditor::ViewNotice& viewNotice() {
    static CChanEditor::ViewNotice notice;
    return notice;
}

QString text(const std::string& s) { return QString::fromStdString(s); }

template <class W>
W* named(W* widget, int id) {
    // Returning the widget with its own type lets the constructor name and store a widget in one
    // expression.
    widget->setObjectName(res::controlName(id));
    return widget;
}

QPushButton* folderButton(QWidget* parent, int id, const char* tip) {
    auto* b = named(new QPushButton(parent), id);
    b->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon));
    b->setFixedSize(kEditButtonSize, kEditButtonSize);
    b->setToolTip(QString::fromUtf8(tip));
    return b;
}

void refill(CMultiSubCombo& combo, const std::string& folder, const char* pattern) {
    combo.freeItems();
    combo.clear();
    // The folder gets exactly one closing slash: "a" becomes "a/" and "a/" stays. An empty folder
    // is left empty, since a lone slash would mean the root.
    combo.setFolder(folder.empty() || folder.back() == '/' ? folder : folder + "/");
    combo.setPattern(pattern);
    // Folder and pattern have to be set by now, because this call does the listing.
    combo.fill();
}

// The selected file entry's name; nothing when a folder or nothing is selected.
std::optional<std::string> selectedFile(const CMultiSubCombo& combo) {
    const auto entry = combo.entry(combo.currentIndex());
    // A folder entry counts as no choice, so callers never take a folder's name for a file.
    if (!entry || entry->isFolder) return std::nullopt;
    return entry->name;
}

}  // namespace

// The management button looks at this handler only while a dialog is being built, so it has to be
// set before that to enable the button.
void CChanEditor::setRotationEditor(RotationEditor editor) { rotationEditor() = std::move(editor); }
void CChanEditor::setRecordEditor(RecordEditor editor) { recordEditor() = std::move(editor); }
void CChanEditor::setViewNotice(ViewNotice notice) { viewNotice() = std::move(notice); }

CChanEditor::CChanEditor(WsChannel& channel, bool metric, CWaterView* view, QWidget* parent)
    : QDialog(parent),
      edit_(channel),
      metric_(metric),
      view_(view),
      soilCombo_(named(new CMultiSubCombo(this), SoilCombo)),
      slopeCombo_(named(new ChannelSlopeCombo(this), SlopeCombo)),
      typeCombo_(named(new QComboBox(this), TypeCombo)),
      lengthText_(named(new QLabel(this), LengthText)),
      widthLabel_(named(new QLabel(this), WidthLabel)),
      widthEdit_(named(new QLineEdit(this), WidthEdit)),
      managementText_(named(new QLabel(this), ManagementText)),
      englishUnits_(named(new QCheckBox("English Units", this), EnglishUnitsBox)),
      chartFrame_(named(new ChartFrame(this), ChartArea)) {
    // The widgets above are children of the dialog, so Qt deletes them with it and the pointers
    // need no cleanup.
    setObjectName(res::dialogName(kDialogId));
    setWindowTitle("Channel Editor");
    managementText_->setFrameShape(QFrame::StyledPanel);

    auto* fields = new QGridLayout;
    int row = 0;
    auto addChoice = [&](const char* label, QWidget* field, QPushButton* button) {
        // Each choice takes two grid rows: the label across both columns, then the field with its
        // button. The first uses rows 0 and 1 and leaves row at 2 for the next.
        fields->addWidget(new QLabel(label, this), row++, 0, 1, 2);
        fields->addWidget(field, row, 0);
        fields->addWidget(button, row++, 1);
    };
    QPushButton* soilButton = folderButton(this, SoilEditButton, "Edit the soil");
    QPushButton* slopeButton = folderButton(this, SlopeEditButton, "Edit the slope profile");
    QPushButton* managementButton = managementButton_ =
        folderButton(this, ManagementEditButton, "Edit the management");
    QPushButton* typeButton = typeButton_ = folderButton(this, TypeEditButton, "Edit or choose the channel parameters");
    managementButton->setEnabled(static_cast<bool>(rotationEditor()));
    addChoice("Channel Soil ", soilCombo_, soilButton);
    addChoice("Channel Slope Shape", slopeCombo_, slopeButton);
    fields->addWidget(lengthText_, row++, 0, 1, 2);
    auto* width = new QHBoxLayout;
    width->addWidget(widthLabel_);
    width->addWidget(widthEdit_);
    fields->addLayout(width, row++, 0, 1, 2);
    addChoice("Channel Management", managementText_, managementButton);
    addChoice("Channel Type", typeCombo_, typeButton);
    fields->addWidget(englishUnits_, row++, 0, 1, 2);
    // The empty row after the last field takes the spare height, which keeps the fields together
    // at the top.
    fields->setRowStretch(row, 1);
    fields->setColumnStretch(0, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = named(buttons->addButton("Save", QDialogButtonBox::AcceptRole), SaveButton);
    save->setDefault(true);
    named(buttons->addButton("Cancel", QDialogButtonBox::RejectRole), CancelButton);
    QPushButton* help = named(buttons->addButton("Help", QDialogButtonBox::HelpRole), HelpButton);

    chartFrame_->setMinimumSize(320, 240);
    chartFrame_->setChartPainter([this](QWidget* target, QPainter& painter) {
        // The function reads chart_ at each paint, so a chart replaced by refreshGraph shows
        // without registering again. Before the first chart, or with no points in series 1,
        // nothing is drawn.
        if (chart_ && chart_->pointCount(1) > 0) chart_->renderToImage(target, &painter, false, kChartFontSize);
    });

    auto* body = new QHBoxLayout;
    body->addLayout(fields);
    body->addWidget(chartFrame_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    // Both signals go to the overrides below, so closing by button also runs finish.
    connect(buttons, &QDialogButtonBox::accepted, this, &CChanEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CChanEditor::reject);
    connect(help, &QPushButton::clicked, this,
            [] { appServices().openHelpTopic(res::dialogHelpTopic(kDialogId)); });
    // The activated signal comes only from the user's choice. Filling a list or setting its index
    // in code therefore does not run these handlers, which would otherwise change edit_ while it
    // is merely being shown.
    connect(slopeCombo_, &QComboBox::activated, this, [this] { OnSlopeChosen(); });
    connect(soilCombo_, &QComboBox::activated, this, [this] { OnSoilChosen(); });
    connect(typeCombo_, &QComboBox::activated, this, [this] { OnTypeChosen(); });
    connect(soilButton, &QPushButton::clicked, this, [this] { OnEditSoil(); });
    connect(slopeButton, &QPushButton::clicked, this, [this] { OnEditSlope(); });
    connect(managementButton, &QPushButton::clicked, this, [this] { OnEditManagement(); });
    connect(typeButton, &QPushButton::clicked, this, [this] { OnEditType(); });
    connect(englishUnits_, &QCheckBox::clicked, this, [this] { OnEnglishUnits(); });

    refreshGraph();
    fillSlopeList();
    fillSoilList();
    showManagement();
    fillChannelTypes();
    // The box listens to clicked, which setChecked does not send, so metric_ stays as passed in.
    englishUnits_->setChecked(!metric_);
}

CChanEditor::~CChanEditor() = default;

// ---- lists and texts ----

void CChanEditor::fillSlopeList() {
    // Filling the list again loses its selection, so each fill ends by selecting edit_'s path. The
    // handlers also use this to bring the list back in line with edit_.
    refill(*slopeCombo_, gDirectories.getSlopesDir(), "*.slp");
    // A scratch profile is listed as the channel's own entry.
    std::string path = edit_.slopePath();
    if (channel_edit::isCurrentProfileEntry(pathBaseName(path)))
        path = trov::joinPath(gDirectories.getSlopesDir(), std::string(channel_edit::kCurrentProfileFile) + ".slp");
    hillslope_inputs::selectProjectFile(*slopeCombo_, gDirectories.getSlopesDir(), path, false);
}

void CChanEditor::fillSoilList() {
    refill(*soilCombo_, gDirectories.soilsDir(), "*.sol");
    hillslope_inputs::selectProjectFile(*soilCombo_, gDirectories.soilsDir(), edit_.soilPath(), false);
}

void CChanEditor::fillChannelTypes() {
    typeCombo_->clear();
    for (const std::string& name : channel_edit::channelTypeNames()) typeCombo_->addItem(text(name));
    // The button needs both a record editor and at least one type to work on. Its state is set at
    // each fill, since the names are read again each time.
    typeButton_->setEnabled(recordEditor() && typeCombo_->count() > 0);
    // A name missing from the list gives index -1 and leaves nothing selected; OnTypeChosen and
    // OnEditType then return without a change.
    typeCombo_->setCurrentIndex(typeCombo_->findText(text(edit_.definitionShownName())));
}

void CChanEditor::showManagement() { managementText_->setText(text(edit_.managementName())); }

void CChanEditor::refreshGraph() {
    // The chart's values and the texts beside it are all taken with the same metric_, so a change
    // of unit needs one call to this method to keep them consistent.
    const channel_edit::ProfileChart shownChart = edit_.chart(metric_);
    // A new plot replaces the old one at each refresh, so no series of the earlier profile
    // remains.
    chart_ = std::make_unique<GraphPlot>(chartFrame_, QRect(QPoint(0, 0), chartFrame_->size()), 0);
    chart_->setTitle("");
    chart_->setXLabel(shownChart.xLabel);
    chart_->setYLabel(shownChart.yLabel);
    chart_->setSeriesPair(1, shownChart.x, shownChart.y);
    chart_->setSeriesPair(2, shownChart.pointX, shownChart.pointY);
    chart_->setPlotStyle(1, GraphPlot::kLines);
    lengthText_->setText(text(edit_.lengthText(metric_)));
    widthLabel_->setText(text(channel_edit::ChannelEdit::widthLabel(metric_)));
    widthEdit_->setText(text(edit_.widthText(metric_)));
    // This only schedules the repaint; by the time the frame calls its chart painter, the new
    // chart is complete.
    chartFrame_->update();
}

// ---- choices ----

void CChanEditor::OnSlopeChosen() {
    // A false result ends the handler, and selectedFile then drops folders, so only a file's name
    // reaches edit_.
    if (!slopeCombo_->onSelect()) return;
    const auto name = selectedFile(*slopeCombo_);
    if (!name) return;
    if (const auto error = edit_.chooseSlope(*name)) {
        trov::showErrorBox("Channel Editor", *error);
        // After an error the list is filled again, so that it shows the profile edit_ holds rather
        // than the refused entry. The chart is left as it was.
        fillSlopeList();
        return;
    }
    refreshGraph();
}

void CChanEditor::OnSoilChosen() {
    if (!soilCombo_->onSelect()) return;
    if (const auto name = selectedFile(*soilCombo_)) {
        edit_.chooseSoil(*name);
        refreshGraph();
    }
}

void CChanEditor::OnTypeChosen() {
    if (typeCombo_->currentIndex() < 0) return;
    edit_.chooseDefinition(typeCombo_->currentText().toStdString());
    // The management name is read from edit_, so it is shown again once the definition has been
    // chosen.
    showManagement();
}

// ---- the editors behind the buttons ----

void CChanEditor::OnEditSoil() {
    // The soil editor works directly on edit_'s soil. Its unit flag is the reverse of metric_,
    // while the slope, rotation and record editors take metric_ itself.
    CSoildlg dialog(&edit_.editedSoil(), !metric_, this);
    dialog.exec();
    // Done after any result of the dialog, so the list matches the folder as the editor left it.
    fillSoilList();
}

void CChanEditor::OnEditSlope() {
    slope* profile = edit_.profile();
    // Without a profile there is nothing to edit, and the reference passed to the editor below
    // needs one.
    if (!profile) return;
    CSpetdlg1 dialog(*profile, edit_.slopePath(), metric_, this);
    // Until another slope file is chosen the slope editor saves into the channel's own profile.
    if (dialog.exec() == QDialog::Accepted && !edit_.profileChosen()) channelProfileEdited_ = true;
    fillSlopeList();
    // The chart and the length follow the profile, which the editor was given by reference.
    refreshGraph();
}

void CChanEditor::OnEditManagement() {
    std::string path = edit_.managementPath();
    if (!fileExists(path)) {
        // When the stored file does not exist the user picks another; picking none leaves edit_ as
        // it was and opens no editor.
        if (!chooseMissingFile(gDirectories.getManagementsDir(), "*.rot", path)) return;
        // The new path is stored before the editor opens, so it stays chosen whatever happens
        // there.
        edit_.setManagementPath(path);
        showManagement();
    }
    rotation rot(path);
    if (rotationEditor()) rotationEditor()(rot, metric_, this);
}

void CChanEditor::OnEditType() {
    const std::vector<std::string> names = channel_edit::channelTypeNames();
    if (!recordEditor() || names.empty() || typeCombo_->currentIndex() < 0) return;
    // The current type stays the answer unless the record editor returns another one and the user
    // agrees to use it. Names that differ only in case count as the same and raise no question.
    std::string name = typeCombo_->currentText().toStdString();
    if (const auto chosen = recordEditor()(name, names, metric_, this))
        if (!equalsIgnoringCase(*chosen, name) &&
            trov::askYesNo(*chosen, "Use selected channel parameters for this channel?"))
            name = *chosen;
    // This also runs for an unchanged name, because the editor may have altered that type's
    // record.
    edit_.chooseDefinition(name);
    showManagement();
    // The names are read again after the editor, and the selection follows the definition edit_
    // now shows.
    fillChannelTypes();
}

void CChanEditor::OnEnglishUnits() {
    // The box states the opposite of metric_, so its state is inverted here as it is in the
    // constructor.
    metric_ = !englishUnits_->isChecked();
    refreshGraph();
}

// ---- Save and Cancel ----

void CChanEditor::accept() {
    // The width goes over as typed, together with the unit it is shown in, so reading it is left
    // to apply. A refusal shows its message and returns before finish, so the view hears nothing
    // and the user can correct the entry.
    if (const auto refusal = edit_.apply(selectedFile(*soilCombo_), widthEdit_->text().toStdString(), metric_)) {
        trov::showInfoBox("Error", *refusal);
        return;
    }
    finish(true);
    QDialog::accept();
}

void CChanEditor::reject() {
    // Cancel does not take back what the slope editor saved into the channel's own profile, so the
    // view still has to be told of that change.
    finish(channelProfileEdited_);
    QDialog::reject();
}

void CChanEditor::finish(bool channelChanged) {
    // Both are needed: the notice is called with the view by reference, so a null view must end
    // here.
    if (!view_ || !viewNotice()) return;
    WsChannel& channel = edit_.channel();
    // The length is compared with the one edit_ recorded at the start, and any difference counts.
    // A changed length also marks the channel as changed: after Cancel without a profile edit, a
    // different length still sends true for both flags.
    const bool lengthChanged = channel.length() != edit_.originalLength();
    viewNotice()(*view_, channel, lengthChanged, channelChanged || lengthChanged);
}
