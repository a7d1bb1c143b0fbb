/*
 * Builds the graph window and keeps its controls in step with the browser object, which holds the
 * real choices. A user action goes from a control's signal through a handler to the browser; where
 * a choice can affect other controls, showState then refills them from the browser. Refilling
 * blocks the signals of the boxes it changes, so showing a state is never mistaken for choosing
 * one. Exit, Escape and the close box all end in OnCancel, which empties the browser and schedules
 * the window's deletion, so the window must be created with new.
 */
#include "desktop/plotting/CGraphDlg1.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString controlName(int id) { return QStringLiteral("control%1").arg(id); }

QComboBox* makeCombo(QWidget* parent, int id) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(controlName(id));
    // Variable names run to 80 characters; the list shows them whole, the box need not.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(32);
    return combo;
}

void fillCombo(QComboBox* combo, const QStringList& rows, int selected) {
    // Clearing and adding rows move the current index; unblocked, those signals would run the
    // selection handlers and overwrite the stored choice being shown.
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(rows);
    // A row outside the list falls back to the first one, as when a stored choice is beyond a
    // shorter list of variables.
    combo->setCurrentIndex(selected >= 0 && selected < rows.size() ? selected : 0);
}

}  // namespace

CGraphDlg1::CGraphDlg1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dialog%1").arg(kDialogId));
    setWindowTitle(QStringLiteral("TROV Graphics Output"));

    auto* graphs = new QGroupBox(QStringLiteral("Graph"), this);
    auto* graphRow = new QHBoxLayout(graphs);
    for (int i = 0; i < GraphOutputBrowser::kSlotCount; ++i) {
        auto* button = new QRadioButton(QStringLiteral("Graph %1").arg(i + 1), graphs);
        button->setObjectName(controlName(kGraphButtons + i));
        graphRow->addWidget(button);
        graphButtons_[static_cast<std::size_t>(i)] = button;
        // The clicked signal comes from the user only, not from setChecked, so showState can set
        // these buttons without coming back here.
        connect(button, &QRadioButton::clicked, this, [this, i] { onGraph(i); });
    }

    fileCombo_ = makeCombo(this, kFileCombo);
    xCombo_ = makeCombo(this, kXCombo);
    yCombo_ = makeCombo(this, kYCombo);
    y2Combo_ = makeCombo(this, kY2Combo);
    styleCombo_ = makeCombo(this, kStyleCombo);
    styleCombo_->setMinimumContentsLength(8);
    // The styles are filled just once, and their row number is what selectStyle receives, so the
    // order of kStyleNames is the order of the rows.
    for (const char* style : GraphOutputBrowser::kStyleNames) styleCombo_->addItem(QString::fromLatin1(style));
    ofeSpin_ = new QSpinBox(this);
    ofeSpin_->setObjectName(controlName(kOfeSpin));
    ofeSpin_->setRange(1, 1);
    ofeSpin_->setMinimumWidth(60);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Graphics File:"), fileCombo_);
    form->addRow(QStringLiteral("X Axis:"), xCombo_);
    form->addRow(QStringLiteral("Y Axis:"), yCombo_);
    form->addRow(QStringLiteral("Y' Axis:"), y2Combo_);
    auto* ofeAndStyle = new QHBoxLayout;
    ofeAndStyle->addWidget(ofeSpin_);
    ofeAndStyle->addSpacing(16);
    ofeAndStyle->addWidget(new QLabel(QStringLiteral("Style:"), this));
    ofeAndStyle->addWidget(styleCombo_);
    ofeAndStyle->addStretch(1);
    form->addRow(QStringLiteral("OFE:"), ofeAndStyle);

    auto* display = new QPushButton(QStringLiteral("Display"), this);
    display->setObjectName(controlName(kDisplayButton));
    display->setDefault(true);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("IDCANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(display);
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(graphs);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Connected only after the style names are in, so filling that list calls no handler.
    connect(fileCombo_, &QComboBox::currentIndexChanged, this, &CGraphDlg1::OnSelchangeFile);
    connect(xCombo_, &QComboBox::currentIndexChanged, this, &CGraphDlg1::OnSelchangeXAxis);
    connect(yCombo_, &QComboBox::currentIndexChanged, this, &CGraphDlg1::OnSelchangeYAxis);
    connect(y2Combo_, &QComboBox::currentIndexChanged, this, &CGraphDlg1::OnSelchangeY2Axis);
    connect(styleCombo_, &QComboBox::currentIndexChanged, this, &CGraphDlg1::OnSelchangeStyle);
    connect(ofeSpin_, &QSpinBox::valueChanged, this, &CGraphDlg1::OnDeltaposOfe);
    connect(display, &QPushButton::clicked, this, &CGraphDlg1::OnDisplay);
    connect(exit, &QPushButton::clicked, this, &CGraphDlg1::OnCancel);
    // Comes last because it writes to every box, the spin box and all the graph buttons.
    showState();
}

void CGraphDlg1::addGraphicsFile(const std::string& projectPath, const std::string& graphPath, bool graphics) {
    browser_.addGraphicsFile(projectPath, graphPath, graphics);
    showState();
}

void CGraphDlg1::closeDialog() { OnCancel(); }

void CGraphDlg1::onGraph(int slot) {
    browser_.selectGraph(slot);
    showState();
}

void CGraphDlg1::OnSelchangeFile() {
    // Without files the box holds a "None" row that carries no data; its toInt would yield 0 and
    // pass for the first file.
    if (browser_.fileCount() < 1) return;
    browser_.selectFile(fileCombo_->currentData().toInt());
    showState();
}

// The axis and style handlers pass the row on and need no showState, since the control already
// shows the new choice.
void CGraphDlg1::OnSelchangeXAxis() { browser_.selectX(xCombo_->currentIndex()); }
void CGraphDlg1::OnSelchangeYAxis() { browser_.selectY(yCombo_->currentIndex()); }
// This list has "None" in front, so its rows are one higher than in the other two: the third
// variable is row 2 for x and y but row 3 here. The row is passed on unconverted.
void CGraphDlg1::OnSelchangeY2Axis() { browser_.selectY2(y2Combo_->currentIndex()); }
void CGraphDlg1::OnSelchangeStyle() { browser_.selectStyle(styleCombo_->currentIndex()); }

void CGraphDlg1::OnDeltaposOfe(int position) { browser_.setOfe(position); }

void CGraphDlg1::OnDisplay() { browser_.display(); }

void CGraphDlg1::OnCancel() {
    // Hiding the dialog or a second request can lead here again; the flag lets the clean-up run
    // once.
    if (closing_) return;
    closing_ = true;
    browser_.clear();
    // Named with its class on purpose: a plain reject() would call the override, return at the
    // flag and leave the window open.
    QDialog::reject();
    // Deletion waits for the event loop, because this may be running inside a signal of one of the
    // window's own buttons. Until then isClosing tells holders of the pointer to let go.
    deleteLater();
}

void CGraphDlg1::reject() { OnCancel(); }

void CGraphDlg1::showState() {
    const GraphSlot& slot = browser_.slot(browser_.currentSlot());
    {
        const QSignalBlocker quiet(fileCombo_);
        fileCombo_->clear();
        if (browser_.fileCount() == 0) fileCombo_->addItem(QStringLiteral("None"));
        for (int i = 0; i < browser_.fileCount(); ++i)
            fileCombo_->addItem(QString::fromStdString(browser_.fileName(i)), i);
        // With no files the test fails even for index 0, and the "None" row, selected when it was
        // added, stays.
        if (slot.fileIndex < browser_.fileCount()) fileCombo_->setCurrentIndex(slot.fileIndex);
    }
    QStringList names;
    for (const auto& v : browser_.variables()) names << QString::fromStdString(v.name);
    // Until data is loaded the boxes show their first row and OFE 1; the slot's stored choices are
    // left untouched.
    const bool loaded = browser_.dataLoaded();
    fillCombo(xCombo_, names.isEmpty() ? QStringList{QStringLiteral("None")} : names, loaded ? slot.xRow : 0);
    fillCombo(yCombo_, names.isEmpty() ? QStringList{QStringLiteral("None")} : names, loaded ? slot.yRow : 0);
    fillCombo(y2Combo_, QStringList{QStringLiteral("None")} + names, loaded ? slot.y2Row : 0);
    {
        const QSignalBlocker quiet(styleCombo_);
        styleCombo_->setCurrentIndex(slot.styleRow);
    }
    {
        const QSignalBlocker quiet(ofeSpin_);
        // The range has to be set before the value, which is clamped to it: with 1 to 1 still in
        // force, a stored OFE of 3 would show as 1.
        ofeSpin_->setRange(1, browser_.ofeCount());
        ofeSpin_->setValue(loaded ? slot.ofe : 1);
    }
    for (int i = 0; i < GraphOutputBrowser::kSlotCount; ++i)
        graphButtons_[static_cast<std::size_t>(i)]->setChecked(i == browser_.currentSlot());
}
