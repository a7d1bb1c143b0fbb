#include "desktop/exchange/SoilToolLaunch.h"
#include "desktop/shell/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <cmath>
#include <cstring>

#include "desktop/climate/wizard/ClimateWizardCommands.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/hillslope/projectset/projDlg.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/map/drawing/MapPens.h"
#include "desktop/shell/ArchiveImports.h"
#include "desktop/shell/CDataUtilDlg1.h"
#include "desktop/shell/CHollinApp.h"
#include "desktop/shell/COptionProp.h"
#include "desktop/shell/CSplashWnd.h"
#include "desktop/shell/CStartScreen.h"
#include "desktop/shell/CTrovStatusBar.h"
#include "desktop/shell/CommandIcons.h"
#include "desktop/shell/MainMenus.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "desktop/shell/ShellServices.h"
#include "desktop/shell/SoilTools.h"
#include "desktop/shell/UpdateCheck.h"
#include "desktop/shell/WindowArrangement.h"
#include "desktop/watershed/WatershedCommands.h"
#include "engine/config/databases/DatabaseManager.h"
#include "engine/config/records/CropDB.h"
#include "engine/config/records/OperationsDB.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/config/text/Units.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/Document.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/MdiChildFrame.h"
#include "platform/qt/RecentFileList.h"
#include "platform/qt/RunningWork.h"
#include "platform/qt/View.h"

namespace {

constexpr int kRecentFileCount = 4;

QString cMainFrameQstr(const std::string& s) { return QString::fromStdString(s); }

std::optional<std::string> chooseFile(const char* title, const char* filter, const std::string& initial,
                                      const char* suffix = "") {
    trov::qt::FileDialogOptions o;
    o.title = QString::fromLatin1(title);
    o.filter = QString::fromLatin1(filter);
    o.initialPath = cMainFrameQstr(initial);
    o.defaultSuffix = QString::fromLatin1(suffix);
    if (auto chosen = trov::qt::chooseOpenFile(o)) return chosen->toStdString();
    return std::nullopt;
}

// The title on the bar of a menu entry's path ("&File|&Open..." is under "&File").
QString topTitle(const char* path) {
    const char* bar = std::strchr(path, '|');
    return QString::fromLatin1(path, bar ? bar - path : -1);
}

// An export table that could not be written: the box names the file and the reason.
template <class Records>
void exportRecords(Records& db, const std::string& path) {
    std::string why;
    if (!db.exportTable(path, &why)) trov::showErrorBox("Could not export records", path + "\n" + why);
}

// A command's text without its key and accelerator marks, for tips and prompts.
QString plainText(const QString& caption) {
    QString text = caption.left(caption.indexOf(QLatin1Char('\t')));
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("..."))) text.chop(3);
    return text;
}

}  // namespace

CMainFrame::CMainFrame(CHollinApp& app) : app_(app) {
    setObjectName(QStringLiteral("mainFrame"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(mdiArea_);
    // A window that closes hands the frame back to the one active before it (a hillslope
    // window opened from a watershed to that watershed); Ctrl+F6 still steps in the order
    // the windows were opened.
    mdiArea_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // Windows the user moves past the area's edges scroll in it: with the bars off the
    // area would grow the whole frame past the screen to hold them.
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A little smaller than the screen, at its top left corner. The position is
    // the frame's, so the title bar stays on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->availableGeometry();
        resize(s.width() - 50, s.height() - 50);
        move(s.topLeft() + QPoint(1, 1));
    }
    addHandlers();
    connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
        showMenu(res::menuForTemplate(activeTemplate()));
        updateCommandStates();
    });
}

CMainFrame::~CMainFrame() {
    // The area reports its windows going while the frame is taken down.
    disconnect(mdiArea_, nullptr, this, nullptr);
    if (QPointer<QWidget>& window = projectSetWindow()) {
        window->setParent(nullptr);
        window->close();
    }
    projectSetWindow() = nullptr;
    // The document windows go while the frame is whole: a view going tells the
    // frame (the map's scale pane), which must not be half taken down by then.
    delete mdiArea_;
}

QPointer<QWidget>& CMainFrame::projectSetWindow() {
    static QPointer<QWidget> window;
    return window;
}

bool CMainFrame::OnCreate() {
    mainToolBar_ = makeToolBar(res::MainFrame, QStringLiteral("mainToolBar"), Qt::Horizontal);
    watershedToolBar_ = makeToolBar(res::WatershedDocument, QStringLiteral("watershedToolBar"), Qt::Vertical);
    if (!mainToolBar_ || !watershedToolBar_) return false;
    if (gConfiguration) createMapPens();
    addToolBar(Qt::TopToolBarArea, mainToolBar_);
    addToolBar(Qt::RightToolBarArea, watershedToolBar_);
    // Ctrl+Tab steps through the windows as well as Ctrl+F6, whichever menu shows.
    action(cmd::WindowNext)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
    action(cmd::WindowPrevious)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
    addAction(action(cmd::WindowNext));
    addAction(action(cmd::WindowPrevious));
    // Ctrl+F4 closes the active document window, asking about its changes as its close box does.
    auto* closeWindow = new QAction(QStringLiteral("Close"), this);
    closeWindow->setObjectName(QStringLiteral("closeWindowKey"));
    closeWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(closeWindow, &QAction::triggered, this, [this] {
        if (QMdiSubWindow* window = mdiArea_->activeSubWindow()) window->close();
    });
    addAction(closeWindow);
    // The bar comes before the frame shows: one added to a shown frame shows a moment
    // later and lays the frame out again after its first paint.
    menuBar();
    statusBar_ = new CTrovStatusBar(this);
    setStatusBar(statusBar_);
    setStatusText(QStringLiteral("Ready"));
    CSplashWnd::showSplash(this);
    return true;
}

void CMainFrame::ActivateFrame() {
    if (gConfiguration) setWindowTitle(cMainFrameQstr(gConfiguration->getTitle()));
}

void CMainFrame::showEvent(QShowEvent* event) {
    // The menu is built when the first window activates; without one the frame's own menu shows.
    if (currentMenu_ == 0) {
        showMenu(res::MainFrame);
        updateCommandStates();
    }
    QMainWindow::showEvent(event);
    ActivateFrame();
    // The splash came up with the frame, before it was mapped: it stays above.
    if (CSplashWnd* splash = CSplashWnd::current()) splash->raise();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // A run holds its window and project until it returns: it is asked to stop first, as
    // its Cancel does, and the program closes once it has ended.
    if (trov::qt::RunningWork* run = trov::qt::RunningWork::innermost()) {
        event->ignore();
        run->requestStop([frame = QPointer<CMainFrame>(this)](bool ended) {
            if (frame && ended) frame->closeAfterRun();
        });
        return;
    }
    trov::qt::DocManager& docs = app_.docManager();
    if (!docs.saveAllModified()) {
        event->ignore();
        return;
    }
    docs.closeAllDocuments();
    event->accept();
}

void CMainFrame::closeAfterRun() {
    // Once what started the run has returned to the event loop. A box the stopped run still
    // shows (its "cancelled" note) is answered first: the close waits for it, then asks
    // its usual save questions.
    constexpr int kWaitForBoxMs = 100;
    QTimer::singleShot(0, this, [this] {
        if (QApplication::activeModalWidget())
            QTimer::singleShot(kWaitForBoxMs, this, &CMainFrame::closeAfterRun);
        else
            close();
    });
}

QToolBar* CMainFrame::makeToolBar(int resource, const QString& name, Qt::Orientation orientation) {
    const auto buttons = toolbarResource(resource);
    if (buttons.empty()) return nullptr;
    auto* bar = new QToolBar(name, this);
    bar->setObjectName(name);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    // Set before the buttons come, so that docking does not lay them all out again.
    bar->setOrientation(orientation);
    for (int id : buttons) {
        if (id == 0)
            bar->addSeparator();
        else
            bar->addAction(action(id));
    }
    return bar;
}

QAction* CMainFrame::action(int id) {
    auto it = actions_.find(id);
    if (it != actions_.end()) return it->second;
    // One text for the menus, the toolbars and the prompts, whichever window is active.
    const QStringList textAndKey = QString::fromStdString(commandCaption(id)).split(QLatin1Char('\t'));
    auto* a = new QAction(textAndKey.first(), this);
    a->setObjectName(QLatin1String("command") + QString::number(id));
    if (textAndKey.size() > 1) a->setShortcut(QKeySequence(textAndKey[1]));
    a->setIcon(commandIcon(id, *style()));
    const QString tip = plainText(a->text());
    a->setToolTip(tip);
    a->setStatusTip(tip);
    connect(a, &QAction::triggered, this, [this, id] { routeCommand(id); });
    actions_[id] = a;
    return a;
}

void CMainFrame::showMenu(int resource) {
    if (resource == currentMenu_) return;
    currentMenu_ = resource;
    QMenuBar* bar = menuBar();
    // Clearing the bar only takes the menus off it; they go after the current event,
    // as the command that changed the window may come from one of them.
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
    bar->clear();
    for (QAction* held : keyedCommands_) removeAction(held);
    keyedCommands_.clear();
    // The bar shows its titles; each menu gets its items when it first opens, the
    // start-up and every change of window make a dozen menus and a hundred items less.
    QStringList titles;
    for (const MenuEntry& e : menuResource(resource)) {
        const QString title = topTitle(e.path);
        if (!titles.contains(title)) {
            titles << title;
            QMenu* menu = bar->addMenu(title);
            connect(menu, &QMenu::aboutToShow, this, [this, menu, resource, title] {
                if (menu->isEmpty() && resource == currentMenu_) fillMenu(*menu, resource, title);
            });
            connect(menu, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
        }
        // A command's keys work before its menu has opened.
        if (e.id != 0 && std::strchr(e.path, '\t')) {
            QAction* a = action(e.id);
            addAction(a);
            keyedCommands_.push_back(a);
        }
    }
    updateRecentFiles();
}

void CMainFrame::fillMenu(QMenu& top, int resource, const QString& title) {
    std::map<QString, QMenu*> menus;  // the submenus made, by path
    const auto menuAt = [&](const QString& path) {
        QMenu* menu = &top;
        for (qsizetype from = title.size(); from < path.size();) {
            qsizetype to = path.indexOf(QLatin1Char('|'), from + 1);
            if (to < 0) to = path.size();
            const QString sub = path.left(to);
            auto [at, made] = menus.try_emplace(sub, nullptr);
            if (made) {
                at->second = menu->addMenu(path.mid(from + 1, to - from - 1));
                connect(at->second, &QMenu::aboutToShow, this, &CMainFrame::updateCommandStates);
            }
            menu = at->second;
            from = to;
        }
        return menu;
    };
    for (const MenuEntry& e : menuResource(resource)) {
        if (topTitle(e.path) != title) continue;
        const QString path = QString::fromLatin1(e.path);
        if (e.id == 0) {
            menuAt(path)->addSeparator();
            continue;
        }
        QMenu* menu = menuAt(path.left(path.lastIndexOf(QLatin1Char('|'))));
        if (e.id == cmd::FileMru1) {
            for (int i = 0; i < kRecentFileCount; ++i) menu->addAction(action(cmd::FileMru1 + i));
            updateRecentFiles();
            continue;
        }
        if (e.id == cmd::WindowList) {
            for (int i = 0; i < cmd::kWindowListSize; ++i) menu->addAction(action(cmd::WindowList + i));
            updateWindowList();
            continue;
        }
        menu->addAction(action(e.id));
    }
}

QAction* CMainFrame::madeAction(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::updateRecentFiles() {
    const auto& files = app_.recentFiles().files();
    // The entries are made with the menu that lists them.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = madeAction(cmd::FileMru1 + i);
        if (!a) continue;
        const bool present = static_cast<std::size_t>(i) < files.size();
        a->setVisible(present);
        if (present) a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(cMainFrameQstr(files[static_cast<std::size_t>(i)])));
    }
}

trov::qt::CommandTarget* CMainFrame::activeView() const {
    auto* frame = qobject_cast<trov::qt::MdiChildFrame*>(mdiArea_->activeSubWindow());
    return frame ? frame->activeView() : nullptr;
}

trov::qt::CommandTarget* CMainFrame::activeDocument() const {
    auto* frame = qobject_cast<trov::qt::MdiChildFrame*>(mdiArea_->activeSubWindow());
    return frame ? frame->document() : nullptr;
}

int CMainFrame::activeTemplate() const {
    auto* frame = qobject_cast<trov::qt::MdiChildFrame*>(mdiArea_->activeSubWindow());
    trov::qt::Document* doc = frame ? frame->document() : nullptr;
    return doc && doc->docTemplate() ? doc->docTemplate()->resourceId() : 0;
}

void CMainFrame::routeCommand(int id) {
    trov::qt::CommandTarget* view = activeView();
    trov::qt::CommandTarget* doc = activeDocument();
    if (!(view && view->onCommand(id)) && !(doc && doc->onCommand(id)) && !onCommand(id)) app_.onCommand(id);
    updateCommandStates();
}

void CMainFrame::updateWindowList() {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    for (int i = 0; i < cmd::kWindowListSize; ++i) {
        QAction* a = madeAction(cmd::WindowList + i);
        if (!a) continue;
        const bool present = i < windows.size();
        a->setVisible(present);
        if (present) a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(windows[i]->windowTitle()));
    }
}

void CMainFrame::updateCommandStates() {
    updateWindowList();
    const trov::qt::CommandTarget* targets[] = {activeView(), activeDocument(), this, &app_};
    for (auto& [id, a] : actions_) {
        std::optional<bool> enabled, checked;
        for (const trov::qt::CommandTarget* t : targets) {
            if (!t) continue;
            if (!enabled) enabled = t->commandEnabled(id);
            if (!checked) checked = t->commandChecked(id);
        }
        a->setEnabled(enabled.value_or(false));
        a->setCheckable(checked.has_value());
        if (checked) a->setChecked(*checked);
    }
}

bool CMainFrame::onCommand(int id) {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    it->second();
    return true;
}

std::optional<bool> CMainFrame::commandChecked(int id) const {
    if (id == cmd::ViewToolbar) return mainToolBar_ && !mainToolBar_->isHidden();
    if (id == cmd::ViewStatusBar) return statusBar_ && !statusBar_->isHidden();
    if (id < cmd::WindowList || id >= cmd::WindowList + cmd::kWindowListSize) return std::nullopt;
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
    const int at = id - cmd::WindowList;
    return at < windows.size() && windows[at] == mdiArea_->activeSubWindow();
}

std::optional<bool> CMainFrame::commandEnabled(int id) const {
    if (id >= cmd::WindowList && id < cmd::WindowList + cmd::kWindowListSize)
        return id - cmd::WindowList < mdiArea_->subWindowList().size();
    if (id == cmd::WindowNext || id == cmd::WindowPrevious) return mdiArea_->subWindowList().size() > 1;
    if (id == cmd::WindowCascade || id == cmd::WindowTile) return !mdiArea_->subWindowList().isEmpty();
    if (id == cmd::ZoomIn || id == cmd::ZoomOut) return res::isWatershedTemplate(activeTemplate());
    if (id >= cmd::FileMru1 && id < cmd::FileMru1 + kRecentFileCount)
        return static_cast<std::size_t>(id - cmd::FileMru1) < app_.recentFiles().files().size();
    if (handlers_.count(id)) return true;
    return std::nullopt;
}

void CMainFrame::addHandlers() {
    using namespace cmd;
    handlers_[FileNew] = [this] { onFileNew(); };
    handlers_[FileOpen] = [this] { onFileOpen(); };
    handlers_[OpenWatershed] = [this] { onOpenWatershed(); };
    handlers_[OpenProjectSet] = [this] { onOpenProjectSet(); };
    handlers_[NewProjectSet] = [this] {
        if (!projDlg::current()) projDlg::newProjectSet(this);
    };
    handlers_[TaskSelector] = [this] { onTaskSelector(); };
    handlers_[watershed_cmd::TaskSelector] = [this] { onTaskSelector(); };
    handlers_[SoilArchiveProgram] = [] { startSoilExtractor(); };
    handlers_[HillslopeWizard] = [] { runStartTask(CStartScreen::kNewProject); };
    handlers_[DatabaseMaintenance] = [this] { onDatabaseMaintenance(); };
    handlers_[ImportProjectHillslope] = [this] { onImportProject(); };
    handlers_[ImportProjectWatershed] = [this] { onImportProject(); };
    handlers_[ImportDataZip] = [this] { onImportDataZip(); };
    handlers_[ExportCropRecords] = [this] {
        if (CropDB* db = gDatabaseManager ? gDatabaseManager->getCropDB() : nullptr)
            if (auto path = chooseExportFile()) exportRecords(*db, *path);
    };
    handlers_[ExportOperationsRecords] = [this] {
        if (OperationsDB* db = gDatabaseManager ? gDatabaseManager->getOperationsDB() : nullptr)
            if (auto path = chooseExportFile()) exportRecords(*db, *path);
    };
    handlers_[ImportSoilDatabase] = [this] { onImportSoilDatabase(); };
    handlers_[AddClimateLocation] = [this] {
        // The window the command came from, taken before the sheet is active; whatever the
        // sheet's end, it shows the climates as they now are.
        const QPointer<CHollinView> view = dynamic_cast<CHollinView*>(activeView());
        runAddClimateLocation(this);
        if (view) view->updateClimateLabels();
    };
    handlers_[ClimateParEditor] = [this] { runClimateParEditor(this); };
    handlers_[TextToGds] = [this] { runTextToGds(this); };
    handlers_[WindowCascade] = [this] { window_arrangement::cascade(*mdiArea_); };
    handlers_[WindowTile] = [this] { window_arrangement::tile(*mdiArea_); };
    handlers_[WindowNext] = [this] { stepWindow(1); };
    handlers_[WindowPrevious] = [this] { stepWindow(-1); };
    for (int i = 0; i < kWindowListSize; ++i)
        handlers_[WindowList + i] = [this, i] {
            const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
            if (i >= windows.size()) return;
            if (windows[i]->isMinimized()) windows[i]->showNormal();
            mdiArea_->setActiveSubWindow(windows[i]);
        };
    handlers_[HelpFinder] = [this] { onHelpFinder(); };
    handlers_[Preferences] = [this] {
        COptionProp sheet(COptionProp::kCaption, this, 1);
        sheet.exec();
        // The active window shows what the sheet changed: a hillslope window takes the
        // switches it keeps, a map repaints.
        if (auto* view = dynamic_cast<CHollinView*>(activeView()))
            view->takePreferences();
        else if (auto* other = dynamic_cast<QWidget*>(activeView()))
            other->update();
    };
    handlers_[CheckForUpdates] = [] { runUpdateCheck(); };
    handlers_[AppExit] = [this] { close(); };
    handlers_[ViewToolbar] = [this] { mainToolBar_->setHidden(!mainToolBar_->isHidden()); };
    handlers_[ViewStatusBar] = [this] { statusBar_->setHidden(!statusBar_->isHidden()); };
    for (int i = 0; i < kRecentFileCount; ++i)
        handlers_[FileMru1 + i] = [this, i] {
            const auto& files = app_.recentFiles().files();
            if (static_cast<std::size_t>(i) < files.size()) app_.OpenDocumentFile(std::string(files[static_cast<std::size_t>(i)]));
        };
}

void CMainFrame::stepWindow(int by) {
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();  // in the order they were opened
    const auto count = windows.size();
    if (count == 0) return;
    qsizetype at = windows.indexOf(mdiArea_->activeSubWindow());
    if (at < 0) at = by > 0 ? count - 1 : 0;
    for (qsizetype i = 1; i <= count; ++i) {
        QMdiSubWindow* next = windows[((at + by * i) % count + count) % count];
        if (next->isHidden()) continue;
        mdiArea_->setActiveSubWindow(next);
        return;
    }
}

void CMainFrame::setStatusText(const QString& text) { statusBar_->setPaneText(CTrovStatusBar::Message, text); }

void CMainFrame::hideCoordinatePanes() {
    statusBar_->setPaneDisabled(CTrovStatusBar::X, true);
    statusBar_->setPaneDisabled(CTrovStatusBar::Y, true);
}

CMainFrame::ScaleBar CMainFrame::computeMapScale(float unitsPerPixel, int metric, float factor) {
    const double perPixel = static_cast<double>(unitsPerPixel) * (metric == 1 ? 1.0 : static_cast<double>(factor));
    ScaleBar s;
    s.metric = metric == 1 ? 1 : 0;
    s.value = static_cast<int>(std::trunc(50.0 * perPixel));
    if (s.value > 5000 || s.value < 10) {
        s.pixels = 50;
        return s;
    }
    if (s.value >= 1000)
        s.value = (s.value + 500) / 1000 * 1000;
    else if (s.value >= 100)
        s.value = (s.value + 50) / 100 * 100;
    else
        s.value = (s.value + 5) / 10 * 10;
    s.pixels = static_cast<int>(std::trunc(s.value / perPixel));
    return s;
}

void CMainFrame::setMapScale(float unitsPerPixel, int metric) {
    if (unitsPerPixel < 0) {
        statusBar_->setScaleOwnerDrawn(false, 0);
        return;
    }
    // Metres to the display's length unit.
    const float factor = gConfiguration && !gConfiguration->isMetric() ? convertMetersToFeet(1.0f) : 1.0f;
    const ScaleBar s = computeMapScale(unitsPerPixel, metric, factor);
    statusBar_->setScale(s.value, s.pixels, s.metric);
    statusBar_->setScaleOwnerDrawn(true, 2 * s.pixels + 25);
}

void CMainFrame::onFileNew() {
    if (gConfiguration) app_.OpenDocumentFile(gDirectories.getProjectsDir() + "/" + gConfiguration->getTemplate());
}

void CMainFrame::onFileOpen() {
    if (auto path = chooseFile("Select a project file:", "TROV Project Files(*.prj)|*.prj||",
                               gDirectories.getProjectsDir() + "/unnamed.prj", "prj"))
        app_.OpenDocumentFile(*path);
}

void CMainFrame::onOpenWatershed() {
    if (auto path = chooseFile("Select a watershed project file:", "TROV Watershed Files(*.prw;*.prd)|*.prw;*.prd||",
                               gDirectories.getProjectsDir() + "/unnamed.prw"))
        app_.OpenDocumentFile(*path);
}

void CMainFrame::onOpenProjectSet() {
    const auto path = chooseFile("Select a TROV Project Set:", "TROV Project Sets(*.prs)|*.prs||",
                                 gDirectories.getProjectsDir() + "/unnamed.prs", "prs");
    // One project set window at a time: an open one stays as it is.
    if (path && !projDlg::current()) projDlg::openProjectSet(*path, this);
}

void CMainFrame::onTaskSelector() {
    runStartScreen(this, [this](int id) { onCommand(id); });
}

void CMainFrame::onDatabaseMaintenance() {
    if (app_.docManager().hasOpenDocuments()) {
        trov::showErrorBox("Warning", "Please first close all project windows.");
        return;
    }
    CDataUtilDlg1 window(this);
    if (window.exec() != QDialog::Accepted) return;
    const std::string& kind = window.getKind();
    const std::string& path = window.getChosenPath();
    if (kind == "Projects")
        app_.OpenDocumentFile(path + ".prj");
    else if (kind == "Watershed Projects")
        app_.OpenDocumentFile(path + ".prw");
    else if (kind == "Project Sets" && !projDlg::current())
        projDlg::openProjectSet(path + ".prs", this);
}

void CMainFrame::onImportProject() {
    if (auto path = chooseFile("Select a project zip file:", "Archived Projects(*.zip)|*.zip||",
                               gDirectories.getProjectsDir()))
        importProjectArchive(*path);
}

std::optional<std::string> CMainFrame::chooseExportFile() {
    trov::qt::FileDialogOptions options;
    options.title = "Save data to file";
    options.filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||";
    options.defaultSuffix = "txt";
    options.initialPath = QString::fromStdString(gDirectories.getDataFolder());
    options.parent = this;
    auto chosen = trov::qt::chooseSaveFile(options);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void CMainFrame::onImportDataZip() {
    if (auto path = chooseFile("Select a project zip file:", "Archived Projects(*.zip)|*.zip||",
                               gDirectories.getProjectsDir()))
        importDataArchive(*path, gDirectories.getDataFolder());
}

void CMainFrame::onImportSoilDatabase() {
    if (auto path = soil_tools::chooseSoilDatabase(this)) runSoilDatabaseImport(*path);
}

void CMainFrame::onHelpFinder() { app_.openHelpContents(); }
