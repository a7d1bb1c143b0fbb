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
    generate(std::max(0, versionList_->currentIndex()));
    return true;
}

void CCliBuildImportDlg::writeAnswers(int versionIndex) {
    const std::string path = trov::joinPath(gDirectories.climateGeneratorDir(), pluvex_answers::kAnswerFile);
    if (!trov::writeFileSafely(path, climate_build::optionAnswers(versionIndex)))
        trov::showErrorBox("TROV", "Can't write climate option file.");
}

void CCliBuildImportDlg::writeOptionFile() { writeAnswers(0); }
void CCliBuildImportDlg::writeOptionFileV5() { writeAnswers(1); }

bool CCliBuildImportDlg::runClimateBatch(const std::string& command) {
    return ::runClimateBatch(command, false, this) == ClimateRunEnd::Finished;
}

bool CCliBuildImportDlg::generate(int versionIndex) {
    const std::string folder = gDirectories.climateGeneratorDir();
    if (versionIndex == 0) writeOptionFile();
    else writeOptionFileV5();
    const fs::path generated = trov::joinPath(folder, pluvex_answers::kOutputFile);
    std::error_code ec;
    fs::remove(generated, ec);
    runClimateBatch(climate_build::commandLine(versionIndex, gDirectories.getInstallClimateGeneratorDir()));

    const auto name = climate_build::climateFileName(wizard_.stationName, wizard_.locationCode);
    const std::string caption = name.value_or(wizard_.stationName + "_" + wizard_.locationCode + ".cli");
    // A run cut short leaves part of a climate: that is no climate file.
    const fs::path target = trov::joinPath(folder, name.value_or(std::string()));
    if (name && fs::exists(target, ec)) trov::makeWritable(target);
    // An earlier climate of that name stays whole when the copy fails.
    std::string why;
    const bool made = name && isCompleteClimateFile(generated.string()) &&
                      trov::copyFileSafely(generated, target, &why);
    if (made) trov::showInfoBox(caption, "TROV Climate file created");
    else trov::showErrorBox(caption, why.empty() ? "Error saving TROV climate file"
                                                 : "Error saving TROV climate file\n" + why);
    return made;
}
