/*
 * Hosts five preference pages in a tabbed dialog and tells each when it is left, entered or asked
 * to store its values. Tabs and pages_ are filled together, so a tab index is also an index into
 * pages_. The first page is activated when the dialog is first shown, later ones as the tab
 * changes. OK and Apply share one storing pass.
 */
#include "desktop/shell/COptionProp.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "desktop/common/AppServices.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/shell/CPageGraph.h"
#include "desktop/shell/CPageProfile.h"
#include "desktop/shell/CPageProject.h"
#include "desktop/shell/CPageView.h"
#include "desktop/shell/CPageWatershed.h"
#include "desktop/shell/HelpKey.h"

namespace {

constexpr int kSheetHelpTopic = res::dialogHelpTopic(res::PreferencesProfilesPage);

}  // namespace

// Members initialise in the header's declaration order, so view_ and project_ must stay declared
// before profile_, whose constructor takes both pointers.
COptionProp::COptionProp(const QString& caption, QWidget* parent, int /*firstPage*/)
    : QDialog(parent),
      tabs_(new QTabWidget(this)),
      view_(new CPageView),
      project_(new CPageProject),
      graph_(new CPageGraph),
      profile_(new CPageProfile(view_, project_)),
      watershed_(new CPageWatershed) {
    setWindowTitle(caption);
    setProperty(kHelpTopicProperty, kSheetHelpTopic);
    for (PreferencesPage* page : {static_cast<PreferencesPage*>(view_), static_cast<PreferencesPage*>(project_),
                                  static_cast<PreferencesPage*>(graph_), static_cast<PreferencesPage*>(profile_),
                                  static_cast<PreferencesPage*>(watershed_)})
        addPage(page);
    watershed_->setSheet(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply |
                                             QDialogButtonBox::Help,
                                         this);
    apply_ = buttons->button(QDialogButtonBox::Apply);
    apply_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &COptionProp::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &COptionProp::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &COptionProp::OnHelp);
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (OnApply()) apply_->setEnabled(false);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);

    // The signal is connected only after the tabs are filled and the index set, so building the
    // sheet activates no page; showEvent does that.
    tabs_->setCurrentIndex(0);  // the View page
    connect(tabs_, &QTabWidget::currentChanged, this, &COptionProp::pageChanged);
}

void COptionProp::addPage(PreferencesPage* page) {
    pages_.push_back(page);
    tabs_->addTab(page, page->tabText());
    // Only true is acted on: one page turning unmodified must not grey Apply while another may
    // still hold changes.
    connect(page, &PreferencesPage::modifiedChanged, this, [this](bool modified) {
        if (modified) apply_->setEnabled(true);
    });
}

void COptionProp::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Never larger than the screen.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableSize();
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    // current_ is negative only before the first activation, so showing the sheet again keeps its
    // page.
    if (current_ < 0) pageChanged(tabs_->currentIndex());
}

void COptionProp::pageChanged(int index) {
    if (index == current_ || index < 0 || index >= static_cast<int>(pages_.size())) return;
    if (current_ >= 0) pages_[static_cast<std::size_t>(current_)]->OnKillActive();
    current_ = index;
    pages_[static_cast<std::size_t>(index)]->activate();
}

// Stops at the first refusal. With pages 0, 1 and 2 shown and 1 refusing, 0 is already stored, 1
// comes to the front and 2 is not asked.
bool COptionProp::OnApply() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        PreferencesPage* page = pages_[i];
        if (!page->wasShown()) continue;
        if (!page->OnOK()) {
            tabs_->setCurrentIndex(static_cast<int>(i));
            return false;
        }
        page->SetModified(false);
    }
    return true;
}

void COptionProp::accept() {
    // A refused value keeps the sheet open.
    if (OnApply()) QDialog::accept();
}

void COptionProp::OnHelp() { appServices().openHelpTopic(kSheetHelpTopic); }

void COptionProp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        // Without a focused widget the current page is looked up; topic 0 falls back to the
        // sheet's own.
        const int topic = helpTopicAt(focusWidget() ? focusWidget() : tabs_->currentWidget());
        appServices().openHelpTopic(topic ? topic : kSheetHelpTopic);
        return;
    }
    QDialog::keyPressEvent(event);
}
