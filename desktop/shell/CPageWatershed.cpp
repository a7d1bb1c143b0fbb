/*
 * Edits how watersheds are drawn: legend classes and base colour for each result layer, border
 * thicknesses and some options. layers_ holds working copies of the layers; showLayer writes the
 * one at layer_ into the grid and takeGrid reads it back, so a grid must be taken before layer_
 * changes. Border thicknesses and the polygon warning go into gConfiguration at once, while the
 * rest waits for OnOK. OnOK stores the layers and options, makes new pens, refreshes the open
 * watersheds and finally calls the legend handler.
 */
#include "desktop/shell/CPageWatershed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/common/ColourChooser.h"
#include "desktop/map/drawing/MapPens.h"
#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/COptionProp.h"
#include "desktop/shell/CPageView.h"
#include "desktop/shell/PreferencesText.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/GridCtrl.h"

namespace {

// The flag codes are the keys for getOptionFlag and setOptionFlag; reading and writing must use
// the same one.
constexpr int kAskKeepLengthCode = 0, kKeepLengthCode = 1, kWarnPolygonCode = 2, kNormalizedScaleCode = 5;
constexpr int kMaxBorder = 10;
// The widths array in the constructor follows this order, and ShedColumnCount must stay last.
enum ShedColumn { ShedNum, ShedColour, ShedMin, ShedMax, ShedColumnCount };
const QColor kCPageWatershedCellColour(255, 255, 200);
const QColor kDynamicColour(224, 224, 224);

std::function<void()>& legendStoredHandler() {
    // Built on first use, so a handler can be set before a page exists. All pages share this one.
    static std::function<void()> handler;
    return handler;
}

// The arrows step the thickness and store it at once; typed text waits for the edit to be left.
class BorderSpin : public QSpinBox {
public:
    std::function<void(int)> stepped;
    void stepBy(int steps) override {
        // At either end of the range the base class leaves the value alone. Comparing it keeps a
        // press of the up arrow at 10 from storing anything or marking the page changed.
        const int before = value();
        QSpinBox::stepBy(steps);
        if (value() != before && stepped) stepped(value());
    }
};

// The open watersheds draw with the new pens and shade with the new classes.
void refreshOpenWatersheds() {
    // Without a running application object there are no open documents to refresh.
    CHollinApp* app = CHollinApp::instance();
    if (!app) return;
    for (const auto& t : app->docManager().templates()) {
        if (t->resourceId() != res::WatershedDocument) continue;
        for (trov::qt::Document* d : t->documents()) {
            // A document of another class, or one without a map view, ends up as a null view and
            // is skipped.
            auto* doc = dynamic_cast<CWaterDoc*>(d);
            CWaterView* view = doc ? doc->getMapView() : nullptr;
            if (!view) continue;
            view->refreshResultLayers();
            view->repaintMap();
            if (CLayoutView* panel = view->getLayoutView()) {
                panel->plotSlopeProfile();
                panel->update();
            }
        }
    }
}

}  // namespace

std::function<void()> CPageWatershed::setLegendStoredHandler(std::function<void()> handler) {
    // After the swap the parameter holds the former handler, which goes back to the caller so that
    // it can be restored. An empty function turns the call off, since OnOK tests for it.
    std::swap(legendStoredHandler(), handler);
    return handler;
}

CPageWatershed::CPageWatershed()
    : PreferencesPage(res::PreferencesWatershedPage, "WaterShed", res::dialogHelpTopic(res::PreferencesProfilesPage)),
      layerList_(named(new QComboBox(this), Layer)),
      dynamic_(named(new QCheckBox("Shading Dynamically with same interval", this), Dynamic)),
      grid_(named(new trov::qt::GridCtrl(this), LegendGrid)),
      askKeepLength_(named(new QCheckBox("Show Option Dialog when channel length is changed", this), AskKeepLength)),
      keepSize_(named(new QRadioButton("Keep original size of hillslope object", this), KeepSize)),
      matchLength_(named(new QRadioButton("Make hillslope length equal to the channal length", this), MatchLength)),
      warnPolygon_(named(new QCheckBox("Show warning when hillslope shape changed to polygon", this), WarnPolygon)),
      normalizedScale_(
          named(new QCheckBox("Use nomalized scale in drawing slopes in Watershed info panel", this), NormalizedScale)),
      hillBorder_(addBorder(HillBorder, kHillBorderCode)),
      channelBorder_(addBorder(ChannelBorder, kChannelBorderCode)) {
    layerList_->addItems({"Soil Loss", "Sed Yield", "Runoff"});
    auto* colourButton = named(new QPushButton("Select Base Color", this), BaseColour);

    grid_->setColumnCount(ShedColumnCount);
    grid_->setRowCount(1 + LegendLayerPrefs::kShownClasses);
    grid_->setFixedRowCount(1);
    grid_->setFixedColumnCount(1);
    const int widths[] = {40, 100, 100, 100};  // the number column fits its heading
    for (int c = 0; c < ShedColumnCount; ++c) grid_->setColumnWidth(c, widths[c]);
    grid_->setItemText(0, ShedNum, "Num");
    grid_->setItemText(0, ShedColour, "Color");
    for (int r = 1; r <= LegendLayerPrefs::kShownClasses; ++r) {
        grid_->setItemText(r, ShedNum, QString::number(r));
        // Class colours are derived from the base colour in paintClasses and are not typed in.
        grid_->setItemReadOnly(r, ShedColour, true);
    }
    // 340 is the sum of the column widths 40, 100, 100 and 100 and must follow them: with the
    // scroll bars off, a grid too narrow would cut off its last column.
    grid_->setFixedSize(340 + 2 * grid_->frameWidth(), 6 * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* legend = new QGroupBox("Legend", this);
    auto* legendLayout = new QVBoxLayout(legend);
    auto* top = new QHBoxLayout;
    top->addWidget(layerList_);
    top->addWidget(colourButton);
    top->addStretch();
    legendLayout->addLayout(top);
    legendLayout->addWidget(dynamic_);
    legendLayout->addWidget(grid_);

    auto* options = new QGroupBox("Options", this);
    auto* optionLayout = new QVBoxLayout(options);
    optionLayout->addWidget(askKeepLength_);
    for (QWidget* radio : {keepSize_, matchLength_}) {
        auto* indented = new QHBoxLayout;
        indented->addSpacing(20);
        indented->addWidget(radio);
        optionLayout->addLayout(indented);
    }
    optionLayout->addWidget(warnPolygon_);
    optionLayout->addWidget(normalizedScale_);

    auto* borders = new QFormLayout;
    borders->addRow("Hillslope border thickness", hillBorder_);
    borders->addRow("Channel and impoundment border thickness", channelBorder_);
    // Not in use: the model's channel limit comes from the configuration.
    auto* maxChannels = named(new QLineEdit(this), MaxChannels);
    maxChannels->setEnabled(false);
    maxChannels->setMaximumWidth(80);
    borders->addRow("Maximum Number of Channels for TROV", maxChannels);
    optionLayout->addLayout(borders);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(legend);
    layout->addWidget(options);
    layout->addStretch();

    // currentIndexChanged also fires for changes made by code. Before the page has been shown the
    // grid holds no layer to take, so those are ignored.
    connect(layerList_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (wasShown()) OnSelchangeLayer();
    });
    connect(dynamic_, &QCheckBox::clicked, this, &CPageWatershed::OnDynamic);
    connect(colourButton, &QPushButton::clicked, this, &CPageWatershed::OnBaseColour);
    connect(grid_, &trov::qt::GridCtrl::cellEdited, this, &CPageWatershed::OnCellEdited);
    connect(askKeepLength_, &QCheckBox::clicked, this, &CPageWatershed::OnAskKeepLength);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{keepSize_, matchLength_, normalizedScale_})
        connect(b, &QAbstractButton::clicked, this, &CPageWatershed::legendChanged);
    connect(warnPolygon_, &QCheckBox::clicked, this, [this](bool on) {
        // Stored on the click itself; OnOK does not write this flag.
        gConfiguration->setOptionFlag(kWarnPolygonCode, on);
        legendChanged();
    });
}

QSpinBox* CPageWatershed::addBorder(int control, int code) {
    // BorderSpin has no constructor that takes a parent, so setParent hands it to the page, which
    // then owns it.
    auto* box = new BorderSpin;
    box->setParent(this);
    named(box, control);
    box->setRange(0, kMaxBorder);
    box->setMaximumWidth(80);
    box->stepped = [this, box, code](int value) { storeBorder(box, code, value); };
    // Typing marks the page changed from the first character, although the value is stored only
    // when editing finishes.
    connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, &CPageWatershed::legendChanged);
    connect(box, &QSpinBox::editingFinished, this, [this, box, code] {
        bool ok = false;
        const int value = box->text().trimmed().toInt(&ok);
        // Typed text is stored only if it reads as 1 to 10. The arrows do not pass through this
        // test and can also store 0.
        if (ok && value >= 1 && value <= kMaxBorder) storeBorder(box, code, value);
    });
    return box;
}

void CPageWatershed::storeBorder(QSpinBox* box, int code, int value) {
    // setValue does not go through stepBy, so it cannot call stepped and come back here.
    box->setValue(value);
    // Goes straight into the configuration and stays there whether or not OnOK follows; OnOK
    // itself writes no thickness.
    gConfiguration->setBorderThickness(code, value);
    legendChanged();
}

bool CPageWatershed::english() const {
    // Within a preferences sheet the View page's box decides, even while its state is not yet
    // stored. Without a sheet the configured units count.
    if (sheet_) return sheet_->viewPage()->showsEnglishUnits();
    return !gConfiguration->isMetric();
}

void CPageWatershed::legendChanged() {
    // showLayer and takeGrid clear legendChanged_, but pending_ lasts until OnOK has stored
    // everything. A change thus survives a switch of layer or page.
    legendChanged_ = pending_ = true;
    SetModified();
}

void CPageWatershed::OnInitDialog() {
    const Configuration& c = *gConfiguration;
    for (int l = 0; l < Configuration::kLegendLayerCount; ++l)
        layers_[static_cast<std::size_t>(l)] = LegendLayerPrefs::read(c, l);
    {
        // Selecting the layer would otherwise signal a change and could run OnSelchangeLayer; the
        // single showLayer below is enough.
        const QSignalBlocker block(layerList_);
        layerList_->setCurrentIndex(layer_);
    }
    showLayer();

    bool ask = false, keep = false, warn = false, normalized = false;
    c.getOptionFlag(kAskKeepLengthCode, ask);
    c.getOptionFlag(kKeepLengthCode, keep);
    c.getOptionFlag(kWarnPolygonCode, warn);
    c.getOptionFlag(kNormalizedScaleCode, normalized);
    askKeepLength_->setChecked(ask);
    (keep ? keepSize_ : matchLength_)->setChecked(true);
    // The radio buttons hold the fixed answer for a changed channel length, so they are open only
    // while the option dialog is switched off.
    keepSize_->setEnabled(!ask);
    matchLength_->setEnabled(!ask);
    warnPolygon_->setChecked(warn);
    normalizedScale_->setChecked(normalized);

    for (auto [box, code] : {std::pair{hillBorder_, kHillBorderCode}, std::pair{channelBorder_, kChannelBorderCode}}) {
        int value = 0;
        c.getBorderThickness(code, value);
        // A configured thickness of 12 is shown as 10. Setting the value from code triggers
        // neither the step nor the typing path, so the configuration is not written here.
        box->setValue(std::clamp(value, 0, kMaxBorder));
    }
    legendChanged_ = false;
}

// Filling the grid again on each activation picks up a units box switched on the View page in the
// meantime.
void CPageWatershed::OnSetActive() { showLayer(); }

// The texts are in the units the grid was filled with, so they are taken on leaving, before the
// user can reach the View page's units box.
void CPageWatershed::OnKillActive() { takeGrid(); }

void CPageWatershed::showLayer() {
    const LegendLayerPrefs& l = layers_[static_cast<std::size_t>(layer_)];
    const bool inEnglish = english();
    const auto headings = legendHeadings(layer_, inEnglish);
    grid_->setItemText(0, ShedMin, headings[0]);
    grid_->setItemText(0, ShedMax, headings[1]);
    // A layer may hold more or fewer classes than the grid has rows; only those that fit are
    // shown.
    shownClasses_ = std::min(l.classCount(), LegendLayerPrefs::kShownClasses);
    for (int r = 1; r <= LegendLayerPrefs::kShownClasses; ++r) {
        const auto k = static_cast<std::size_t>(r - 1);
        const bool held = r <= shownClasses_;
        for (auto [column, values] : {std::pair{ShedMin, &l.lows}, std::pair{ShedMax, &l.highs}}) {
            // held also keeps the index inside the layer's values: with three classes, row 4 takes
            // kUnset and does not read a fourth entry. A negative limit is shown as an empty cell.
            const float v = held ? legendLimitForDisplay(layer_, (*values)[k], inEnglish) : LegendLayerPrefs::kUnset;
            grid_->setItemText(r, column, v < 0.0f ? QString() : formatFixed(v, 2, 8));
        }
    }
    {
        const QSignalBlocker block(dynamic_);
        dynamic_->setChecked(l.dynamic);
    }
    setCellMode();
    // Uses the shownClasses_ worked out above, so it cannot run earlier.
    paintClasses();
    legendChanged_ = false;
}

void CPageWatershed::takeGrid() {
    std::vector<LegendRowTexts> rows;
    for (int r = 1; r <= LegendLayerPrefs::kShownClasses; ++r)
        rows.push_back({grid_->getItemText(r, ShedMin), grid_->getItemText(r, ShedMax)});
    // The texts go into the entry for layer_, which must still name the layer on display.
    takeLegendRows(layers_[static_cast<std::size_t>(layer_)], layer_, rows, english());
    legendChanged_ = false;
}

void CPageWatershed::setCellMode() {
    // Dynamic shading greys and locks the limits but leaves their texts in place, so they are
    // there again when it is switched off.
    const bool dynamic = layers_[static_cast<std::size_t>(layer_)].dynamic;
    const QSignalBlocker quiet(grid_);  // a colour is no edit of the user's
    for (int r = 1; r <= LegendLayerPrefs::kShownClasses; ++r)
        for (int c : {ShedMin, ShedMax}) {
            grid_->setItemReadOnly(r, c, dynamic);
            grid_->setItemBkColour(r, c, dynamic ? kDynamicColour : kCPageWatershedCellColour);
        }
}

void CPageWatershed::paintClasses() {
    const LegendLayerPrefs& l = layers_[static_cast<std::size_t>(layer_)];
    // Only shownClasses_ is passed, yet the loop below reads a colour for every grid row, so the
    // result must have at least kShownClasses entries.
    const auto colours = legendClassColours(colourOfRef(l.colour), shownClasses_);
    const QSignalBlocker quiet(grid_);
    for (int r = 1; r <= LegendLayerPrefs::kShownClasses; ++r)
        grid_->setItemBkColour(r, ShedColour, colours[static_cast<std::size_t>(r - 1)]);
    grid_->viewport()->update();
}

void CPageWatershed::OnSelchangeLayer() {
    // The list already shows the new layer while layer_ still names the old one. Going from item 0
    // to item 2 with edits puts the grid into layers_[0] and then shows layers_[2].
    if (gridEdited_) {
        SetModified();
        takeGrid();
    }
    // A list without a selection reports -1; taking 0 instead keeps layer_ a valid index.
    layer_ = std::max(0, layerList_->currentIndex());
    showLayer();
}

void CPageWatershed::OnDynamic() {
    LegendLayerPrefs& l = layers_[static_cast<std::size_t>(layer_)];
    // Flips the working copy without reading the box. The two agree because showLayer sets the box
    // from this same value.
    l.dynamic = !l.dynamic;
    setCellMode();
    legendChanged();
}

void CPageWatershed::OnBaseColour() {
    LegendLayerPrefs& l = layers_[static_cast<std::size_t>(layer_)];
    const QColor current = colourOfRef(l.colour);
    const std::optional<QColor> chosen = chooseColour(current, this);
    // A cancelled choice or the same colour again leaves the page unmarked.
    if (!chosen || *chosen == current) return;
    l.colour = refOfColour(*chosen);
    paintClasses();
    legendChanged();
}

void CPageWatershed::OnCellEdited(int row, int column) {
    if (row < 1 || row > LegendLayerPrefs::kShownClasses || (column != ShedMin && column != ShedMax)) return;
    // Both limits of the row are checked, whichever was edited, and an empty cell passes. The
    // flags below are set only when both are acceptable.
    for (auto [c, what] : {std::pair{ShedMin, "minimum"}, std::pair{ShedMax, "maximum"}}) {
        const QString text = grid_->getItemText(row, c);
        if (!text.trimmed().isEmpty() && !leadingFloat(text)) {
            trov::showErrorBox("", QString("Not a valid number for %1 value at row %2").arg(what).arg(row).toStdString());
            return;
        }
    }
    // gridEdited_ makes OnSelchangeLayer take the grid, and pending_ makes OnOK store the result.
    gridEdited_ = pending_ = true;
    SetModified();
}

void CPageWatershed::OnAskKeepLength() {
    const bool ask = askKeepLength_->isChecked();
    keepSize_->setEnabled(!ask);
    matchLength_->setEnabled(!ask);
    // When the radio buttons open again they return to the configured answer, so a choice made
    // earlier but not stored is dropped.
    if (!ask) {
        bool keep = false;
        gConfiguration->getOptionFlag(kKeepLengthCode, keep);
        (keep ? keepSize_ : matchLength_)->setChecked(true);
    }
    legendChanged();
}

bool CPageWatershed::OnOK() {
    // A change that a layer's showing or taking cleared from the legend flag still counts.
    if (!legendChanged_ && !gridEdited_ && !pending_) return true;
    Configuration& c = *gConfiguration;
    c.markProfileChanged();
    // Selecting the current layer again moves an edited grid into layers_, so it has to come
    // before the loop that stores them.
    OnSelchangeLayer();
    // All layers are stored, since edits to one shown earlier wait in layers_ too.
    for (int l = 0; l < Configuration::kLegendLayerCount; ++l) layers_[static_cast<std::size_t>(l)].store(c, l);
    c.setOptionFlag(kAskKeepLengthCode, askKeepLength_->isChecked());
    c.setOptionFlag(kKeepLengthCode, keepSize_->isChecked());
    c.setOptionFlag(kNormalizedScaleCode, normalizedScale_->isChecked());
    pending_ = false;
    // The pens come after the stored settings and before the refresh, so that the open maps are
    // redrawn with the new ones.
    createMapPens();
    refreshOpenWatersheds();
    // Called last, when the new legend is already in the configuration. Calling an empty
    // std::function would throw, hence the test.
    if (legendStoredHandler()) legendStoredHandler()();
    return true;
}
