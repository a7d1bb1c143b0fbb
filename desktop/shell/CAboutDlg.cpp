#include "desktop/shell/CAboutDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/qt/BatchRunner.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLineCapacity = 255;

std::string modelProgramName() {
    return gConfiguration ? gConfiguration->getModelExeName() : trov::programFileName("trov.exe");
}

bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The release line: leading "*", blanks and tabs, and trailing ones and line ends, removed.
std::string releaseText(std::string line) {
    const auto strip = [](char c) { return c == '*' || isSpaceOrTab(c) || c == '\r' || c == '\n'; };
    std::size_t b = 0;
    while (b < line.size() && (line[b] == '*' || isSpaceOrTab(line[b]))) ++b;
    std::size_t e = line.size();
    while (e > b && strip(line[e - 1])) --e;
    return line.substr(b, e - b);
}

}  // namespace

CAboutDlg::CAboutDlg(std::string programFile, std::string installDir, QWidget* parent)
    : QDialog(parent), programFile_(std::move(programFile)), installDir_(std::move(installDir)) {
    setObjectName(QStringLiteral("dialog100"));
    setWindowTitle(QStringLiteral("About TROV"));
    auto* title = new QLabel(QStringLiteral("TROV for Windows: the interface to the TROV erosion model"), this);
    auto* interfaceVersion = new QLabel(interfaceVersionText(), this);
    interfaceVersion->setObjectName(QStringLiteral("control1226"));
    std::string release, version;
    const std::string exe = modelProgramName();
    const std::string modelText =
        readModelVersion(release, version)
            ? trov::strprintf("TROV Model Version: %s (%s) [%s]", version.c_str(), release.c_str(), exe.c_str())
            : trov::strprintf("TROV Model Version:  Unknown [%s]", exe.c_str());
    auto* modelVersion = new QLabel(QString::fromStdString(modelText), this);
    modelVersion->setObjectName(QStringLiteral("control1440"));
    auto* credits = new QListWidget(this);
    credits->setObjectName(QStringLiteral("control1148"));
    QFont courier(QStringLiteral("Courier New"), 9);
    courier.setStyleHint(QFont::Monospace);
    credits->setFont(courier);
    credits->addItems(creditLines());
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(interfaceVersion);
    layout->addWidget(modelVersion);
    layout->addWidget(credits, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(640, 360);
}

QString CAboutDlg::interfaceVersionText() {
    return QStringLiteral("Interface Version:    %1  %2").arg(QString::fromLatin1(__DATE__), QString::fromLatin1(__TIME__));
}

QStringList CAboutDlg::creditLines() {
    struct Credit {
        const char* role;
        const char* component;
        const char* address;
    };
    static constexpr Credit kCredits[] = {
        {"Image Views", "JPEG", "https://www.ijg.org"},
        {"Graphing", "Gnuplot", "http://www.gnuplot.info"},
        {"Tables", "CGridCtrl", "https://www.codeproject.com"},
        {"JSON Parser", "RapidJSON", "https://rapidjson.org"},
        {"XML Parser", "pugixml", "https://pugixml.org"},
        {"ZIP Compression", "zlib", "https://www.zlib.net"},
        {"SQL Database", "SQLite", "https://www.sqlite.org"},
        {"Installer", "Inno Setup", "https://jrsoftware.org"},
    };
    QStringList lines;
    for (const Credit& c : kCredits)
        lines << QString::fromStdString(trov::strprintf("%-16s - %-10s - %s", c.role, c.component, c.address));
    return lines;
}

bool CAboutDlg::parseVersionOutput(const std::string& path, std::string& release, std::string& version) {
    trov::LineReader in(path);
    if (!in.isOpen()) return false;
    std::string line;
    bool found = false;
    while (in.next(line)) {
        line = line.substr(0, kLineCapacity);
        const auto at = line.find("VERSION");
        if (at == std::string::npos) continue;
        std::size_t p = at + 7;
        while (p < line.size() && isSpaceOrTab(line[p])) ++p;
        std::size_t e = p;
        while (e < line.size() && !isSpaceOrTab(line[e])) ++e;
        version = line.substr(p, e - p);
        found = true;
        break;
    }
    if (!found) return false;
    release.clear();
    std::string skipped, second;
    if (in.next(skipped) && in.next(second)) release = releaseText(second.substr(0, kLineCapacity));
    return true;
}

bool CAboutDlg::readModelVersion(std::string& release, std::string& version) {
    const std::string runs = gDirectories.getRunsDir();
    std::error_code ec;
    fs::current_path(runs, ec);
    if (ec) return false;
    const std::string batch = Directories::join(runs, "/trovbat.bat");
    const std::string answers = Directories::join(runs, "/verinp.txt");
    const std::string output = Directories::join(runs, "/ver.txt");
    fs::remove(output, ec);
    const std::string model = gDirectories.getModelDir() + "/" + modelProgramName();
    const std::string line = trov::qt::BatchRunner::shellQuote(model) + " < verinp.txt > ver.txt\n";
    bool ok = trov::writeFileSafely(answers, "m\nn\n1\n") && trov::writeFileSafely(batch, line);
    if (ok) {
        trov::qt::BatchRunner run;
        ok = run.startBatch(batch, runs);
        if (ok) {
            trov::qt::BatchRunner::WaitOptions wait;
            wait.intervalMs = 100;
            wait.maxPolls = 10;
            wait.pumpEvents = false;
            if (run.wait(wait) == trov::qt::BatchRunner::End::PollLimit && !fs::exists(output, ec)) ok = false;
        }
    }
    ok = ok && parseVersionOutput(output, release, version);
    fs::current_path(gDirectories.getDataDir(), ec);
    return ok;
}
