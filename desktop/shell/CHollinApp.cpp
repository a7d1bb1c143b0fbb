#include "desktop/shell/CHollinApp.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "desktop/climate/web/CliWebServDlg.h"
#include "desktop/common/CommandIds.h"
#include "desktop/common/ResourceIds.h"
#include "desktop/exchange/CFileImport.h"
#include "desktop/exchange/MissingFileChooser.h"
#include "desktop/resources/ProgramIcons.h"
#include "desktop/shell/CAboutDlg.h"
#include "desktop/shell/CCommandLineInfo2.h"
#include "desktop/shell/CMainFrame.h"
#include "desktop/shell/CSplashWnd.h"
#include "desktop/shell/CStartScreen.h"
#include "desktop/shell/ChannelEditorHooks.h"
#include "desktop/shell/CommandIcons.h"
#include "desktop/shell/ExtensionConfig.h"
#include "desktop/shell/HelpKey.h"
#include "desktop/common/CChildFrame.h"
#include "desktop/hillslope/window/CHollinDoc.h"
#include "desktop/hillslope/window/CHollinView.h"
#include "desktop/watershed/window/CWaterDoc.h"
#include "desktop/watershed/window/CWaterView.h"
#include "desktop/shell/DemWindow.h"
#include "desktop/shell/WatershedStatusPanes.h"
#include "desktop/shell/ShellServices.h"
#include "desktop/shell/StartupFiles.h"
#include "desktop/watershed/panel/CLayoutView.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/DocManager.h"
#include "platform/qt/DocTemplate.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/HelpTopics.h"
#include "platform/qt/ProgramStyle.h"
#include "platform/qt/RecentFileList.h"

namespace fs = std::filesystem;
using Outcome = CHollinApp::Outcome;

namespace {

CHollinApp* gApp = nullptr;

constexpr const char* kMissingCaption = "TROV Data Files Missing";

Outcome endAtOnce(int code) { return {Outcome::Kind::EndAtOnce, code}; }

template <class Doc>
std::unique_ptr<trov::qt::DocTemplate> makeTemplate(int resource, const char* text,
                                                    trov::qt::DocTemplate::ViewFactory makeView,
                                                    CChildFrame::Kind kind, CChildFrame::PaneFactory sidePane = {}) {
    return std::make_unique<trov::qt::DocTemplate>(
        resource, text, [] { return std::make_unique<Doc>(); }, std::move(makeView),
        [kind, sidePane = std::move(sidePane)] { return new CChildFrame(kind, sidePane); });
}

}  // namespace

CHollinApp::CHollinApp(std::string programPath, std::vector<std::string> arguments)
    : programPath_(std::move(programPath)),
      arguments_(std::move(arguments)),
      services_(std::make_unique<ShellServices>(*this)),
      recentFiles_(std::make_unique<trov::qt::RecentFileList>(QStringLiteral("trovdesk"), 4)),
      docManager_(std::make_unique<trov::qt::DocManager>()) {
    gApp = this;
    setAppServices(services_.get());
}

CHollinApp::~CHollinApp() {
    if (qApp) qApp->removeEventFilter(this);
    mainFrame_.reset();
    if (gApp == this) gApp = nullptr;
}

CHollinApp* CHollinApp::instance() { return gApp; }

std::string CHollinApp::installDirFromProgram(const std::string& programPath) {
    return fs::path(programPath).parent_path().parent_path().string();
}

std::string CHollinApp::programDir() const { return fs::path(programPath_).parent_path().string(); }

bool CHollinApp::findInstallation() {
    installDir_ = installDirFromProgram(programPath_);
    if (checkInstallFiles(installDir_)) return true;
    if (!trov::askYesNo(kMissingCaption, "Can't find TROV installation files. Do you want to search for them?"))
        return false;
    if (auto chosen = trov::qt::chooseFolder(QStringLiteral("Choose where TROV data files are located"))) {
        if (!checkInstallFiles(chosen->toStdString())) {
            trov::showInfoBox(kMissingCaption, "Can't find TROV installation files.");
            return false;
        }
        installDir_ = chosen->toStdString();
    }
    // A cancelled search goes on with the program's own installation (and fails later).
    return true;
}

void CHollinApp::registerHillslopeTemplate() {
    docManager_->addDocTemplate(makeTemplate<CHollinDoc>(
        res::HillslopeDocument, "\nHillFile\nHillFile\nHillslopes *.prj\n.prj\nHillFile.Document\nHillFile Document",
        [this] {
            auto* view = new CHollinView;
            view->setStartSettings({startProject_, [] { CSplashWnd::hideIfShown(); }});
            return view;
        },
        CChildFrame::HillslopeKind));
}

void CHollinApp::registerWatershedTemplates() {
    installChannelEditorHooks();
    docManager_->addDocTemplate(makeTemplate<CWaterDoc>(
        res::WatershedDocument, "\nNetFile\nNetFile\nWatersheds *.prw\n.prw\nNetFile.Document\nNetFile Document",
        [this] {
            auto* view = new CWaterView;
            view->setFrameEntries([this](int id) { return mainFrame_ ? mainFrame_->action(id) : nullptr; });
            return view;
        },
        CChildFrame::WatershedKind,
        [] { return new CLayoutView(nullptr, nullptr); }));
    if (mainFrame_) CWaterView::setStatusPanes(watershedStatusPanes(*mainFrame_));
    docManager_->addDocTemplate(makeTemplate<CWaterDemDoc>(
        res::WatershedDemDocument,
        "\nGridFile\nGridFile\nWatershed DEMs *.prd\n.prd\nGridFile.Document\nGridFile Document",
        [] { return new CWaterDemView; }, CChildFrame::DemKind,
        [] { return new DemControlPane(QStringLiteral("DEM controls"), 376); }));
}

Outcome CHollinApp::InitInstance() {
    startProject_.clear();
    CCommandLineInfo2 commandLine;
    commandLine.parse(arguments_);
    startProject_ = commandLine.startProject();
    CSplashWnd::enable(commandLine.showSplash());
    // A missing file a project names is replaced through the data-file import window.
    installMissingFileChooser([] { CSplashWnd::hideIfShown(); });
    // The import window's "More Climates" fetches from the climate web service.
    CFileImport::setClimateWebService([] {
        CliWebServDlg dialog(QApplication::activeWindow());
        dialog.exec();
    });
    if (qApp) {
        qApp->installEventFilter(this);
        // The program's own icon on every window, its child windows and boxes included;
        // it reads its picture when a window first draws it.
        QApplication::setWindowIcon(trov::resources::programIcon(QStringLiteral("trovdesk")));
        useIconTheme();
        trov::qt::useProgramStyle();
    }

    if (!findInstallation()) return endAtOnce(-1);
    workingDir_ = installDir_;
    // The engine takes relative paths (the extension's "rem ./..." lines, file
    // names in projects and inputs) against the working directory.
    std::error_code ec;
    fs::current_path(workingDir_, ec);

    if (!sessionDirIsWritable(workingDir_)) {
        trov::showErrorBox("Read Only Directory Detected",
                           trov::strprintf("The directory: %s is readonly and can not be used to run TROV "
                                           "simulations.\nTROV should be reinstalled to another location.\n\n"
                                           "Windows 7 and Vista users: install TROV to a location outside of "
                                           "Program Files",
                                           workingDir_.c_str()));
        return endAtOnce(-1);
    }
    trov::showInfoBox("TROV Directories Being Used",
                      trov::strprintf("TROV install to be used:\n%s\n\nTROV Working Directory:\n%s",
                                      installDir_.c_str(), workingDir_.c_str()));

    if (!unpackDataZip(installDir_))
        trov::showErrorBox("TROV Ending", "Error starting TROV, could not install data files");
    makeListedFilesWritable(installDir_);
    readExtensionConfig(workingDir_);

    const int started = initInterface(workingDir_ + "/trovdesk/database.txt", installDir_, workingDir_, workingDir_,
                                      SessionDirProbe::AlreadyProbed);
    if (started == 0) {
        trov::showErrorBox("TROV Ending", "Error starting TROV for Windows");
        return endAtOnce(1);
    }
    // The crop definitions of another version have been reported already.
    if (started < 0) return endAtOnce(1);
    if (!gDirectories.writeList()) trov::showErrorBox("Failed to list directories", workingDir_);
    if (!initConfiguration()) {
        trov::showErrorBox("Error starting trovdesk", interfaceErrorText());
        return {Outcome::Kind::EndNormally, 99};
    }

    // Saves killed in an earlier session may have left their temporaries beside the files.
    removeStaleSaveTemporaries();
    recentFiles_->load();
    registerHillslopeTemplate();
    mainFrame_ = std::make_unique<CMainFrame>(*this);
    if (!mainFrame_->OnCreate()) return {Outcome::Kind::Fail, 0};
    docManager_->setMdiArea(mainFrame_->mdiArea());
    // A start project that does not open has been told to the user and leaves no window:
    // the frame runs on without one, ready for File > Open.
    docManager_->newDocument();
    mainFrame_->show();
    // Active at once: its first window's focus is in place for the first paint, rather
    // than the window painting again when the window system activates it a moment later.
    // (activateWindow() only asks the window system; newer Qt marks this call deprecated.)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(mainFrame_.get());
    QT_WARNING_POP
    registerWatershedTemplates();

    checkWinterSettingsFile();
    if (gConfiguration->getStartScreen())
        runStartScreen(nullptr, [frame = mainFrame_.get()](int id) { frame->onCommand(id); });
    deleteTempPlotFiles();
    return {Outcome::Kind::Run, 0};
}

int CHollinApp::ExitInstance() {
    // A profile that could not be saved at the end has shown its box; the exit code says so too.
    return termInterface() ? 0 : 1;
}

bool CHollinApp::eventFilter(QObject* watched, QEvent* event) {
    if (CSplashWnd::preTranslate(event)) return true;
    // F1 that no widget of a window took on its way up: the window's help topic.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow()) {
            QWidget* focus = QApplication::focusWidget();
            const int topic = helpTopicAt(focus && window->isAncestorOf(focus) ? focus : window);
            if (topic)
                openHelpTopic(topic);
            else
                openHelpContents();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CHollinApp::AddToRecentFileList(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".prj" || ext == ".prs" || ext == ".prw" || ext == ".pdm") {
        recentFiles_->add(path);
        if (mainFrame_) mainFrame_->updateRecentFiles();
    }
}

trov::qt::Document* CHollinApp::OpenDocumentFile(const std::string& path) {
    trov::qt::Document* doc = docManager_->openDocumentFile(path);
    // A watershed hillslope's window path ends in the marker "@": it names no file to reopen.
    if (doc && !path.empty() && path.back() != '@') AddToRecentFileList(path);
    return doc;
}

void CHollinApp::prepareHelp() const {
    std::error_code ec;
    const std::string help = trov::qt::helpFolder(programPath_);
    if (!fs::is_directory(help, ec))
        trov::showErrorBox("Error: Help not found", trov::strprintf("Could not find Help file: %s\n", help.c_str()));
}

void CHollinApp::openHelpTopic(int topic, int) {
    prepareHelp();
    trov::qt::openHelpTopic(topic, programPath_);
}

void CHollinApp::openHelpContents() {
    prepareHelp();
    trov::qt::openHelpContents(programPath_);
}

void CHollinApp::OnAppAbout() {
    CAboutDlg about(programPath_, installDir_, mainFrame_.get());
    about.exec();
}

bool CHollinApp::onCommand(int id) {
    if (id != cmd::AppAbout) return false;
    OnAppAbout();
    return true;
}

std::optional<bool> CHollinApp::commandEnabled(int id) const {
    if (id == cmd::AppAbout) return true;
    return std::nullopt;
}
