#pragma once
// Project wizard, step 5: a summary of the choices, the years to simulate and
// the name of the project file; Finish checks the name.

#include <QWizardPage>

#include <string>

class QLabel;
class QLineEdit;

class CProjWizPrjDlg : public QWizardPage {
    Q_OBJECT
public:
    static constexpr int kDialog = 317;
    enum Control {
        StationText = 1393, ClimateText = 1392, SlopeSummaryText = 1395, SlopeFileText = 1397,
        ManagementText = 1398, SoilText = 1399, YearsEdit = 1402, ProjectEdit = 1404, BrowseButton = 1405,
        IntroText = 1411,
    };

    explicit CProjWizPrjDlg(QWidget* parent = nullptr);

    // Relative to the projects folder, ending ".prj" once Finish accepted it.
    const std::string& projectName() const { return projectName_; }
    unsigned years() const { return years_; }
    // True while the project file is the empty one Finish's check created.
    bool createdEmptyProject() const { return createdEmpty_; }

    QLineEdit* yearsEdit() const { return years_edit_; }
    QLineEdit* projectEdit() const { return project_; }
    QLabel* text(int control) const;

    void initializePage() override;
    bool validatePage() override;

    void OnBrowse();

private:
    bool readFields();

    QLineEdit* years_edit_;
    QLineEdit* project_;
    std::string projectName_;
    unsigned years_ = 1;
    bool yearsTaken_ = false;
    bool createdEmpty_ = false;
};
