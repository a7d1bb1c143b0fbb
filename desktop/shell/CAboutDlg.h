#pragma once
// The About box (dialog 100): the interface's build, the installed model's
// version (asked of the model itself) and the credits.

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(std::string programFile, std::string installDir, QWidget* parent = nullptr);

    // Runs the model once with the version answers in the runs folder; true when
    // its output held a "VERSION" line. The model gets about one second.
    static bool readModelVersion(std::string& release, std::string& version);
    // Reads "ver.txt": the word after "VERSION", and the release text two lines below.
    static bool parseVersionOutput(const std::string& path, std::string& release, std::string& version);

    static QString interfaceVersionText();
    static QStringList creditLines();

private:
    std::string programFile_, installDir_;
};
