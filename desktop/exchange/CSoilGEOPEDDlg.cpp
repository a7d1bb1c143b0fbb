/*
 * Leads the user from a state and county through survey area, map unit and component to a soil
 * file fetched from a web service. Each list narrows the next: the county names come from the
 * local catalog, the other three lists from queries that runQuery() sends and fills in. The key
 * stored with a chosen entry goes into the following request, so the buttons are meant to be
 * pressed from top to bottom. OnFetchSoilFile() then builds the file's name and folder, has the
 * service save it and closes the window.
 */
#include "desktop/exchange/CSoilGEOPEDDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/SoilFileStore.h"
#include "engine/config/session/Session.h"
#include "platform/core/Reporter.h"
#include "platform/qt/WaitCursor.h"

using soil_web::SoilChoice;
using soil_web::SoilQuery;

namespace {

constexpr int kStateList = 1370, kCountyList = 1374, kSurveyAreaList = 1371, kMapUnitList = 1372,
              kComponentList = 1373;
constexpr int kSurveyAreasButton = 1007, kMapUnitsButton = 1009, kComponentsButton = 1008, kHelpButton = 1072;
constexpr int kListWidth = 46;  // characters

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QComboBox* list) { return list->currentText().toStdString(); }

// Gives 0 when nothing is chosen, as in an empty list. OnFetchSoilFile() relies on this to tell
// that there is no component.
std::uint32_t chosenKey(const QComboBox* list) {
    return list->currentIndex() < 0 ? 0 : list->currentData().value<std::uint32_t>();
}

// The lists keep their entries sorted by the text shown, without regard to case.
void fillSorted(QComboBox* list, std::vector<SoilChoice> choices) {
    // The sort is stable, so entries whose texts differ only in case keep the order they arrived
    // in.
    std::stable_sort(choices.begin(), choices.end(), [](const SoilChoice& a, const SoilChoice& b) {
        return qs(a.text).compare(qs(b.text), Qt::CaseInsensitive) < 0;
    });
    for (const auto& c : choices) list->addItem(qs(c.text), QVariant::fromValue(c.key));
    // The first entry is chosen at once, so the next step has a key without a click. An empty list
    // gets -1, which chosenKey() turns into 0.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void fillSorted(QComboBox* list, const std::vector<std::string>& names) {
    std::vector<SoilChoice> choices;
    // State and county names have no key and get 0; these two lists are read by their text.
    for (const auto& n : names) choices.push_back({n, 0});
    fillSorted(list, std::move(choices));
}

QComboBox* makeList(QWidget* parent, int control) {
    auto* list = new QComboBox(parent);
    list->setObjectName(res::controlName(control));
    list->setMinimumContentsLength(kListWidth);
    // The width follows the fixed number of characters and not the entries, so the window does not
    // change size when a query brings in long names.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QPushButton* makeButton(QWidget* parent, const char* caption, int control) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(res::controlName(control));
    // Keeps Enter with the fetch button, the dialog's default, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

CSoilGEOPEDDlg::CSoilGEOPEDDlg(QWidget* parent)
    : QDialog(parent),
      catalog_(gDirectories.getDataDir()),
      state_(makeList(this, kStateList)),
      county_(makeList(this, kCountyList)),
      surveyArea_(makeList(this, kSurveyAreaList)),
      mapUnit_(makeList(this, kMapUnitList)),
      component_(makeList(this, kComponentList)),
      surveyAreasButton_(makeButton(this, "Get Survey Areas", kSurveyAreasButton)),
      mapUnitsButton_(makeButton(this, "Get Map Units", kMapUnitsButton)),
      componentsButton_(makeButton(this, "Get Components", kComponentsButton)),
      fetchButton_(new QPushButton("Get TROV Soil", this)),
      helpButton_(makeButton(this, "Help", kHelpButton)) {
    setWindowTitle("GEOPED Soils Web Service");
    setObjectName(res::dialogName(kResource));

    auto* grid = new QGridLayout;
    const std::pair<const char*, QComboBox*> rows[] = {{"State:", state_},
                                                        {"County:", county_},
                                                        {"Survey Area:", surveyArea_},
                                                        {"Soil (MUNAME):", mapUnit_},
                                                        {"Soil (Component):", component_}};
    int row = 0;
    for (const auto& [label, list] : rows) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(list);
        grid->addWidget(caption, row, 0);
        grid->addWidget(list, row++, 1);
    }
    // Each button stands beside the list it reads and fills the one below: "Get Survey Areas" is
    // in the county row and fills row 2, "Get Map Units" in row 2 fills row 3, and "Get
    // Components" in row 3 fills row 4.
    grid->addWidget(surveyAreasButton_, 1, 2);
    grid->addWidget(mapUnitsButton_, 2, 2);
    grid->addWidget(componentsButton_, 3, 2);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    fetchButton_->setDefault(true);
    buttons->addButton(fetchButton_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    buttons->addButton(helpButton_, QDialogButtonBox::HelpRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);

    // activated comes only from a choice made by the user, not from a change made in code, so the
    // constructor calls fillCounties() itself.
    connect(state_, &QComboBox::activated, this, &CSoilGEOPEDDlg::fillCounties);
    connect(surveyAreasButton_, &QPushButton::clicked, this, &CSoilGEOPEDDlg::OnGetSurveyAreas);
    connect(mapUnitsButton_, &QPushButton::clicked, this, &CSoilGEOPEDDlg::OnGetMapUnits);
    connect(componentsButton_, &QPushButton::clicked, this, &CSoilGEOPEDDlg::OnGetComponents);
    connect(fetchButton_, &QPushButton::clicked, this, &CSoilGEOPEDDlg::OnFetchSoilFile);
    // Only rejected is connected. The fetch button has the accept role, but its own click handler
    // does the work and then calls accept().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this,
            [] { appServices().openHelpTopic(res::dialogHelpTopic(kResource)); });

    // The states must be filled first, as fillCounties() reads the state chosen in that list.
    fillSorted(state_, CountyCatalog::stateNames());
    fillCounties();
}

void CSoilGEOPEDDlg::fillCounties() {
    // fillSorted() appends to what is there, so the former state's counties have to go first.
    county_->clear();
    fillSorted(county_, catalog_.counties(text(state_)));
}

std::optional<std::string> CSoilGEOPEDDlg::chosenStateCode() const { return CountyCatalog::stateCode(text(state_)); }

// Fills one list from one query and returns false when there is no service address or the query
// fails. The list is emptied before either test, so a failure leaves it empty and not with choices
// that belong to an earlier request.
bool CSoilGEOPEDDlg::runQuery(SoilQuery kind, QComboBox* list, const std::optional<std::string>& url,
                              const std::string& request) {
    list->clear();
    if (!url) return false;
    std::optional<std::vector<SoilChoice>> choices;
    {
        // The block ends the wait cursor as soon as the query returns, before the list is filled
        // or a message box opens.
        trov::qt::WaitCursor wait;
        choices = service_.query(kind, *url, request);
    }
    if (!choices) return false;
    fillSorted(list, std::move(*choices));
    return true;
}

bool CSoilGEOPEDDlg::getSurveyAreas() {
    const std::string code = chosenStateCode().value_or("");
    const std::string county = text(county_);
    // Emptied before the question below, so the old survey areas are gone even when the user
    // answers No.
    surveyArea_->clear();
    const auto url = SoilWebService::dataServiceUrl();
    if (!url) return false;
    // Only this first step asks; the queries for map units and components go out without a
    // question.
    if (!trov::askYesNo("Using External web service",
                        "This will use a web service at: " + *url + " to create a soil file. Proceed?"))
        return false;
    return runQuery(SoilQuery::SurveyAreas, surveyArea_, url, soil_web::surveyAreasRequest(code, county));
}

bool CSoilGEOPEDDlg::getMapUnits() {
    return runQuery(SoilQuery::MapUnits, mapUnit_, SoilWebService::dataServiceUrl(),
                    soil_web::mapUnitsRequest(chosenKey(surveyArea_)));
}

bool CSoilGEOPEDDlg::getComponents() {
    return runQuery(SoilQuery::Components, component_, SoilWebService::dataServiceUrl(),
                    soil_web::componentsRequest(chosenKey(mapUnit_)));
}

void CSoilGEOPEDDlg::showQueryError(bool ok, const char* caption) const {
    if (!ok) trov::showErrorBox(caption, service_.errorText());
}

void CSoilGEOPEDDlg::OnGetSurveyAreas() { showQueryError(getSurveyAreas(), "Get Surverys Error"); }
void CSoilGEOPEDDlg::OnGetMapUnits() { showQueryError(getMapUnits(), "Get Map Units Error"); }
void CSoilGEOPEDDlg::OnGetComponents() { showQueryError(getComponents(), "Get Components Error"); }

void CSoilGEOPEDDlg::requestSoilFile(const std::filesystem::path& fileName, std::uint32_t cokey) {
    // Starts as Failed and is overwritten by the service's answer. It is declared outside the
    // block so that the wait cursor is gone before a box is shown.
    SoilWebService::SoilSave saved = SoilWebService::SoilSave::Failed;
    {
        trov::qt::WaitCursor wait;
        saved = service_.requestSoilFile(fileName, cokey);
    }
    // After No to replacing the file there, the user's answer is the end of it.
    if (saved == SoilWebService::SoilSave::Saved)
        trov::showInfoBox("TROV Soil data retrieved from GEOPED", fileName.filename().string());
    else if (saved == SoilWebService::SoilSave::Failed)
        trov::showErrorBox("Get Soil File Error", service_.errorText());
}

void CSoilGEOPEDDlg::OnFetchSoilFile() {
    const std::uint32_t cokey = chosenKey(component_);
    const std::string component = soil_web::componentName(text(component_));
    const auto code = chosenStateCode();
    // A request needs a component key other than 0, a state code, a file name and a folder. When
    // one of them is missing nothing is requested, and the window closes all the same.
    if (cokey != 0 && code) {
        const auto name = soil_web::soilFileName(component, cokey);
        // The folder is worked out only when there is a name, so a folder being present below
        // means that both can be used.
        const auto folder = name ? soil_web::soilFolder(gDirectories.soilsDir(), *code, text(surveyArea_)) : std::nullopt;
        if (folder) requestSoilFile(*folder / *name, cokey);
    }
    accept();
}
