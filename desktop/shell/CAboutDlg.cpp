/*
 * Builds the whole About box in the constructor: a title, the interface's build stamp, the model's
 * version line, a credit list and an OK button that accepts the dialog. The model line joins the
 * program name with the answer to a version query on that program in the model folder. The
 * constructor reads gConfiguration and gDirectories, so their state at that moment decides which
 * program is asked. The build stamp and the credits come from static functions that need no
 * dialog.
 */
#include "desktop/shell/CAboutDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Configuration.h"
#include "engine/config/session/Directories.h"
#include "engine/config/session/Session.h"
#include "engine/projects/hillslope/ModelVersion.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

using res::controlName;

namespace {

std::string modelProgramName() {
    // gConfiguration may be null; the box then still has a program name to ask about and to show.
    return gConfiguration ? gConfiguration->getModelExeName() : trov::programFileName("trov.exe");
}

// The model line for the program's name and the version it gave, if any.
std::string modelVersionText(const std::string& program, const std::optional<model_version::ModelVersion>& version) {
    // An absent answer is not an error here. The bracketed program name appears in both forms, so
    // the user can see which program was asked.
    if (!version) return trov::strprintf("TROV Model Version:  Unknown [%s]", program.c_str());
    return trov::strprintf("TROV Model Version: %s (%s) [%s]", version->version.c_str(), version->release.c_str(),
                           program.c_str());
}

}  // namespace

CAboutDlg::CAboutDlg(std::string programFile, std::string installDir, QWidget* parent)
    : QDialog(parent), programFile_(std::move(programFile)), installDir_(std::move(installDir)) {
    setObjectName(res::dialogName(res::AboutDialog));
    setWindowTitle(QStringLiteral("About TROV"));
    auto* title = new QLabel(QStringLiteral("TROV for Windows: the interface to the TROV erosion model"), this);
    auto* interfaceVersion = new QLabel(interfaceVersionText(), this);
    interfaceVersion->setObjectName(controlName(InterfaceVersionText));
    const std::string exe = modelProgramName();
    // The query ends before the dialog can be shown, so a slow answer delays the box itself.
    const auto answer =
        model_version::queryModelVersion(gDirectories.getRunsDir(), gDirectories.getModelDir() + "/" + exe);
    auto* modelVersion = new QLabel(QString::fromStdString(modelVersionText(exe, answer)), this);
    modelVersion->setObjectName(controlName(ModelVersionText));
    auto* credits = new QListWidget(this);
    credits->setObjectName(controlName(CreditList));
    QFont courier(QStringLiteral("Courier New"), 9);
    // If Courier New is missing, the hint makes Qt look for another fixed-width font; the padded
    // columns of creditLines() line up only in such a font.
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
    // The compiler fills in both macros when this source is compiled, so rebuilding only other
    // sources leaves the stamp as it was.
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
    // Shorter texts are padded to 16 and 10 characters: "JPEG" gets six spaces, while "Inno Setup"
    // fills its column exactly. A longer text would not be cut but would push the rest of its line
    // to the right.
    for (const Credit& c : kCredits)
        lines << QString::fromStdString(trov::strprintf("%-16s - %-10s - %s", c.role, c.component, c.address));
    return lines;
}
