/*
 * Builds the importer dialog and runs its load cycle. The constructor only creates the controls;
 * OnInitDialog fills in defaults, lets the header lines of the two input files adjust the
 * settings, and does the first load. Each load takes the settings from the controls, reads the
 * daily file, then the event file, and refills the day list from days_. Because the controls are
 * the source at each load, a setting changed in code must be shown in them first or the next load
 * loses it. A daily file that cannot be read is remembered in cannotLoad_, which decides what
 * doModal gives back.
 */
#include "desktop/climate/breakpoint/CBreakPointViewDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/plotting/GraphWindow.h"
#include "engine/inputs/InputText.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace {

// Column boxes offer 1 to 25, so a file column beyond the 25th cannot be chosen.
constexpr int kColumns = 25;
// Limit handed to the reader for a header line; it is opened in Cut mode for lines that are
// longer.
constexpr std::size_t kHeaderLineLimit = 1999;

QString name(const std::string& path) { return QString::fromStdString(std::filesystem::path(path).filename().string()); }

}  // namespace

// No file is opened here. The paths are only stored, and reading starts with OnInitDialog.
CBreakPointViewDlg::CBreakPointViewDlg(std::string eventPath, std::string dailyPath, std::string stationParPath,
                                       std::string outputPath, QWidget* parent)
    : ValueDialog(QStringLiteral("Breakpoint Climate Importer"), parent),
      eventPath_(std::move(eventPath)),
      dailyPath_(std::move(dailyPath)),
      stationParPath_(std::move(stationParPath)),
      outputPath_(std::move(outputPath)) {
    setObjectName(res::dialogName(kResource));
    // buildControls adds its own row with Create and Cancel, so the base dialog's buttons are
    // hidden.
    buttons()->hide();
    buildControls();
}

// Defined here because charts_ holds unique_ptrs to GraphWindow, which the header only
// forward-declares; deleting them needs the full type from GraphWindow.h.
CBreakPointViewDlg::~CBreakPointViewDlg() = default;

// The Qt parent owns the box, and combos_ keeps a plain pointer for lookup by id. Each id must be
// used once, since a second box under the same id would replace the first in the map.
QComboBox* CBreakPointViewDlg::addCombo(int id, const std::vector<const char*>& items) {
    auto* c = new QComboBox(this);
    c->setObjectName(res::controlName(id));
    for (const char* item : items) c->addItem(QString::fromUtf8(item));
    combos_[id] = c;
    return c;
}

// Labels count from 1 but indexes from 0: the entry "7" has index 6.
QComboBox* CBreakPointViewDlg::addColumnCombo(int id) {
    auto* c = addCombo(id, {});
    for (int k = 1; k <= kColumns; ++k) c->addItem(QString::number(k));
    return c;
}

QCheckBox* CBreakPointViewDlg::addCheck(int id, const char* text) {
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(res::controlName(id));
    checks_[id] = c;
    return c;
}

// Gives null for an id that was never added. Callers here use the result unchecked, so the box
// must have been built before.
QComboBox* CBreakPointViewDlg::combo(int id) const {
    const auto it = combos_.find(id);
    return it == combos_.end() ? nullptr : it->second;
}

QCheckBox* CBreakPointViewDlg::check(int id) const {
    const auto it = checks_.find(id);
    return it == checks_.end() ? nullptr : it->second;
}

// Slot 0 is the event file's label (EventSource, 1555) and slot 1 the daily file's (DailySource,
// 1556); other ids give null.
QLabel* CBreakPointViewDlg::sourceLabel(int id) const { return id == 1555 ? sources_[0] : id == 1556 ? sources_[1] : nullptr; }

namespace {

// A row of delimiter boxes.
QHBoxLayout* delimiterRow(CBreakPointViewDlg* dlg, const std::array<QCheckBox*, 5>& boxes) {
    // Created without a parent; the caller's addLayout gives the row its owner and moves the boxes
    // into the group box.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Delimiters:"), dlg));
    for (QCheckBox* b : boxes) row->addWidget(b);
    row->addStretch();
    return row;
}

// Uses two grid cells, the label at column and the control at column + 1, so pairs placed at
// columns 0 and 2 sit side by side without overlap.
void addLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* control, QWidget* parent) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), parent), row, column);
    grid->addWidget(control, row, column + 1);
}

}  // namespace

// Creates the controls first and connects the include switches last, because check(id) gives null
// until addCheck has run for that id.
void CBreakPointViewDlg::buildControls() {
    auto* top = new QHBoxLayout;
    // Daily climate file.
    auto* daily = new QGroupBox(QStringLiteral("Daily Climate"), this);
    auto* dv = new QVBoxLayout(daily);
    sources_[1] = new QLabel(daily);
    sources_[1]->setObjectName(res::controlName(DailySource));
    dv->addWidget(sources_[1]);
    dv->addLayout(delimiterRow(this, {addCheck(DailySpaces, "spaces or tabs"), addCheck(DailyBars, "|"), addCheck(DailyCommas, ","),
                                      addCheck(DailySlashes, "/"), addCheck(DailySemicolons, ";")}));
    auto* dg = new QGridLayout;
    addLabelled(dg, 0, 0, "Max Temp in", addCombo(TemperatureUnitBox, {"C", "F", "0.1 C"}), daily);
    addLabelled(dg, 1, 0, "Max Temp column", addColumnCombo(MaxTempColumn), daily);
    addLabelled(dg, 1, 2, "Min Temp column", addColumnCombo(MinTempColumn), daily);
    addLabelled(dg, 2, 0, "Year column", addColumnCombo(DailyYearColumn), daily);
    addLabelled(dg, 2, 2, "Month column", addColumnCombo(DailyMonthColumn), daily);
    addLabelled(dg, 3, 0, "Day column", addColumnCombo(DailyDayColumn), daily);
    dg->addWidget(addCheck(SolarSwitch, "Includes Solar Radiation"), 4, 0);
    dg->addWidget(addColumnCombo(SolarColumn), 4, 1);
    dg->addWidget(addCheck(WindVelocitySwitch, "Includes Wind Velocity"), 5, 0);
    dg->addWidget(addColumnCombo(WindVelocityColumn), 5, 1);
    dg->addWidget(addCombo(WindUnitBox, {"meters/sec", "miles/hr", "km/hr"}), 5, 2, 1, 2);
    dg->addWidget(addCheck(WindDirectionSwitch, "Includes Wind Dir"), 6, 0);
    dg->addWidget(addColumnCombo(WindDirectionColumn), 6, 1);
    dg->addWidget(addCheck(DewPointSwitch, "Includes Dew Point"), 7, 0);
    dg->addWidget(addColumnCombo(DewPointColumn), 7, 1);
    dv->addLayout(dg);
    top->addWidget(daily);

    // Event file and storm settings.
    auto* right = new QVBoxLayout;
    auto* events = new QGroupBox(QStringLiteral("Breakpoint Precipitation"), this);
    auto* ev = new QVBoxLayout(events);
    sources_[0] = new QLabel(events);
    sources_[0]->setObjectName(res::controlName(EventSource));
    ev->addWidget(sources_[0]);
    ev->addLayout(delimiterRow(this, {addCheck(EventSpaces, "spaces or tabs"), addCheck(EventBars, "|"), addCheck(EventCommas, ","),
                                      addCheck(EventSlashes, "/"), addCheck(EventSemicolons, ";")}));
    auto* eg = new QGridLayout;
    addLabelled(eg, 0, 0, "Precipitation in",
                addCombo(PrecipUnitBox, {"mm", "inches", "hundreths inch", "0.1 mm", "tenths inch"}), events);
    addLabelled(eg, 1, 0, "Amount column", addColumnCombo(AmountColumn), events);
    addLabelled(eg, 1, 2, "Time (start) column", addColumnCombo(TimeColumn), events);
    addLabelled(eg, 2, 0, "End column", addColumnCombo(EndColumn), events);
    addLabelled(eg, 2, 2, "Year column", addColumnCombo(EventYearColumn), events);
    addLabelled(eg, 3, 0, "Month column", addColumnCombo(EventMonthColumn), events);
    addLabelled(eg, 3, 2, "Day column", addColumnCombo(EventDayColumn), events);
    ev->addLayout(eg);
    right->addWidget(events);

    auto* storms = new QGroupBox(QStringLiteral("Storms"), this);
    auto* sg = new QGridLayout(storms);
    addLabelled(sg, 0, 0, "Minimum Time between storms",
                addCombo(StormGap, {"15 minutes", "1 hour", "2 hours", "3 hours", "4 hours", "6 hours", "8 hours",
                                "12 hours", "Infinite"}),
                storms);
    sg->addWidget(addCheck(OneRatePerStorm, "Use one rate per storm"), 0, 2, 1, 2);
    minimumAmount_ = new QLineEdit(storms);
    minimumAmount_->setObjectName(res::controlName(MinimumAmount));
    addLabelled(sg, 1, 0, "Minimum Amount(mm)", minimumAmount_, storms);
    addLabelled(sg, 1, 2, "Default Time to Trigger",
                addCombo(TriggerTime, {"15 minutes", "30 minutes", "1 hour", "2 hours", "3 hours"}), storms);
    addLabelled(sg, 2, 0, "Sample Interval",
                addCombo(SampleInterval, {"1 minute", "5 minutes", "10 minutes", "15 minutes", "1 hour"}), storms);
    right->addWidget(storms);
    top->addLayout(right);
    content()->addLayout(top);

    dayList_ = new QTreeWidget(this);
    dayList_->setObjectName(res::controlName(DayList));
    dayList_->setRootIsDecorated(false);
    dayList_->setColumnCount(8);
    dayList_->setMinimumHeight(180);
    content()->addWidget(dayList_);

    auto* bottom = new QHBoxLayout;
    // The order of these entries matters: OnDisplayGraph casts the current index straight to
    // view::Chart.
    bottom->addWidget(addCombo(ChartChoice, {"Daily Precip Amounts", "Temperatures", "Maximum Intensities", "Solar Radiation",
                                      "Dew Point", "Wind Velocity"}));
    auto button = [this, bottom](int id, const char* text, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(res::controlName(id));
        // Push buttons in a QDialog are auto-default, so Enter in the minimum amount field could
        // otherwise press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bottom->addWidget(b);
        return b;
    };
    button(DisplayButton, "Display", &CBreakPointViewDlg::OnDisplayGraph);
    bottom->addStretch();
    button(RefreshButton, "Refresh", &CBreakPointViewDlg::reload);
    button(CreateButton, "Create TROV Climate File", &CBreakPointViewDlg::OnCreateClimateFile);
    button(CancelButton, "Cancel", &QDialog::reject);
    button(HelpButton, "Help", &CBreakPointViewDlg::OnHelp);
    content()->addLayout(bottom);

    // clicked is sent for the user's action and not for setChecked, so ticking a box from code
    // does not run these handlers.
    connect(check(SolarSwitch), &QCheckBox::clicked, this, &CBreakPointViewDlg::OnIncludeSolar);
    connect(check(WindVelocitySwitch), &QCheckBox::clicked, this, &CBreakPointViewDlg::OnIncludeWindVelocity);
    connect(check(WindDirectionSwitch), &QCheckBox::clicked, this, &CBreakPointViewDlg::OnIncludeWindDirection);
    connect(check(DewPointSwitch), &QCheckBox::clicked, this, &CBreakPointViewDlg::OnIncludeDewPoint);
    resize(900, 640);
}

// Does its work once; later calls only repeat whether loading succeeded. A caller may therefore
// open the contents first and still call doModal afterwards.
bool CBreakPointViewDlg::OnInitDialog() {
    if (initialised_) return !cannotLoad_;
    initialised_ = true;
    const QStringList titles{"Date M-D-Y",  "Max Temp (C)", "Min Temp (C)", "Precip (mm)",
                             "Solar Rad",   "Dew (C)",      "Wind Dir",     "Wind Vel(m/s)"};
    // Provisional headings: fillDayList replaces them after a successful load, so they remain only
    // if the daily file fails. Each column gets 860 / 8 = 107 pixels by integer division.
    dayList_->setHeaderLabels(titles);
    for (int c = 0; c < titles.size(); ++c) dayList_->setColumnWidth(c, 860 / 8);
    minimumAmount_->setText(QStringLiteral("2.54"));
    // Indexes into the lists from buildControls: 3 is "3 hours" here, then 1 is "30 minutes" for
    // the trigger time and 3 is "15 minutes" for the sample interval. Reordering those lists would
    // change the defaults.
    combo(StormGap)->setCurrentIndex(3);
    combo(TriggerTime)->setCurrentIndex(1);
    combo(SampleInterval)->setCurrentIndex(3);
    combo(ChartChoice)->setCurrentIndex(0);
    // Must come before readHeaders, which starts by reading the controls back; otherwise the first
    // entry of each box would replace the defaults held in settings_.
    showSettings();
    sources_[0]->setText(QStringLiteral("Breakpoint Precip From: ") + name(eventPath_));
    sources_[1]->setText(QStringLiteral("Daily Climate From: ") + name(dailyPath_));
    // Headers come before the load so that the first reload already uses the columns they name.
    readHeaders();
    reload();
    return !cannotLoad_;
}

// A failure during opening returns before exec, so the dialog is never run. The flag is tested
// again after exec because a load can also fail while the dialog is open, and it then outranks
// exec's result.
int CBreakPointViewDlg::doModal() {
    if (!OnInitDialog()) return kCannotLoad;
    const int result = exec();
    return cannotLoad_ ? kCannotLoad : result;
}

// Looks at the first line of each file and changes settings only where a known header is
// recognised; otherwise the values from the controls stand.
void CBreakPointViewDlg::readHeaders() {
    using namespace observed_break;
    // A file that does not open, or has no line, gives an empty string; nothing is reported at
    // this point.
    auto firstLine = [](const std::string& path) {
        input_text::BoundedLineReader in(path, kHeaderLineLimit, input_text::BoundedLineReader::LongLines::Cut);
        std::string line;
        if (in.isOpen()) in.next(line);
        return line;
    };
    readSettings();
    const std::string daily = firstLine(dailyPath_);
    // The test uses an upper-cased copy, so the case of the keywords does not matter, while the
    // reader gets the line as written.
    if (isDailyHeader(upperCased(daily))) readDailyHeader(daily, settings_);
    const std::string event = firstLine(eventPath_);
    HeaderControls controls;
    // At most one form is applied: the value header is tried first, the interval header only if
    // that fails. With neither, controls keeps its initial state.
    if (isValueHeader(upperCased(event)))
        readValueHeader(event, settings_, controls);
    else if (isIntervalHeader(upperCased(event)))
        readIntervalHeader(event, settings_, controls);
    // Puts the header's settings into the controls; without this the readSettings in reload would
    // overwrite them with the old choices.
    showSettings();
    applyHeaderControls(controls);
}

// Starts from an empty table, so repeated refreshes do not add up. If the daily file fails, the
// event file is not read and the list is not refilled.
void CBreakPointViewDlg::reload() {
    readSettings();
    days_.clear();
    if (!loadDailyFile()) return;
    loadEventFile();
    fillDayList();
}

// done ends a running exec with kCannotLoad. While the dialog is not yet visible there is nothing
// to end, and the flag alone makes OnInitDialog return false.
void CBreakPointViewDlg::endWithCannotLoad() {
    cannotLoad_ = true;
    trov::showErrorBox(dailyPath_, "Can't load daily climate file");
    if (isVisible()) done(kCannotLoad);
}

void CBreakPointViewDlg::OnHelp() { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); }
