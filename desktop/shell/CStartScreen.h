#pragma once
// The start screen (res::StartScreenDialog, "Welcome to TROV for Windows"): a summary of the
// settings and the choice of the first task. runStartScreen shows it and carries
// the task out.

#include <QDialog>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

class CStartScreen : public QDialog {
    Q_OBJECT
public:
    // Task codes.
    static constexpr int kDefaultProject = 1;
    static constexpr int kOpenProject = 2;
    static constexpr int kOpenProjectSet = 3;
    static constexpr int kOpenWatershed = 4;
    static constexpr int kNewProject = 7;

    // Controls.
    enum Control : int {
        DefaultProjectRadio = 1197,
        NewProjectRadio = 1169,
        OpenProjectRadio = 1198,
        OpenProjectSetRadio = 1199,
        OpenWatershedRadio = 1195,
        DefaultProjectPicture = 1419,
        NewProjectPicture = 1416,
        OpenProjectPicture = 1421,
        OpenProjectSetPicture = 1420,
        OpenWatershedPicture = 1422,
        SummaryText = 1604,
        DontShowBox = 1203,
        HelpButton = 1171,
    };

    explicit CStartScreen(QWidget* parent = nullptr);

    int taskCode() const { return taskCode_; }
    bool dontShowAgain() const { return dontShowAgain_; }

    // The summary text for the session's configuration and folders.
    static std::string summaryText();

    void accept() override;
    void reject() override;

private:
    void selectTask(int radioIndex);

    QButtonGroup* radios_ = nullptr;
    QCheckBox* dontShow_ = nullptr;
    int taskCode_ = 0;
    bool dontShowAgain_ = false;
};

// A command of the main window by its id (File > Open and the like).
using FrameCommand = std::function<void(int id)>;

// Carries out a task of the start screen on the active hillslope window. Without one the
// default project is opened for its run, and the open tasks are the main window's own
// commands: a Cancel in their dialogs leaves no window.
void runStartTask(int task, const FrameCommand& frameCommand = {});
// Shows the start screen and carries out the chosen task: at start-up and from Tools > Show Task Selector.
void runStartScreen(QWidget* parent = nullptr, const FrameCommand& frameCommand = {});
// Turns the start screen off or on as the "Don't show again" box says, saving the profile at once.
void applyStartScreenChoice(bool dontShowAgain);
