#include "desktop/climate/wizard/CCliBuildImportDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

#include "desktop/climate/generator/ClimateBatch.h"
#include "desktop/climate/generator/PluvexAnswers.h"
#include "desktop/climate/wizard/ClimateBuildInput.h"
#include "desktop/common/ReplaceQuestion.h"
#include "desktop/common/ResourceIds.h"
#include "engine/config/session/Directories.h"
#include "platform/core/Files.h"
#include "platform/core/Reporter.h"

namespace fs = std::filesystem;

CCliBuildImportDlg::CCliBuildImportDlg(ClimateWizardState& wizard, QWidget* parent)
    : QWizardPage(parent), wizard_(wizard) {
    setObjectName(res::dialogName(res::ClimateBuildPage));
    setTitle(QStringLiteral("Build Climate Input"));
    auto* text = new QLabel(QStringLiteral(
        "This final step will build a climate input file that can be used with TROV. \nThis builds a 100 year "
        "climate file.  "));
    text->setWordWrap(true);
    versionList_ = new QComboBox;
    versionList_->setObjectName(res::controlName(VersionList));
    versionList_->addItems({QStringLiteral("4.3"), QStringLiteral("5.3")});
    auto* version = new QHBoxLayout;
    version->addWidget(new QLabel(QStringLiteral("Use Pluvex Version: ")));
    version->addWidget(versionList_);
    version->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addWidget(text);
    top->addSpacing(12);
    top->addLayout(version);
    top->addStretch();
    setFinalPage(true);
}

void CCliBuildImportDlg::initializePage() { versionList_->setCurrentIndex(1); }

int CCliBuildImportDlg::OnWizardBack() const { return res::ClimateParameterPage; }

bool CCliBuildImportDlg::validatePage() {
    // A build that failed keeps the wizard open: the user can go back and mend the file.
    return generate(std::max(0, versionList_->currentIndex()));
}

bool CCliBuildImportDlg::writeAnswers(int versionIndex) {
    const std::string path = trov::joinPath(gDirectories.climateGeneratorDir(), pluvex_answers::kAnswerFile);
    std::string why;
    if (trov::writeFileSafely(path, climate_build::optionAnswers(versionIndex), &why)) return true;
    trov::showErrorBox("TROV", "Can't write climate option file.\n" + why);
    return false;
}

bool CCliBuildImportDlg::writeOptionFile() { return writeAnswers(0); }
bool CCliBuildImportDlg::writeOptionFileV5() { return writeAnswers(1); }

ClimateRunEnd CCliBuildImportDlg::runClimateBatch(const std::string& command) {
    return ::runClimateBatch(command, false, this);
}

bool CCliBuildImportDlg::generate(int versionIndex) {
    const std::string folder = gDirectories.climateGeneratorDir();
    const auto name = climate_build::climateFileName(wizard_.stationName, wizard_.locationCode);
    const std::string caption = name.value_or(wizard_.stationName + "_" + wizard_.locationCode + ".cli");
    const auto failed = [&caption](const std::string& why) {
        trov::showErrorBox(caption, "Error saving TROV climate file\n" + why);
        return false;
    };
    if (!name) return failed("The station name and code cannot name a file in " + folder + ".");
    // A climate of that name is the user's or a shipped one: asked before the generator runs.
    const fs::path target = trov::joinPath(folder, *name);
    if (!mayReplaceFile(target.string(), caption)) return false;
    // The generator reads "temp.par": it must be this location's file as the
    // earlier pages left it, never what an earlier run left there.
    if (const auto why = climate_build::stageStationFile(folder, wizard_.parFilePath)) return failed(*why);

    // Answers an earlier build left would make another climate than this one: no run without them.
    if (!(versionIndex == 0 ? writeOptionFile() : writeOptionFileV5())) return false;
    const fs::path generated = trov::joinPath(folder, pluvex_answers::kOutputFile);
    std::error_code ec;
    fs::remove(generated, ec);
    const std::string messages = trov::joinPath(folder, "Clierr.txt");
    switch (runClimateBatch(climate_build::commandLine(versionIndex, gDirectories.getInstallClimateGeneratorDir()))) {
    case ClimateRunEnd::Finished: break;
    case ClimateRunEnd::Cancelled: return failed("The climate generator was stopped before it finished.");
    case ClimateRunEnd::Failed:
        return failed("The climate generator did not finish; its messages are in " + messages + ".");
    }
    // A run cut short leaves part of a climate: that is no climate file.
    if (!isCompleteClimateFile(generated.string()))
        return failed("The climate generator wrote no whole climate file; its messages are in " + messages + ".");

    // An earlier climate of that name stays whole when the copy fails.
    std::string why;
    if (!trov::copyFileSafely(generated, target, &why)) return failed(why);
    trov::showInfoBox(caption, "TROV Climate file created");
    return true;
}
