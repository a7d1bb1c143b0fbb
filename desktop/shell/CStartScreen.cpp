/*
 * Builds the dialog in which the user picks a first task, then carries that task out and stores
 * whether the dialog is to appear again. The tables of tasks and pictures drive the constructor,
 * and a task's position in its table ties together its radio button, its picture and its id in the
 * button group. Closing the dialog turns the checked radio into a task code. runStartScreen reads
 * that code once the dialog is done, hands it to runStartTask on acceptance, and applies the
 * "don't show" choice after either outcome.
 */
#include "desktop/shell/CStartScreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/wizard/CProjWizard.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "desktop/shell/ShellServices.h"
#include "desktop/shell/StartScreenFrost.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Format.h"
#include "platform/qt/StandardIcons.h"

namespace {

// One radio button: control gives the widget its object name, by which accept finds it again, and
// code is what taskCode() returns when it is chosen.
struct Task {
    int control;
    const char* text;
    int code;
};

// Radio buttons in their dialog order.
constexpr Task kTasks[] = {
    {CStartScreen::DefaultProjectRadio, "Use the default TROV project", CStartScreen::kDefaultProject},
    {CStartScreen::NewProjectRadio, "Create a new hillslope project", CStartScreen::kNewProject},
    {CStartScreen::OpenProjectRadio, "Open an existing hillslope project", CStartScreen::kOpenProject},
    {CStartScreen::OpenProjectSetRadio, "Open a worksheet project set", CStartScreen::kOpenProjectSet},
    {CStartScreen::OpenWatershedRadio, "Open a watershed project", CStartScreen::kOpenWatershed},
};

// Picture buttons: control, icon style, radio index it selects.
struct Picture {
    int control;
    QStyle::StandardPixmap icon;
    // Position in kTasks, not a control id, so reordering kTasks means renumbering these.
    int radioIndex;
};
// Each index of kTasks needs a row here: the constructor dereferences its search result without
// testing for the end.
constexpr Picture kPictures[] = {
    {CStartScreen::DefaultProjectPicture, QStyle::SP_MediaPlay, 0},
    {CStartScreen::NewProjectPicture, QStyle::SP_FileIcon, 1},
    {CStartScreen::OpenProjectPicture, QStyle::SP_DialogOpenButton, 2},
    {CStartScreen::OpenProjectSetPicture, QStyle::SP_FileDialogDetailedView, 3},
    {CStartScreen::OpenWatershedPicture, QStyle::SP_DirIcon, 4},
};

// The order in which the checked radio decides the task (a later one wins).
constexpr int kCodeOrder[] = {CStartScreen::DefaultProjectRadio, CStartScreen::OpenProjectRadio,
                              CStartScreen::OpenProjectSetRadio, CStartScreen::OpenWatershedRadio,
                              CStartScreen::NewProjectRadio};

using res::controlName;

}  // namespace

CStartScreen::CStartScreen(QWidget* parent) : QDialog(parent) {
    setObjectName(res::dialogName(res::StartScreenDialog));
    setWindowTitle(QStringLiteral("Welcome to TROV for Windows"));
    radios_ = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < static_cast<int>(std::size(kTasks)); ++i) {
        const Task& t = kTasks[i];
        auto* radio = new QRadioButton(QString::fromLatin1(t.text), this);
        radio->setObjectName(controlName(t.control));
        radios_->addButton(radio, i);
        const Picture& pic = *std::find_if(std::begin(kPictures), std::end(kPictures),
                                           [i](const Picture& p) { return p.radioIndex == i; });
        auto* button = new QToolButton(this);
        button->setObjectName(controlName(pic.control));
        button->setIcon(trov::qt::standardIcon(*style(), pic.icon));
        button->setIconSize(QSize(32, 32));
        // i is captured by value, as the loop variable is gone by the time of a click. The picture
        // only checks its radio; the task still waits for Start Task.
        connect(button, &QToolButton::clicked, this, [this, i] { selectTask(i); });
        grid->addWidget(button, i, 0);
        grid->addWidget(radio, i, 1);
    }
    // A button group is exclusive by default, so with one radio checked from the start, accept has
    // a task to find even if the user touches nothing.
    radios_->button(0)->setChecked(true);

    auto* summary = new QLabel(QString::fromStdString(summaryText()), this);
    summary->setObjectName(controlName(SummaryText));
    summary->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    summary->setFrameShape(QFrame::StyledPanel);

    dontShow_ = new QCheckBox(QStringLiteral("Don't show again at startup"), this);
    dontShow_->setObjectName(controlName(DontShowBox));
    // The box mirrors the stored setting, so when the screen is opened with the setting already
    // off, OK or Cancel does not switch it back on by accident.
    if (gConfiguration && !gConfiguration->getStartScreen()) dontShow_->setChecked(true);

    auto* start = new QPushButton(QStringLiteral("Start Task"), this);
    start->setObjectName(QStringLiteral("IDOK"));
    start->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(controlName(HelpButton));
    // accept and reject are virtual, so these connections reach the overrides below, which record
    // the results before the dialog closes.
    connect(start, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        appServices().openHelpTopic(res::dialogHelpTopic(res::StartScreenDialog));
    });

    // These inner layouts have no parent yet; addLayout hands them to the outer one, which
    // installs itself on the dialog.
    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(summary, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(dontShow_);
    buttons->addStretch();
    buttons->addWidget(start);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void CStartScreen::selectTask(int radioIndex) {
    if (QAbstractButton* b = radios_->button(radioIndex)) b->setChecked(true);
}

// Goes through kCodeOrder without stopping at a match and leaves 0 if no radio is checked. With
// OpenProjectRadio checked, the search stops at the third row of kTasks and the code becomes 2;
// NewProjectRadio gives 7. Every control in kCodeOrder must also be in kTasks, since the search
// result is dereferenced unchecked. The fields are set before QDialog::accept so that they are
// ready when it emits its signals.
void CStartScreen::accept() {
    taskCode_ = 0;
    for (int control : kCodeOrder) {
        auto* radio = findChild<QRadioButton*>(controlName(control));
        if (radio && radio->isChecked())
            taskCode_ = std::find_if(std::begin(kTasks), std::end(kTasks),
                                     [control](const Task& t) { return t.control == control; })->code;
    }
    dontShowAgain_ = dontShow_->isChecked();
    QDialog::accept();
}

// Cancel, Escape and the window's close button end here. The box still counts, while the task code
// stays 0.
void CStartScreen::reject() {
    dontShowAgain_ = dontShow_->isChecked();
    QDialog::reject();
}

// Without a configuration the two version lines are left out and the text begins with the
// directories.
std::string CStartScreen::summaryText() {
    std::string s;
    if (gConfiguration) {
        s += trov::strprintf("Target TROV Version: %d\n", gConfiguration->getModelYear());
        s += trov::strprintf("Target TROV Management File Version: %s\n\n",
                             gConfiguration->getManagementVersion().c_str());
    }
    s += "Directories:\n";
    s += trov::strprintf("  Data Files: %s\n", gDirectories.getDataDir().c_str());
    s += trov::strprintf("  Project Files: %s\n", gDirectories.getProjectsDir().c_str());
    s += trov::strprintf("  Install: %s\n", gDirectories.getInstallDir().c_str());
    s += "\nCurrent Winter Settings:\n";
    s += start_screen::winterLine(Directories::join(gDirectories.getRunsDir(), "/frost.txt"));
    return s;
}

// Equal values mean a change is due: box ticked (true) with the screen on (true) stores false, and
// box clear with the screen off stores true. Ticked with the screen already off differs, so the
// profile is not written.
void applyStartScreenChoice(bool dontShowAgain) {
    if (!gConfiguration) return;
    // The box and the setting agree when they differ in meaning: shown = not "don't show".
    if (dontShowAgain == gConfiguration->getStartScreen()) {
        gConfiguration->setStartScreen(!dontShowAgain);
        gConfiguration->markProfileChanged();
        // A profile that cannot be written has shown its box, naming the file and the reason;
        // the choice holds for this session all the same.
        static_cast<void>(gConfiguration->saveProfile());
    }
}

void runStartTask(int task, const FrameCommand& frameCommand) {
    CHollinView* view = getHillslopeView();
    // Only the default project needs a window before it can run. If opening fails, view stays null
    // and the task ends quietly.
    if (!view && task == CStartScreen::kDefaultProject && appServices().openDocument({})) view = getHillslopeView();
    // Prefers the view's own command and falls back to the frame's command id. The test of
    // frameCommand matters because it is empty by default, and calling an empty std::function
    // throws.
    const auto onView = [&](void (CHollinView::*command)(), int frameId) {
        if (view)
            (view->*command)();
        else if (frameCommand)
            frameCommand(frameId);
    };
    switch (task) {
        case CStartScreen::kDefaultProject:
            if (view) view->doRun();
            break;
        case CStartScreen::kOpenProject: onView(&CHollinView::doFileOpen, cmd::FileOpen); break;
        case CStartScreen::kOpenProjectSet: onView(&CHollinView::doOpenProjectSet, cmd::OpenProjectSet); break;
        case CStartScreen::kOpenWatershed: onView(&CHollinView::doOpenWatershed, cmd::OpenWatershed); break;
        case CStartScreen::kNewProject:
            // An empty path from the wizard means there is no project to open.
            if (const std::string path = runProjectWizard(); !path.empty()) appServices().openDocument(path);
            break;
        default:
            break;
    }
}

void runStartScreen(QWidget* parent, const FrameCommand& frameCommand) {
    CStartScreen screen(parent);
    // exec blocks until the dialog closes, and the task then runs to its return before the choice
    // below is stored.
    if (screen.exec() == QDialog::Accepted) runStartTask(screen.taskCode(), frameCommand);
    applyStartScreenChoice(screen.dontShowAgain());
}
