/*
 * Holds the slope editor's side values and turns them to and from text without losing precision.
 * The constructor fills the fields and notes in shown_ which stored number a text stands for;
 * setUnits renews the width's note, and values() looks the notes up so that an untouched text
 * gives back its stored number. metric_ must stay in step with the width text, as both the lookup
 * and the conversion to metres depend on it. A click on a view button is only reported through
 * viewChosen; the owner answers by calling showView.
 */
#include "desktop/hillslope/slope/CSlpDetails.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "desktop/common/NumberBox.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/common/ValueDialog.h"
#include "desktop/hillslope/slope/SlopeGridChecks.h"

namespace {

std::string text(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

QString widthCaption(bool metric) { return metric ? "Profile width (m):" : "Profile width (ft):"; }

template <class W>
W* cSlpDetailsNamed(W* widget, int control) {
    widget->setObjectName(res::controlName(control));
    return widget;
}

QComboBox* shapeList(const QStringList& entries, int code, int control, QWidget* parent) {
    auto* list = cSlpDetailsNamed(new QComboBox(parent), control);
    list->addItems(entries);
    // A code outside the list, such as 5 among three entries, selects the first entry.
    list->setCurrentIndex(code >= 0 && code < entries.size() ? code : 0);
    return list;
}

QLineEdit* cSlpDetailsValueEdit(double value, int control, QWidget* parent) {
    auto* edit = cSlpDetailsNamed(new QLineEdit(ValueDialog::formatFloat(value), parent), control);
    // Room for a value such as a width of 1234.567 ft.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 12);
    edit->setMaximumWidth(std::max(80, edit->minimumWidth()));
    return edit;
}

}  // namespace

CSlpDetails::CSlpDetails(const slope_edit::DetailsValues& values, View view, bool metric, QWidget* parent)
    : QWidget(parent),
      bottomShape_(shapeList({"Flatter", "Equal", "Steeper"}, values.bottomShape, 1096, this)),
      topShape_(shapeList({"Flat", "Equal ", "Flatter ", "Steeper"}, values.topShape, 1010, this)),
      topValue_(cSlpDetailsNamed(new QLineEdit(this), 1000)),
      bottomValue_(cSlpDetailsNamed(new QLineEdit(this), 1022)),
      viewGroup_(new QButtonGroup(this)),
      line_(cSlpDetailsNamed(new QRadioButton("Line", this), 1027)),
      curve_(cSlpDetailsNamed(new QRadioButton("Curve", this), 1028)),
      transition_(cSlpDetailsValueEdit(values.transition, 1023, this)),
      aspect_(cSlpDetailsValueEdit(values.aspect, 1063, this)),
      widthLabel_(new QLabel(widthCaption(metric), this)),
      width_(cSlpDetailsValueEdit(values.width, 1064, this)),
      author_(cSlpDetailsNamed(new QLineEdit(QString::fromStdString(values.author), this), 1166)),
      comments_(cSlpDetailsNamed(new QLineEdit(QString::fromStdString(values.comment), this), 1135)),
      metric_(metric) {
    setObjectName(res::dialogName(kDialogId));
    shown_.note(ShownTransition, false, text(transition_), values.transition);
    shown_.note(ShownAspect, false, text(aspect_), values.aspect);
    // The width is noted only when its stored metres are known. The flag records whether the text
    // is in feet, since the same digits mean another length in metres.
    if (values.widthAsRead) shown_.note(ShownWidth, !metric, text(width_), *values.widthAsRead);
    setFixedHeight(kPanelHeight);
    for (QLineEdit* e : {topValue_, bottomValue_}) {
        e->setEnabled(false);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("100.00")) + 12);
        e->setMaximumWidth(std::max(50, e->minimumWidth()));
    }

    auto* shapes = new QGroupBox("Segment shape", this);
    auto* shapeGrid = new QGridLayout(shapes);
    shapeGrid->addWidget(new QLabel("Top:", shapes), 0, 0);
    shapeGrid->addWidget(topShape_, 0, 1);
    shapeGrid->addWidget(topValue_, 0, 2);
    shapeGrid->addWidget(new QLabel("Bottom:", shapes), 1, 0);
    shapeGrid->addWidget(bottomShape_, 1, 1);
    shapeGrid->addWidget(bottomValue_, 1, 2);
    shapeGrid->addWidget(new QLabel("Transition (%):", shapes), 2, 0);
    shapeGrid->addWidget(transition_, 2, 1);

    auto* viewBox = new QGroupBox("View", this);
    auto* viewLayout = new QVBoxLayout(viewBox);
    viewLayout->addWidget(line_);
    viewLayout->addWidget(curve_);
    viewLayout->addStretch();
    // The button ids are the View values, which lets the click handler cast the id straight back.
    viewGroup_->addButton(line_, Line);
    viewGroup_->addButton(curve_, Curve);

    auto* profile = new QGroupBox("Profile", this);
    auto* profileGrid = new QGridLayout(profile);
    profileGrid->addWidget(new QLabel("Aspect (degrees):", profile), 0, 0);
    profileGrid->addWidget(aspect_, 0, 1);
    profileGrid->addWidget(widthLabel_, 0, 2);
    profileGrid->addWidget(width_, 0, 3);
    profileGrid->addWidget(new QLabel("Author:", profile), 1, 0);
    profileGrid->addWidget(author_, 1, 1, 1, 3);
    profileGrid->addWidget(new QLabel("Comments:", profile), 2, 0);
    profileGrid->addWidget(comments_, 2, 1, 1, 3);
    profileGrid->setColumnStretch(3, 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(shapes);
    layout->addWidget(viewBox);
    layout->addWidget(profile, 1);

    showView(view);
    // idClicked comes from user clicks only, not from setChecked, so showView cannot set off
    // viewChosen.
    connect(viewGroup_, &QButtonGroup::idClicked, this, [this](int id) { emit viewChosen(static_cast<View>(id)); });
}

// Shapes and transition can be edited in the Line view only; values() still reads them while they
// are disabled.
void CSlpDetails::enableShapes(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{topShape_, bottomShape_, transition_}) w->setEnabled(on);
}

void CSlpDetails::showView(View view) {
    (view == Line ? line_ : curve_)->setChecked(true);
    enableShapes(view == Line);
}

CSlpDetails::View CSlpDetails::view() const { return curve_->isChecked() ? Curve : Line; }

// widthFactor leads from the old unit to the new one: 10 m with a factor of about 3.2808 becomes
// about 32.808 ft. A box without a number keeps its text and only the label changes.
void CSlpDetails::setUnits(bool metric, double widthFactor) {
    widthLabel_->setText(widthCaption(metric));
    const std::string before = text(width_);
    if (const auto w = slope_edit::readNumber(before)) {
        width_->setText(ValueDialog::formatFloat(*w * widthFactor));
        // The new text shows the width behind the old one.
        const auto metres = static_cast<float>(slope_edit::toMetres(*w, metric_));
        // The old text is looked up under the old unit, with the typed number in metres as the
        // fallback, so switching back and forth does not pile up rounding. metric_ may change only
        // after this.
        shown_.note(ShownWidth, !metric, text(width_), shown_.storedOr(ShownWidth, !metric_, before, metres));
    }
    metric_ = metric;
}

// Reads the boxes in turn and gives up at the first refusal. The transition must lie in 0 to 100
// and the aspect in 0 to 360; no limits are passed for the width.
std::optional<slope_edit::DetailsValues> CSlpDetails::values() {
    const auto transition = readFloatBox(transition_, "Transition", 0.0, 100.0);
    if (!transition) return std::nullopt;
    const auto aspect = readFloatBox(aspect_, "Aspect", 0.0, 360.0);
    if (!aspect) return std::nullopt;
    const auto width = readFloatBox(width_, "Width");
    if (!width) return std::nullopt;
    slope_edit::DetailsValues v;
    v.topShape = topShape_->currentIndex();
    v.bottomShape = bottomShape_->currentIndex();
    v.transition = shown_.storedOr(ShownTransition, false, text(transition_), *transition);
    v.aspect = shown_.storedOr(ShownAspect, false, text(aspect_), *aspect);
    v.width = *width;
    // v.width is the number in the box's unit, while this is the stored width in metres that
    // belongs to an unchanged text.
    v.widthAsRead = shown_.storedFor(ShownWidth, !metric_, text(width_));
    v.author = author_->text().toStdString();
    v.comment = comments_->text().toStdString();
    return v;
}
