#pragma once
// "Watershed Options": the run options of a watershed project, with the
// runoff peak method choosing which of the ratio and channel routing fields
// are shown. OK writes every option into the project.

#include <map>

#include <QString>

#include "desktop/hillslope/run/RunOptionsDialogBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ProjectNet;

class CRunShedOptions : public RunOptionsDialogBase {
    Q_OBJECT
public:
    enum Control {
        HelpButton = 1007,
        SpinControl = 1076,
        YearsEdit = 1184,
        MainOutputList = 1185,
        RatioLabel = 1325,
        RatioEdit = 1326,
        MethodList = 1327,
        ChannelOutputLabel = 1606,
        ChannelOutputList = 1607,
        BaseCoefEdit = 1610,
        BaseCoefLabel = 1611,
        TimeStepEdit = 1612,
        TimeStepLabel = 1613,
    };
    static constexpr int kMaxYears = 1000;

    CRunShedOptions(ProjectNet& watershed, QWidget* parent = nullptr);

    int DoModal() { return exec(); }
    // Read by the caller after OK: whether any option now differs from what the project had.
    bool optionsChanged() const { return changed_; }
    void accept() override;
    // The method list closed on a choice (its position).
    void OnMethodCloseUp(int position);

protected:
    void initDialog() override;

private:
    void createControls();
    void showRatio(bool on);
    void showChannel(bool on);
    void putChannelValues(int outputType, double baseCoef, int timeStep);
    // A number put into an edit: OK on the text as it was put gives back the value itself,
    // not the value of its rounded text.
    struct PutNumber {
        QString text;
        double value = 0;
    };
    static PutNumber putNumber(QLineEdit* edit, double value);
    static double takenNumber(const QLineEdit* edit, const PutNumber& put, double typed);

    ProjectNet& project_;
    bool changed_ = false;
    PutNumber ratioPut_;
    PutNumber baseCoefPut_;
    std::map<int, QCheckBox*> boxes_;
    QComboBox* mainOutput_ = nullptr;
    QComboBox* method_ = nullptr;
    QComboBox* channelOutput_ = nullptr;
    QLineEdit* years_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* baseCoef_ = nullptr;
    QLineEdit* timeStep_ = nullptr;
    QLabel* ratioLabel_ = nullptr;
    QLabel* channelOutputLabel_ = nullptr;
    QLabel* baseCoefLabel_ = nullptr;
    QLabel* timeStepLabel_ = nullptr;
};
