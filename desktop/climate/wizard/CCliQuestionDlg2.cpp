/*
 * Asks a yes/no question and, on Yes, for a weather file, then steers the wizard by the answer.
 * The two radio buttons hold the answer: validatePage turns it into the shared state's
 * dailyDataPath on Next, and nextId reads the same Yes button to name the following page. The path
 * lives in the wizard's state, which this page refers to but does not own.
 */
#include "desktop/climate/wizard/CCliQuestionDlg2.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/qt/FileDialogs.h"

CCliQuestionDlg2::CCliQuestionDlg2(ClimateWizardState& wizard, QWidget* parent) : QWizardPage(parent), wizard_(wizard) {
    setObjectName(res::dialogName(res::ActualDataPage));
    setTitle(QStringLiteral("Use Actual Data to create PAR File"));
    auto* question = new QLabel(QStringLiteral(
        "Do you have daily precipitation, minimum  and maximum tmperature data that you want to use to initialize a "
        "PLUVEX station file?"));
    question->setWordWrap(true);
    auto* sources = new QLabel(QStringLiteral(
        "Daily weather of stations around the world can be found at:\n"
        "https://www.ncei.noaa.gov/products/land-based-station/global-historical-climatology-network-daily\n"
        "https://www.ecad.eu/dailydata/"));
    sources->setWordWrap(true);
    sources->setTextInteractionFlags(Qt::TextSelectableByMouse);
    yes_ = new QRadioButton(QStringLiteral("Yes"));
    yes_->setObjectName(res::controlName(YesChoice));
    no_ = new QRadioButton(QStringLiteral("No"));
    no_->setObjectName(res::controlName(NoChoice));
    // One button is checked from the start, so an untouched page already has an answer and leads
    // to the parameter page.
    no_->setChecked(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(question);
    top->addWidget(yes_);
    top->addWidget(no_);
    top->addSpacing(12);
    top->addWidget(sources);
    top->addStretch();
}

int CCliQuestionDlg2::OnWizardBack() const {
    return wizard_.isUnitedStates() ? res::ClimateLocationPage : res::EquivalentStationPage;
}

bool CCliQuestionDlg2::validatePage() {
    if (!yes_->isChecked()) {
        // A user may come back after choosing a file and switch to No; the earlier path must not
        // stay in the shared state.
        wizard_.dailyDataPath.clear();
        fileChosen_ = false;
        return true;
    }
    trov::qt::FileDialogOptions options;
    options.title = QStringLiteral("Select a file containing the daily climate data:");
    options.filter = QStringLiteral(
        "GDS Climate Files (*.gds)|*.gds|Climate Data Files(*.txt)|*.txt|All Files(*.*)|*.*||");
    options.defaultSuffix = QStringLiteral("gds");
    options.initialPath = QString::fromStdString(gDirectories.climatesDir());
    options.parent = this;
    const auto chosen = trov::qt::chooseOpenFile(options);
    // Cancel in the file dialog keeps the user on this page, with any path from an earlier Yes
    // left in place.
    if (!chosen) return false;
    wizard_.dailyDataPath = chosen->toStdString();
    fileChosen_ = true;
    return true;
}

int CCliQuestionDlg2::nextId() const { return yes_->isChecked() ? res::WeatherImportPage : res::ClimateParameterPage; }
