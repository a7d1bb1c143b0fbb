/*
 * Edits a rangeland grazing record through two groups of controls: a row of pasture number boxes
 * and the period grid. The supplemental feeding state links them, since it decides whether the
 * feed box is enabled and whether grid columns 3 and 4 are shown, checked and stored. The base
 * class drives showing, checking and storing; the cell rules live in GrazeSheets. Both groups
 * store a value only where its text differs from what the record shows, so untouched values keep
 * their full precision.
 */
#include "desktop/management/grazing/CGrazeRangeDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/management/grazing/GrazeSheets.h"
#include "desktop/management/records/NumberBoxes.h"
#include "desktop/management/records/RecordGrid.h"
#include "engine/config/records/GrazeDB.h"
#include "engine/config/text/Units.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/GridCtrl.h"

namespace {

struct BoxSpec {
    int control;
    const char* label;
    // Upper limit of the number as typed, before any conversion: the feed limit of 1000 means kg
    // in metric and lb in English units.
    double high;
};
// Area and feed labels follow the units; the others are fixed.
constexpr std::array<BoxSpec, CGrazeRangeDlg::kBoxCount> kBoxes{{{1104, "Pasture Area (Ha)", 1000000},
                                                                 {1107, "Fraction of Forage Avail. (0-1)", 1},
                                                                 {1105, "Maximum Digest of Forage (0-1)", 1},
                                                                 {1106, "Minimum Digest of Forage (0-1)", 1},
                                                                 {1108, "Average Amt of Supplemental Feed/Day (kg/day)",
                                                                  1000}}};
constexpr int kFeedWidth = 75;

}  // namespace

CGrazeRangeDlg::CGrazeRangeDlg(std::string recordName, std::vector<std::string> names, bool metric, QWidget* parent)
    : GrazeRecordDialog(std::move(recordName), std::move(names), metric, kResource, "Rangeland Grazing",
                        0x20000 + kResource, parent),
      feedingBox_(new QCheckBox("Allow Supplemental Feeding", this)) {
    auto* pasture = new QGridLayout;
    std::array<QLabel*, kBoxCount> labels{};
    for (int b = 0; b < kBoxCount; ++b) {
        const BoxSpec& spec = kBoxes[static_cast<std::size_t>(b)];
        labels[static_cast<std::size_t>(b)] = new QLabel(spec.label, this);
        boxes_[static_cast<std::size_t>(b)] = new QLineEdit(this);
        boxes_[static_cast<std::size_t>(b)]->setObjectName(res::controlName(spec.control));
        boxes_[static_cast<std::size_t>(b)]->setMaximumWidth(110);
        pasture->addWidget(labels[static_cast<std::size_t>(b)], b, 0);
        pasture->addWidget(boxes_[static_cast<std::size_t>(b)], b, 1);
        // Every text change of a pasture box is a change, typed or not; showing a record clears it.
        connect(boxes_[static_cast<std::size_t>(b)], &QLineEdit::textChanged, this, [this] {
            if (!showing_) changed_ = true;
        });
    }
    pasture->setColumnStretch(2, 1);
    // These two labels are kept because setUnitTexts rewrites them; the other labels stay as
    // built.
    areaLabel_ = labels[Area];
    feedLabel_ = labels[Feed];
    areaLabel_->setObjectName(res::controlName(AreaLabel));
    feedLabel_->setObjectName(res::controlName(FeedLabel));
    feedingBox_->setObjectName(res::controlName(FeedingBox));
    pasture->addWidget(feedingBox_, kBoxCount, 0, 1, 2);
    body()->addLayout(pasture);
    // Uses clicked rather than toggled, because setFeeding calls setChecked and must not come back
    // into this handler.
    connect(feedingBox_, &QCheckBox::clicked, this, &CGrazeRangeDlg::OnAllowFeeding);

    record_grid::setUp(*grid_, graze_sheet::kRows, graze_sheet::kColumns);
    setUnitTexts();
    feedingBox_->setChecked(true);
    resize(640, 720);
    // Must stay last: it shows the record through showValues, which uses the boxes, the labels and
    // the grid set up above.
    startEditing();
}

void CGrazeRangeDlg::setUnitTexts() {
    record_grid::setHeaders(*grid_, graze_sheet::rangelandHeaders(metric_));
    areaLabel_->setText(metric_ ? "Pasture Area (Ha)" : "Pasture Area (Acres)");
    feedLabel_->setText(metric_ ? "Average Amt of Supplemental Feed/Day (kg/day)"
                                : "Average Amt of Supplemental Feed/Day (lb/day)");
}

// The one place that changes feeding_, so the flag, the check box, the two feed date columns and
// the feed box stay in step.
void CGrazeRangeDlg::setFeeding(bool on) {
    feeding_ = on;
    feedingBox_->setChecked(on);
    for (int c : {3, 4}) {
        grid_->setColumnHidden(c, !on);
        // The width is given again each time the columns come back into view.
        if (on) grid_->setColumnWidth(c, kFeedWidth);
    }
    boxes_[Feed]->setEnabled(on);
}

void CGrazeRangeDlg::showPasture() {
    // Without a record the boxes show the values of a default Pasture.
    const GrazeRecord::Pasture p = record_ ? record_->pasture() : GrazeRecord::Pasture{};
    boxes_[Area]->setText(numberBoxText(graze_sheet::pastureForDisplay(p.area, metric_)));
    boxes_[Forage]->setText(numberBoxText(p.forageAvailable));
    boxes_[MaxDigest]->setText(numberBoxText(p.maxDigestibility));
    boxes_[MinDigest]->setText(numberBoxText(p.minDigestibility));
    boxes_[Feed]->setText(numberBoxText(kgForDisplay(p.supplementalFeed, metric_)));
}

void CGrazeRangeDlg::showValues() {
    // While this is true the textChanged handlers leave changed_ alone; the old value returns on
    // every way out of the method.
    const QScopedValueRollback guard(showing_, true);
    const float feed = record_ ? kgForDisplay(record_->pasture().supplementalFeed, metric_) : 0.0f;
    // The record has no feeding flag read here; the state is derived from the amount. A stored
    // feed of 0, or no record, hides the feed columns, and any other amount shows them.
    setFeeding(feed != 0);
    record_grid::write(*grid_, record_ ? graze_sheet::rangelandRows(*record_, metric_) : CellRows{});
    showPasture();
}

void CGrazeRangeDlg::OnAllowFeeding() {
    // Flips the kept state instead of reading the check box; setFeeding then sets the box to
    // match.
    setFeeding(!feeding_);
    if (!feeding_) boxes_[Feed]->setText("0");
}

std::optional<std::array<float, CGrazeRangeDlg::kBoxCount>> CGrazeRangeDlg::readBoxes() const {
    std::array<float, kBoxCount> typed{};
    for (int b = 0; b < kBoxCount; ++b) {
        const BoxSpec& spec = kBoxes[static_cast<std::size_t>(b)];
        // Area and Feed take their name from the label on screen, so a message built from it
        // carries the current unit. The fixed boxes use the text of their spec.
        QLabel* label = b == Area ? areaLabel_ : b == Feed ? feedLabel_ : nullptr;
        const auto v = readNumberBox(boxes_[static_cast<std::size_t>(b)], label ? label->text() : spec.label, 0.0,
                                     spec.high);
        if (!v) return std::nullopt;
        typed[static_cast<std::size_t>(b)] = *v;
    }
    return typed;
}

bool CGrazeRangeDlg::checkValues() {
    if (!readBoxes()) return false;
    const CellRows rows = record_grid::read(*grid_);
    // Comes before the cell check, which looks at no more rows than rangelandPeriodCount counts as
    // complete. With feeding on, a row 2 holding nothing but a start date stops here with "Missing
    // data on row 2".
    if (const auto row = graze_sheet::incompleteRangelandRow(rows, feeding_)) {
        trov::showErrorBox("Missing data", trov::strprintf("Missing data on row %d", *row));
        return false;
    }
    const auto refusal = graze_sheet::rangelandRefusal(*record_, rows, metric_, feeding_);
    if (refusal) trov::showErrorBox(windowTitle().toStdString(), *refusal);
    return !refusal;
}

bool CGrazeRangeDlg::storeValues() {
    // Read again because the numbers themselves are needed here; checkValues keeps none of them.
    const auto typed = readBoxes();
    if (!typed) return false;
    graze_sheet::storeRangelandRows(*record_, record_grid::read(*grid_), metric_, feeding_);
    GrazeRecord::Pasture& p = record_->pasture();
    // A box left as the record shows it keeps the stored value.
    auto take = [&](Box b, float& value, float shownValue, auto toStored) {
        // Compares texts in the units now shown, not numbers: a stored value that the box shows
        // rounded would otherwise be replaced by its rounded form on each save.
        if (boxes_[b]->text() != numberBoxText(shownValue)) value = toStored((*typed)[b]);
    };
    const auto same = [](float v) { return v; };
    if (feeding_) {
        take(Feed, p.supplementalFeed, kgForDisplay(p.supplementalFeed, metric_),
             [this](float v) { return lbInputToKg(v, metric_); });
    } else {
        // Written directly, whatever the box held. The zero also makes showValues open this record
        // with feeding off next time.
        p.supplementalFeed = 0;
        boxes_[Feed]->setText("0");
    }
    take(MinDigest, p.minDigestibility, p.minDigestibility, same);
    take(MaxDigest, p.maxDigestibility, p.maxDigestibility, same);
    take(Forage, p.forageAvailable, p.forageAvailable, same);
    // Typing 2.5 with metric units on stores 25000 square metres.
    take(Area, p.area, graze_sheet::pastureForDisplay(p.area, metric_),
         [this](float v) { return graze_sheet::pastureInputToM2(v, metric_); });
    return true;
}

void CGrazeRangeDlg::switchUnits() {
    setUnitTexts();
    if (!record_) return;
    {
        // Covers the grid alone. The box texts below are set with showing_ false, so a unit switch
        // that alters one of them counts as a change.
        const QSignalBlocker quiet(grid_);
        for (int p = 0; p < record_->getPeriodCount(); ++p)
            grid_->setItemText(p + 1, 6, QString::fromStdString(graze_sheet::bodyWeightText(*record_, p, metric_)));
    }
    const GrazeRecord::Pasture& p = record_->pasture();
    // Feed and area are the two pasture values with a unit; the other three are fractions and stay
    // as they are.
    boxes_[Feed]->setText(numberBoxText(kgForDisplay(p.supplementalFeed, metric_)));
    boxes_[Area]->setText(numberBoxText(graze_sheet::pastureForDisplay(p.area, metric_)));
}
