#pragma once
// A project wizard page that picks one data file from a data folder's tree
// (the management and soil steps) and describes the chosen file.

#include <QWizardPage>

#include <string>

class CMultiSubCombo;
class QLabel;

class ProjectWizardFilePage : public QWizardPage {
    Q_OBJECT
public:
    struct Layout {
        int dialog;
        const char* title;
        const char* intro;
        int introControl;  // 0: the intro has no number
        const char* listCaption;
        int listControl;
        int descriptionControl;
    };

    ProjectWizardFilePage(const Layout& layout, QWidget* parent);

    // The chosen file, relative to the folder, with its own extension ("sub/ATHENA.SOL").
    const std::string& chosenFile() const { return chosen_; }
    // The chosen file as the list names it: without its extension.
    std::string chosenName() const { return listName(chosen_); }
    // A file's name as the list shows it: "sub/ATHENA.SOL" is "sub/ATHENA".
    static std::string listName(const std::string& file);
    CMultiSubCombo* fileList() const { return list_; }
    QLabel* description() const { return description_; }

    // Fills the list from the folder and takes its first file.
    void fillList(const std::string& folder, const char* pattern);
    // The user's choice of an entry: a file is taken, a folder opens or closes.
    void OnCloseUp();

protected:
    // The description text of the chosen file (relative to the folder, with its extension).
    virtual std::string describe(const std::string& file) = 0;

private:
    void take(const std::string& file);

    CMultiSubCombo* list_;
    QLabel* description_;
    std::string chosen_;
};
