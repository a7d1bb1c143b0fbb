/*
 * Starts the picker and wires its parts together: options first, then frame and view, then the
 * document, and last the visible window. The view comes before the data because loading needs the
 * address of the view's map scale. OnFileNew repeats only the load and the view's initial update,
 * on the same frame and view.
 */
#include "stapick/CStapickApp.h"

#include <QCoreApplication>

#include <filesystem>

#include "platform/core/Format.h"
#include "platform/core/Reporter.h"
#include "platform/qt/HelpTopics.h"
#include <QCursor>

#include "platform/qt/WaitCursor.h"
#include "stapick/CStapickView.h"

namespace fs = std::filesystem;

CStapickApp::CStapickApp() = default;
CStapickApp::~CStapickApp() = default;

bool CStapickApp::InitInstance(const std::vector<std::string>& parameters) {
    QCoreApplication::setOrganizationName(QStringLiteral("Fernhall"));
    QCoreApplication::setApplicationName(QStringLiteral("stapick"));
    if (!options_.parse(parameters)) return false;
    // The result file is fixed once, whatever the current folder does later.
    std::error_code ec;
    options_.outFile = fs::absolute(options_.outFile.empty() ? fs::path("TrovClimate.txt") : fs::path(options_.outFile), ec)
                           .string();
    frame_ = std::make_unique<CMainFrame>();
    // The frame is the view's Qt parent and so deletes it. The view keeps references to doc_ and
    // options_, which are declared before frame_ and therefore destroyed after it.
    view_ = new CStapickView(doc_, options_, frame_.get());
    {
        trov::qt::WaitCursor wait;
        if (!doc_.OnNewDocument(options_.dataDir, options_.stations, &view_->mapViewport().scale())) return false;
    }
    frame_->setView(view_, [this] { openHelpTopic(CStapickView::kHelpContext); }, [this] { OnFileNew(); });
    frame_->setWindowTitle(QString::fromStdString(options_.windowTitle.empty() ? "stapick" : options_.windowTitle));
    frame_->resize(760, 560);
    view_->placeWindow();
    frame_->show();
    view_->OnInitialUpdate();
    return true;
}

void CStapickApp::OnFileNew() {
    {
        trov::qt::WaitCursor wait;
        // A failed load leaves the previous map in the document, so returning here also keeps the
        // current zoom and history.
        if (!doc_.OnNewDocument(options_.dataDir, options_.stations, &view_->mapViewport().scale())) return;
    }
    view_->OnInitialUpdate();
}

void CStapickApp::openHelpTopic(int context) {
    // A page that exists but cannot be opened is told by the opener; only a missing help is told here.
    if (trov::qt::helpPageFor(context)) {
        // The result is dropped on purpose, as the opener has already reported any failure.
        static_cast<void>(trov::qt::openHelpTopic(context));
        return;
    }
    const std::string folder = trov::qt::helpFolder();
    trov::showErrorBox("Error: Help not found",
                       trov::strprintf("Could not find Help file: %s\n", (folder + "/index.html").c_str()));
}
