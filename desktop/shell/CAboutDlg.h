#pragma once
// The About box (res::AboutDialog): the interface's build, the installed
// model's version (asked of the model itself, engine/projects/hillslope/ModelVersion.h)
// and the credits.

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    // Controls.
    enum Control : int { InterfaceVersionText = 1226, ModelVersionText = 1440, CreditList = 1148 };

    CAboutDlg(std::string programFile, std::string installDir, QWidget* parent = nullptr);

    static QString interfaceVersionText();
    static QStringList creditLines();

private:
    std::string programFile_, installDir_;
};
