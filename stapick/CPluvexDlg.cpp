/*
 * Shows the stations gathered around a picked point and writes the result file when the user
 * presses OK. The constructor builds the controls and ends in OnInitDialog, which fills the
 * candidates, lists them and marks their stations on the map. Those marks are flags on station
 * objects shared with the document, so the destructor has to take them back. Picking a row moves
 * the selected flag to its station, and accept turns the radio choice and the candidates into the
 * file's text.
 */
#include "stapick/CPluvexDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/core/Files.h"
#include "platform/core/Reporter.h"
#include "stapick/CStapickView.h"

// The station list is kept by reference and must outlive the dialog. The view may be null: each
// use outside the base class checks it.
CPluvexDlg::CPluvexDlg(float latitude, float longitude, const std::string& stateCode,
                       const std::vector<CClimateStation*>& stations, bool interpolationAllowed, CStapickView* view)
    : QDialog(view), latitude_(latitude), longitude_(longitude), stateCode_(stateCode), stations_(stations),
      interpolationAllowed_(interpolationAllowed), view_(view) {
    setWindowTitle(QStringLiteral("Climate Station"));
    auto* layout = new QVBoxLayout(this);
    auto* choice = new QGroupBox(QStringLiteral("Output Choice"), this);
    auto* choiceLayout = new QVBoxLayout(choice);
    nearest_ = new QRadioButton(QStringLiteral("Use Nearest Station"), choice);
    nearest_->setObjectName(QStringLiteral("control1006"));
    interpolate_ = new QRadioButton(QStringLiteral("Interpolate data from surrounding stations"), choice);
    interpolate_->setObjectName(QStringLiteral("control1007"));
    auto* group = new QButtonGroup(this);
    group->addButton(nearest_, stapick::kNearestStation);
    group->addButton(interpolate_, stapick::kInterpolate);
    choiceLayout->addWidget(nearest_);
    choiceLayout->addWidget(interpolate_);
    layout->addWidget(choice);
    auto* note = new QLabel(
        QStringLiteral("Note: The first number in parentheses is mileage and the second number is weight."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    latitudeEdit_ = new QLineEdit(this);
    latitudeEdit_->setObjectName(QStringLiteral("control1002"));
    longitudeEdit_ = new QLineEdit(this);
    longitudeEdit_->setObjectName(QStringLiteral("control1003"));
    // The two fields only display the position; accept works from the stored numbers, not from
    // this text.
    for (QLineEdit* e : {latitudeEdit_, longitudeEdit_}) e->setEnabled(false);
    form->addRow(QStringLiteral("Latitude:"), latitudeEdit_);
    form->addRow(QStringLiteral("Longitute:"), longitudeEdit_);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Climate Stations around this point:"), this));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("control1005"));
    list_->setMinimumSize(420, 160);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPluvexDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPluvexDlg::reject);
    layout->addWidget(buttons);
    connect(list_, &QListWidget::itemSelectionChanged, this, &CPluvexDlg::OnSelchangeStationList);
    // Comes last because it writes to the edits, the list and the OK button, which must exist by
    // then.
    OnInitDialog();
}

// Runs after OK and Cancel alike. The flags must be cleared while candidates_ still holds the
// station pointers, and the redraw then removes the marks from the map.
CPluvexDlg::~CPluvexDlg() {
    for (CSelCliStation& c : candidates_) {
        c.station->candidate = false;
        c.station->selected = false;
    }
    if (view_) view_->redrawMap();
}

void CPluvexDlg::OnInitDialog() {
    latitudeEdit_->setText(QString::number(static_cast<double>(latitude_), 'g', 6));
    longitudeEdit_->setText(QString::number(static_cast<double>(longitude_), 'g', 6));
    nearest_->setChecked(true);
    candidates_ = stapick::gatherCandidates(stations_, latitude_, longitude_);
    // The weights are filled in before the loop below turns each candidate into its list line.
    stapick::weighCandidates(candidates_, latitude_, longitude_);
    // Without a candidate there is nothing to write, so only Cancel remains usable.
    ok_->setEnabled(!candidates_.empty());
    for (CSelCliStation& c : candidates_) {
        c.station->candidate = true;
        list_->addItem(QString::fromStdString(stapick::listLine(c)));
    }
    if (view_) view_->redrawMap();
    move(10, 10);
    interpolate_->setEnabled(interpolationAllowed_);
}

void CPluvexDlg::OnSelchangeStationList() {
    const QListWidgetItem* item = list_->currentItem();
    if (!item || !item->isSelected()) return;
    const std::string line = item->text().toStdString();
    const size_t bracket = line.find('(');
    // Recovers the station text by cutting the line one character before the first bracket, which
    // drops the space too: in "ALBANY NY (3" the bracket is at 10, so nine characters, "ALBANY
    // NY", remain. A line with no bracket, or starting with one, is taken whole.
    const std::string text = bracket == std::string::npos || bracket == 0 ? line : line.substr(0, bracket - 1);
    CSelCliStation* chosen = nullptr;
    for (CSelCliStation& c : candidates_) {
        c.station->selected = false;
        if (c.text == text) chosen = &c;
    }
    // Set only after the loop has cleared the flag on every candidate; setting it inside would let
    // a later pass undo it.
    if (chosen) chosen->station->selected = true;
    if (view_) view_->redrawMap();
}

void CPluvexDlg::accept() {
    const int choice = interpolate_->isChecked() ? stapick::kInterpolate : stapick::kNearestStation;
    const float latitude = stapick::shownValue(latitude_), longitude = stapick::shownValue(longitude_);
    const std::string path = outFile_.empty() ? std::string("TrovClimate.txt") : outFile_;
    // Through a temporary: a kill or a full disk leaves the old result whole.
    trov::SafeFileWriter out(path);
    // Remembered before the commit so that the box can tell a file that never opened from one that
    // could not be saved.
    const bool opened = out.isOpen();
    if (opened) out.write(stapick::resultFileText(latitude, longitude, stateCode_, choice, candidates_));
    if (!out.commit()) {
        // The dialog stays open, so the user may try again or cancel.
        trov::showErrorBox("Error", std::string(opened ? "Can't save file trovclimate.txt\n"
                                                        : "Can't open file trovclimate.txt\n") +
                                        out.failure());
        return;
    }
    QDialog::accept();
}
