/*
 * Builds the set of pages a kind needs around one shared state and adapts QWizard's buttons, page
 * order and validation to it. The constructor registers the pages and the start page; after that
 * each page change runs updateButtons, Next asks validateCurrentPage and then nextId, and Cancel
 * goes through reject. The two sheet kinds hand OK straight to their single page's OnOK.
 */
#include "desktop/climate/wizard/CClimWizard.h"

#include <QAbstractButton>

#include "desktop/climate/equivalent/CCliUSEquivDlg.h"
#include "desktop/climate/importer/CClimPortDlg.h"
#include "desktop/climate/wizard/CCliBuildImportDlg.h"
#include "desktop/climate/wizard/CCliDailyDlg.h"
#include "desktop/climate/wizard/CCliObserved.h"
#include "desktop/climate/wizard/CCliParm.h"
#include "desktop/climate/wizard/CCliQuestionDlg2.h"
#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"

namespace {

// The help topic when no page is active.
constexpr int kNoPageTopic = 0x1FFFF;

}  // namespace

CClimWizard::CClimWizard(const QString& caption, QWidget* parent, int kind) : QWizard(parent) {
    // The kind must be stored before the pages are made and isTabbedSheet is asked, since both
    // work from state_.
    state_.kind = kind;
    setWindowTitle(caption);
    setObjectName(QStringLiteral("climateWizard"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    switch (kind) {
    case ClimateWizardState::AddLocation:
        setPage(res::ClimateLocationPage, new CCliObserved(state_));
        setPage(res::ActualDataPage, new CCliQuestionDlg2(state_));
        setPage(res::WeatherImportPage, new CClimPortDlg(state_));
        setPage(res::ClimateParameterPage, new CCliParm(state_));
        setPage(res::ClimateBuildPage, new CCliBuildImportDlg(state_));
        setPage(res::EquivalentStationPage, new CCliUSEquivDlg(state_));
        setStartId(res::ClimateLocationPage);
        break;
    case ClimateWizardState::EditParameters:
        setPage(res::ClimateParameterPage, new CCliParm(state_));
        setStartId(res::ClimateParameterPage);
        break;
    default:  // kinds 3 and 99 start on the importer
        setPage(res::WeatherImportPage, new CClimPortDlg(state_));
        if (kind == ClimateWizardState::ImportDaily) setPage(res::ClimateDailyPage, new CCliDailyDlg(state_));
        setStartId(res::WeatherImportPage);
        break;
    }
    if (isTabbedSheet()) setButtonText(QWizard::FinishButton, QStringLiteral("OK"));
    connect(this, &QWizard::currentIdChanged, this, [this] { updateButtons(); });
    connect(this, &QWizard::helpRequested, this, [this] { appServices().openHelpTopic(helpTopic()); });
    // Sets a first layout before any page is shown; the signal connected above refreshes it when
    // the wizard enters its start page.
    updateButtons();
}

// The pages are deleted by the base class, after state_ is gone, so a page's destructor must not
// use the state.
CClimWizard::~CClimWizard() = default;

bool CClimWizard::isTabbedSheet() const {
    return state_.kind == ClimateWizardState::EditParameters || state_.kind == ClimateWizardState::TextToGds;
}

// A sheet shows OK and Cancel; a wizard shows no Back on its first page.
void CClimWizard::updateButtons() {
    QList<QWizard::WizardButton> buttons{QWizard::HelpButton, QWizard::Stretch};
    if (isTabbedSheet()) {
        buttons << QWizard::FinishButton << QWizard::CancelButton;
    } else {
        if (currentId() != startId()) buttons << QWizard::BackButton;
        buttons << QWizard::NextButton << QWizard::FinishButton << QWizard::CancelButton;
    }
    setButtonLayout(buttons);
}

int CClimWizard::nextId() const {
    const int id = QWizard::nextId();
    // A page can name a successor that this kind did not register; turning it into -1 makes the
    // current page the last one.
    return id == -1 || page(id) ? id : -1;
}

bool CClimWizard::validateCurrentPage() {
    // The constructor registers the parameter page for EditParameters and the importer for
    // TextToGds, so neither pointer is null here. These calls bypass QWizard's own validation, and
    // a false from OnOK keeps the sheet open.
    if (state_.kind == ClimateWizardState::EditParameters) return parameterPage()->OnOK();
    if (state_.kind == ClimateWizardState::TextToGds) return importPage()->OnOK();
    return QWizard::validateCurrentPage();
}

void CClimWizard::reject() {
    // Applies to both kinds that hold the parameter page; OnCancel runs while that page is still
    // current, before the base class closes the dialog.
    if (currentId() == res::ClimateParameterPage) parameterPage()->OnCancel();
    QWizard::reject();
}

int CClimWizard::helpTopic() const {
    return currentPage() ? res::dialogHelpTopic(currentId()) : kNoPageTopic;
}

CCliObserved* CClimWizard::locationPage() const { return qobject_cast<CCliObserved*>(page(res::ClimateLocationPage)); }
CCliQuestionDlg2* CClimWizard::actualDataPage() const {
    return qobject_cast<CCliQuestionDlg2*>(page(res::ActualDataPage));
}
CClimPortDlg* CClimWizard::importPage() const { return qobject_cast<CClimPortDlg*>(page(res::WeatherImportPage)); }
CCliParm* CClimWizard::parameterPage() const { return qobject_cast<CCliParm*>(page(res::ClimateParameterPage)); }
