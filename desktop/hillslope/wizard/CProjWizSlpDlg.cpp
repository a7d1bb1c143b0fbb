/*
 * Lets the user enter a uniform slope and keeps the fields, the preview chart and the slope file's
 * name in step. The fields are read into input_, and from there the name is derived, the chart
 * series is computed and the fields are written back after a unit change. Preview and acceptance
 * work on the same profile_, which validatePage builds last so that it holds the accepted values.
 * Reading stops at the first field that is no number, and then neither the chart nor the page
 * moves on. Qt's user-only signals drive the updates, so filling the widgets from code does not
 * start another round.
 */
#include "desktop/hillslope/wizard/CProjWizSlpDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "desktop/common/Units.h"
#include "desktop/hillslope/wizard/ProjectWizardSaveName.h"
#include "desktop/plotting/ChartFrame.h"
#include "desktop/plotting/GraphPlot.h"
#include "engine/config/session/Directories.h"
#include "engine/inputs/Slope.h"
#include "platform/core/Reporter.h"

using project_wizard::SlopeField;

namespace {

constexpr auto kMetresPerFoot = static_cast<float>(units::kMetresPerFoot);

// Seven significant digits hide the noise of the float: 30.48f widened to double is 30.4799995,
// yet shows as 30.48.
QString shown(float value) { return QString::number(static_cast<double>(value), 'g', 7); }

QString lengthCaption(const char* what, bool english) {
    return QStringLiteral("%1 ( %2 ) :").arg(QLatin1String(what), english ? QStringLiteral("ft") : QStringLiteral("m"));
}

}  // namespace

CProjWizSlpDlg::CProjWizSlpDlg(QWidget* parent)
    : QWizardPage(parent),
      profile_(std::make_unique<slope>()),
      length_(new QLineEdit(this)),
      width_(new QLineEdit(this)),
      steepness_(new QLineEdit(this)),
      lengthLabel_(new QLabel(this)),
      widthLabel_(new QLabel(this)),
      shapes_(new QComboBox(this)),
      english_(new QCheckBox(QStringLiteral("English Unit"), this)),
      slopeFileEdit_(new QLineEdit(this)),
      previewFrame_(new ChartFrame(this)) {
    setObjectName(res::dialogName(kDialog));
    setTitle(QStringLiteral("Slope Selection - step 2 of 5"));
    auto* intro = new QLabel(QStringLiteral("Please set slope parameters.\n\nThese parameters will be used to set "
                                            "length, width, shape and steepness of the hillslope  used in the model."),
                             this);
    intro->setObjectName(res::controlName(IntroText));
    intro->setWordWrap(true);
    const std::pair<QWidget*, int> named[] = {
        {length_, LengthEdit},     {width_, WidthEdit},          {steepness_, SteepnessEdit},
        {lengthLabel_, LengthLabel}, {widthLabel_, WidthLabel},  {shapes_, ShapeList},
        {english_, EnglishBox},    {slopeFileEdit_, SlopeFileEdit}, {previewFrame_, PreviewArea}};
    for (const auto& [widget, id] : named) widget->setObjectName(res::controlName(id));
    // The name cannot be typed here; it changes through nameSlopeFile or the Change button's
    // dialog.
    slopeFileEdit_->setEnabled(false);
    auto* change = new QPushButton(QStringLiteral("Change"), this);
    change->setObjectName(res::controlName(ChangeButton));
    auto* preview = new QPushButton(QStringLiteral("Preview"), this);
    preview->setObjectName(res::controlName(PreviewButton));
    for (const char* shape : project_wizard::kShapes) shapes_->addItem(QString::fromLatin1(shape));
    previewFrame_->setFrameShape(QFrame::Box);
    previewFrame_->setMinimumSize(300, 170);

    auto* steepnessRow = new QHBoxLayout;
    steepnessRow->addWidget(steepness_);
    steepnessRow->addWidget(new QLabel(QStringLiteral("(<200)"), this));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(slopeFileEdit_, 1);
    fileRow->addWidget(change);
    auto* form = new QFormLayout;
    form->addRow(lengthLabel_, length_);
    form->addRow(widthLabel_, width_);
    form->addRow(QStringLiteral("Steepness ( % ) :"), steepnessRow);
    form->addRow(QStringLiteral("Shape :"), shapes_);
    form->addRow(QString(), english_);
    form->addRow(QStringLiteral("Slope file :"), fileRow);
    auto* chartBox = new QVBoxLayout;
    chartBox->addWidget(new QLabel(QStringLiteral("Slope Profile :"), this));
    chartBox->addWidget(previewFrame_, 1);
    chartBox->addWidget(preview, 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    columns->addLayout(chartBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(columns, 1);

    // The order counts from here on. The shape is taken from the first list entry, the one the box
    // shows, and showFields must run before nameSlopeFile, which reads the steepness back from its
    // field: an empty field there would set it to 0.
    input_.shape = shapes_->itemText(0).toStdString();
    showFields();
    nameSlopeFile();
    // The painter below uses chart_ whenever the frame is drawn, and updatePreview fills it, so
    // the chart is made before both. The inset of 2 pixels keeps the plot off the frame's border.
    chart_ = std::make_unique<GraphPlot>(previewFrame_, previewFrame_->rect().adjusted(2, 2, -2, -2), 0);
    previewFrame_->setChartPainter([this](QWidget* target, QPainter& painter) { paintPreview(target, painter); });
    updatePreview();

    // The name follows each keystroke in the steepness, as textEdited is sent for typing but not
    // for setText. The chart waits for editingFinished, because its readFields would report a
    // half-typed number such as "-" as an error.
    connect(steepness_, &QLineEdit::textEdited, this, [this] { nameSlopeFile(); });
    for (QLineEdit* e : {length_, width_, steepness_})
        connect(e, &QLineEdit::editingFinished, this, [this] { updatePreview(); });
    connect(shapes_, &QComboBox::activated, this, [this] {
        input_.shape = shapes_->currentText().toStdString();
        nameSlopeFile();
        updatePreview();
    });
    connect(english_, &QCheckBox::clicked, this, [this] { OnEnglishUnit(); });
    connect(preview, &QPushButton::clicked, this, [this] { OnPreview(); });
    connect(change, &QPushButton::clicked, this, [this] { OnChange(); });
}

CProjWizSlpDlg::~CProjWizSlpDlg() = default;

// Turns a field code into its widget, so that readFields and validatePage can put the focus on the
// field at fault. The last return serves a value that no case matches.
QLineEdit* CProjWizSlpDlg::edit(SlopeField field) const {
    switch (field) {
    case SlopeField::Length: return length_;
    case SlopeField::Width: return width_;
    case SlopeField::Steepness: return steepness_;
    }
    return length_;
}

// Parses length, width and steepness in that order and stops at the first failure. Values before
// it are already stored: with length "120" and width "abc", input_.length is 120, the width keeps
// its old value, and shape and unit stay untouched. Range is not checked here; validatePage does
// that.
bool CProjWizSlpDlg::readFields() {
    float* targets[] = {&input_.length, &input_.width, &input_.steepness};
    const SlopeField fields[] = {SlopeField::Length, SlopeField::Width, SlopeField::Steepness};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // toFloat reads the C locale whatever the system's settings, so "2.5" is accepted while
        // "2,5" and an empty field are refused.
        const float value = edit(fields[i])->text().trimmed().toFloat(&ok);
        if (!ok) {
            trov::showErrorBox("", "Please enter a number.");
            edit(fields[i])->setFocus();
            return false;
        }
        *targets[i] = value;
    }
    input_.shape = shapes_->currentText().toStdString();
    input_.english = english_->isChecked();
    return true;
}

// Writes input_ back to the widgets, the captions included, so that the numbers and the unit
// beside them change together. The shape list is left alone.
void CProjWizSlpDlg::showFields() {
    length_->setText(shown(input_.length));
    width_->setText(shown(input_.width));
    steepness_->setText(shown(input_.steepness));
    english_->setChecked(input_.english);
    lengthLabel_->setText(lengthCaption("Length", input_.english));
    widthLabel_->setText(lengthCaption("Width", input_.english));
}

// Derives the name from shape and steepness only, so a new length or width keeps it. It replaces a
// name picked with Change. No error is shown while the user types: text that is no number counts
// as steepness 0 until readFields reports it.
void CProjWizSlpDlg::nameSlopeFile() {
    input_.steepness = steepness_->text().trimmed().toFloat();
    slopeFile_ = project_wizard::slopeFileName(input_.shape, input_.steepness);
    showSlopeFile();
}

void CProjWizSlpDlg::showSlopeFile() {
    const QString name = QString::fromStdString(slopeFile_);
    slopeFileEdit_->setText(name);
    // The whole name shows: the field grows to it.
    const int wanted = slopeFileEdit_->fontMetrics().horizontalAdvance(name) + 16;
    // The minimum width only grows; a shorter name later leaves the field as wide as it was, so
    // the form does not jump.
    if (slopeFileEdit_->minimumWidth() < wanted) slopeFileEdit_->setMinimumWidth(wanted);
    // setText leaves the cursor at the end, which would scroll a long name; position 0 brings its
    // start, with any folder, into view.
    slopeFileEdit_->setCursorPosition(0);
}

// Recomputes the curve from the fields. When one of them is no number, the chart keeps its last
// valid curve.
void CProjWizSlpDlg::updatePreview() {
    if (!readFields()) return;
    const auto series = project_wizard::previewSeries(*profile_, input_);
    chart_->setTitle("");
    chart_->setXLabel(series.xLabel);
    chart_->setYLabel(series.yLabel);
    chart_->setPlotStyle(1, GraphPlot::kLines);
    chart_->setSeries(1, series.x, series.y);
    previewFrame_->update();
}

void CProjWizSlpDlg::paintPreview(QWidget* target, QPainter& painter) {
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so a target 300 wide
    // needs a rectangle of 299 to keep its right edge visible.
    painter.drawRect(target->rect().adjusted(0, 0, -1, -1));
    chart_->renderToImage(target, &painter, false, kChartFontSize);
}

void CProjWizSlpDlg::OnPreview() { updatePreview(); }

// Converts length and width when the unit box is clicked; steepness is a percentage and stays. The
// box already shows the new unit here, so that state is saved first, the old one is put back for
// reading, and showFields sets the new one at the end. setChecked does not send clicked, so this
// method is not entered again.
void CProjWizSlpDlg::OnEnglishUnit() {
    const bool english = english_->isChecked();
    english_->setChecked(input_.english);  // the values are read in the units they were typed in
    if (!readFields()) {
        // A click flips the box, so the opposite of the new state is the old unit, which still
        // fits the numbers in the fields.
        english_->setChecked(!english);
        return;
    }
    // Going to English divides by the metres in a foot, going to metric multiplies: 100 ft becomes
    // about 30.48 m.
    const float factor = english ? 1.0f / kMetresPerFoot : kMetresPerFoot;
    input_.length *= factor;
    input_.width *= factor;
    input_.english = english;
    showFields();
    updatePreview();
}

// A cancelled dialog returns no name and leaves the current one. The chosen name lasts until the
// steepness is edited or a shape is picked, as both derive it anew.
void CProjWizSlpDlg::OnChange() {
    const std::string& folder = gDirectories.getSlopesDir();
    const auto name = project_wizard::chooseSaveName(
        {folder, slopeFile_, "slp", "Slope Files (*.slp)|*.slp||", "Select a name for the slope file", ".SLP"}, this);
    if (!name) return;
    slopeFile_ = *name;
    showSlopeFile();
}

// Reads again rather than relying on the last preview, since input_ may be older than the fields.
// Returning false keeps the wizard on this page.
bool CProjWizSlpDlg::validatePage() {
    if (!readFields()) return false;
    if (const auto fault = project_wizard::slopeFault(input_)) {
        trov::showErrorBox("Error", fault->text);
        edit(fault->field)->setFocus();
        return false;
    }
    // The profile written at Finish is the one of the values accepted here.
    project_wizard::buildProfile(*profile_, input_);
    return true;
}
