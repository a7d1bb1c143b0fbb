#pragma once
// The file dialog through which the editors save a data file. Before it closes
// the chosen file must lie under the required folder (when one is set), must not
// be a read-only shipped file, and replaces an existing file only when the user
// agrees. Refusals keep the dialog open with the user's entry.

#include <QFileDialog>

#include <functional>
#include <optional>
#include <string>

class CSaveCheckFileDlg : public QFileDialog {
    Q_OBJECT
public:
    // filter in the editors' form: "TROV Soil File (*.sol)|*.sol|All Files (*.*)|*.*||";
    // defaultExt without the dot ("sol").
    CSaveCheckFileDlg(bool openFileDialog, const std::string& defaultExt, const std::string& initialFileName,
                      const std::string& filter, QWidget* parent = nullptr);

    // Files must lie under this folder; empty switches the rule off.
    void setRequiredFolder(const std::string& folder) { requiredFolder_ = folder; }
    const std::string& requiredFolder() const { return requiredFolder_; }

    // The checks on a confirmed name: false lets the dialog close with it, true keeps it open.
    bool onFileNameOK(const std::string& path);

    // Runs the dialog; QDialog::Accepted with the name in getPathName().
    int doModal();
    // The accepted path, with the default extension when the name had none.
    const std::string& getPathName() const { return pathName_; }

    void accept() override;

    // Answers in place of the user when set (tests): each answer is checked as
    // a confirmed name and a refused one asks again; nothing means Cancel.
    using Chooser = std::function<std::optional<std::string>(const CSaveCheckFileDlg&)>;
    // Installs a chooser and returns the one it replaces; an empty one restores the modal dialog.
    static Chooser setChooser(Chooser chooser);

private:
    std::string withDefaultExtension(const std::string& path) const;

    std::string defaultExt_;
    std::string requiredFolder_;
    std::string pathName_;
    std::string checkedPath_;
};
