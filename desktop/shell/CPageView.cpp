/*
 * Moves the view switches and the two gradient limits between gConfiguration and the controls.
 * OnInitDialog converts the limits to the configured units, onUnits converts the texts in place
 * when the units box is clicked, and OnOK brings them back to stored units through readLimit. A
 * limit's label, edit and unit are switched together by enableLimitRow, depending on both the
 * gradient box and the limit's own box. CPageWatershed reads the units box through
 * showsEnglishUnits before anything is stored.
 */
#include "desktop/shell/CPageView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/common/NumberBox.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/PreferencesText.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/Units.h"

namespace {

constexpr int kRateQuantity = 1;  // kg/m2 and ton/A

// Arguments 1 and 0 convert from English to metric; OnInitDialog and onUnits exchange them for the
// opposite direction.
float toStoredUnits(float shown, bool english) {
    return english ? convertUnits(shown, 1, kRateQuantity, 0) : shown;
}

// A limit in kg/m2. A box switched off is not the user's to fill: it is not
// refused, and a text in it that does not read keeps the stored limit.
std::optional<float> readLimit(QLineEdit* edit, const QString& field, float stored, bool english) {
    if (!edit->isEnabled()) {
        const auto shown = floatOfBoxText(edit->text());
        // The stored limit is in kg/m2 already, so only a text from the box is converted.
        return shown ? toStoredUnits(*shown, english) : stored;
    }
    const auto shown = readFloatBox(edit, field);
    // The box was refused; OnOK then returns false before it has set anything.
    if (!shown) return std::nullopt;
    return toStoredUnits(*shown, english);
}

}  // namespace

CPageView::CPageView()
    : PreferencesPage(res::PreferencesViewPage, "View", res::dialogHelpTopic(res::PreferencesProfilesPage)) {
    auto* layout = new QVBoxLayout(this);
    threeD_ = addCheck(ThreeD, "Display slope as 3D image");
    erosion_ = addCheck(Erosion, "Show Erosion Gradient on slope");
    layout->addWidget(threeD_);
    layout->addWidget(erosion_);

    auto* limits = new QGridLayout;
    limits->setContentsMargins(20, 0, 0, 0);
    limitRed_ = addCheck(LimitRed, "Set limit for average detachment");
    limits->addWidget(limitRed_, 0, 0, 1, 3);
    addLimitRow(limits, 1, RedLabel, "Limit for average detachment", ValueRed, RedUnits);
    limitGreen_ = addCheck(LimitGreen, "Set limit for average deposition");
    limits->addWidget(limitGreen_, 2, 0, 1, 3);
    addLimitRow(limits, 3, GreenLabel, "Limit for average deposition", ValueGreen, GreenUnits);
    // addLimitRow created the edits under these ids, so the lookups must come after both rows
    // exist.
    valueRed_ = findChild<QLineEdit*>(res::controlName(ValueRed));
    valueGreen_ = findChild<QLineEdit*>(res::controlName(ValueGreen));
    layout->addLayout(limits);

    aeolaView_ = addCheck(AeolaView, "Display input areas on main window (AEOLA view)");
    trovDos_ = addCheck(TrovDos, "Display TROV DOS window when running");
    pluvexDos_ = addCheck(PluvexDos, "Display Pluvex DOS window when running");
    english_ = addCheck(EnglishUnits, "Use English Units");
    grid_ = addCheck(Grid, "Display Output Grid");
    for (QCheckBox* box : {aeolaView_, trovDos_, pluvexDos_, english_, grid_}) layout->addWidget(box);
    layout->addStretch();

    // addCheck has already tied these boxes to markChanged; the slots here add only the effect on
    // other controls. setChecked does not emit clicked, which is why OnInitDialog calls
    // setUnitLabels and enableLimits itself.
    connect(erosion_, &QCheckBox::clicked, this, &CPageView::onErosion);
    connect(english_, &QCheckBox::clicked, this, &CPageView::onUnits);
    connect(limitRed_, &QCheckBox::clicked, this, [this](bool on) { enableLimitRow(RedLabel, ValueRed, RedUnits, on); });
    connect(limitGreen_, &QCheckBox::clicked, this,
            [this](bool on) { enableLimitRow(GreenLabel, ValueGreen, GreenUnits, on); });
}

QCheckBox* CPageView::addCheck(int control, const QString& text) {
    auto* box = named(new QCheckBox(text, this), control);
    connect(box, &QCheckBox::clicked, this, &CPageView::markChanged);
    return box;
}

void CPageView::addLimitRow(QGridLayout* grid, int row, int labelId, const QString& label, int editId, int unitsId) {
    auto* edit = named(new QLineEdit(this), editId);
    edit->setMaximumWidth(100);
    connect(edit, &QLineEdit::textEdited, this, &CPageView::markChanged);
    grid->addWidget(named(new QLabel(label, this), labelId), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(named(new QLabel("(kg/m2)", this), unitsId), row, 2);
    grid->setColumnStretch(3, 1);
    // Comes last because enableLimitRow uses the found widgets without a null test, so all three
    // must exist. The row starts disabled, and enableLimits leaves the row of an unchecked limit
    // as it is.
    enableLimitRow(labelId, editId, unitsId, false);
}

void CPageView::enableLimitRow(int labelId, int editId, int unitsId, bool on) {
    for (int id : {labelId, editId, unitsId}) findChild<QWidget*>(res::controlName(id))->setEnabled(on);
}

void CPageView::markChanged() {
    changed_ = true;
    SetModified();
}

bool CPageView::showsEnglishUnits() const { return english_->isChecked(); }

void CPageView::OnInitDialog() {
    const Configuration& c = *gConfiguration;
    threeD_->setChecked(c.is3D());
    erosion_->setChecked(c.getErosion());
    limitRed_->setChecked(c.getLimitRed());
    limitGreen_->setChecked(c.getLimitGreen());
    aeolaView_->setChecked(c.getAeolaView());
    trovDos_->setChecked(c.getTrovDos());
    pluvexDos_->setChecked(c.getPluvexDos());
    english_->setChecked(!c.isMetric());
    grid_->setChecked(c.getGrid());
    // The configuration holds both limits in kg/m2; only the local copies are converted for
    // display.
    float red = c.getValueRed(), green = c.getValueGreen();
    if (!c.isMetric()) {
        red = convertUnits(red, 0, kRateQuantity, 1);
        green = convertUnits(green, 0, kRateQuantity, 1);
    }
    valueRed_->setText(formatFixed(red, 4));
    valueGreen_->setText(formatFixed(green, 4));
    setUnitLabels();
    // Has to follow the setChecked calls above, since it reads the boxes to decide what is
    // enabled.
    enableLimits();
}

void CPageView::enableLimits() {
    const bool on = erosion_->isChecked();
    // Switching the gradient off greys both limit boxes but keeps their ticks, so switching it on
    // again opens the same rows as before.
    limitRed_->setEnabled(on);
    limitGreen_->setEnabled(on);
    // A limit's own controls follow the gradient only while its box is checked.
    if (limitGreen_->isChecked()) enableLimitRow(GreenLabel, ValueGreen, GreenUnits, on);
    if (limitRed_->isChecked()) enableLimitRow(RedLabel, ValueRed, RedUnits, on);
}

void CPageView::onErosion() { enableLimits(); }

void CPageView::onUnits() {
    // The box has already changed when clicked arrives: it names the new units while the texts are
    // still in the old ones. A box just ticked therefore means kg/m2 to ton/A.
    const bool english = english_->isChecked();
    for (QLineEdit* edit : {valueRed_, valueGreen_}) {
        // Starts from the text and not from the stored limit, so a number typed but not yet stored
        // is carried over into the new units.
        const float v = leadingFloatOrZero(edit->text());
        edit->setText(formatFixed(english ? convertUnits(v, 0, kRateQuantity, 1) : convertUnits(v, 1, kRateQuantity, 0), 4));
    }
    setUnitLabels();
}

void CPageView::setUnitLabels() {
    const QString units = english_->isChecked() ? "(ton/A)" : "(kg/m2)";
    for (int id : {RedUnits, GreenUnits}) findChild<QLabel*>(res::controlName(id))->setText(units);
}

bool CPageView::OnOK() {
    Configuration& c = *gConfiguration;
    const bool english = english_->isChecked();
    // Both limits are read before the first setter, so a refusal leaves the configuration as it
    // was. The units box matches the texts, because onUnits converts them at each click.
    const auto red = readLimit(valueRed_, "Limit for average detachment", c.getValueRed(), english);
    if (!red) return false;
    const auto green = readLimit(valueGreen_, "Limit for average deposition", c.getValueGreen(), english);
    if (!green) return false;
    c.set3D(threeD_->isChecked());
    c.setErosion(erosion_->isChecked());
    c.setLimitRed(limitRed_->isChecked());
    c.setLimitGreen(limitGreen_->isChecked());
    c.setAeolaView(aeolaView_->isChecked());
    c.setTrovDos(trovDos_->isChecked());
    c.setPluvexDos(pluvexDos_->isChecked());
    c.setMetric(!english_->isChecked());
    c.setGrid(grid_->isChecked());
    // readLimit returned kg/m2, so these values do not depend on what setMetric was given above.
    c.setValueRed(*red);
    c.setValueGreen(*green);
    c.markProfileChanged();
    return true;
}
