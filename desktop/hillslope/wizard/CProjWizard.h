#pragma once
// The project wizard: five pages (climate station, slope, management, soil,
// project options) whose choices Finish turns into a new hillslope project
// with its own generated climate and slope file.

#include <QString>
#include <QWizard>

#include <string>

#include "desktop/hillslope/wizard/ProjectWizardFiles.h"

class CProjWizCliDlg;
class CProjWizSlpDlg;
class CProjWizManDlg;
class CProjWizSolDlg;
class CProjWizPrjDlg;

class CProjWizard : public QWizard {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 0x2100D;

    CProjWizard(const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CProjWizard() override;

    // After Finish: true when the climate, slope and project files were written;
    // a failure was reported and leaves no empty project behind.
    bool generateFiles();

    std::string getState() const;
    std::string getStationFile() const;
    std::string getStationName() const;
    std::string getNewClimateFile() const;
    std::string getSlopeFile() const;
    bool isMetric() const;
    float getLength() const;
    float getWidth() const;
    float getSteepness() const;
    std::string getShape() const;
    std::string getManagementName() const;
    int getManagementYears() const;
    std::string getChosenSoil() const;
    std::string getProjectPath() const;
    unsigned getYears() const;

    CProjWizCliDlg* climatePage() const { return climate_; }
    CProjWizSlpDlg* slopePage() const { return slope_; }
    CProjWizManDlg* managementPage() const { return management_; }
    CProjWizSolDlg* soilPage() const { return soil_; }
    CProjWizPrjDlg* projectPage() const { return project_; }

    // The choices as the project file takes them.
    project_wizard::ProjectChoices choices() const;

private:
    CProjWizCliDlg* climate_;
    CProjWizSlpDlg* slope_;
    CProjWizManDlg* management_;
    CProjWizSolDlg* soil_;
    CProjWizPrjDlg* project_;
};

// Runs the wizard; the path of the new project after a successful Finish, else empty.
std::string runProjectWizard(QWidget* parent = nullptr);
