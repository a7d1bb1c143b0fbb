#pragma once
// The "User Preferences" sheet: the View, Projects, Graphics, User Profiles
// and WaterShed pages over OK, Cancel, Apply and Help. OK and Apply store every
// page that has been shown; Cancel stores nothing more.

#include <QDialog>
#include <QString>

#include <vector>

class CPageGraph;
class CPageProfile;
class CPageProject;
class CPageView;
class CPageWatershed;
class PreferencesPage;
class QPushButton;
class QTabWidget;

class COptionProp : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "User Preferences: Default.pro";

    // The first page is the View page whatever is passed, as the callers always asked.
    COptionProp(const QString& caption, QWidget* parent, int firstPage = 1);

    CPageView* viewPage() const { return view_; }
    CPageProject* projectPage() const { return project_; }
    CPageGraph* graphPage() const { return graph_; }
    CPageProfile* profilePage() const { return profile_; }
    CPageWatershed* watershedPage() const { return watershed_; }
    QTabWidget* tabs() const { return tabs_; }
    QPushButton* applyButton() const { return apply_; }

    // Stores every page that was shown; false when a page refused a value (that page is then in front).
    bool OnApply();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addPage(PreferencesPage* page);
    void pageChanged(int index);
    void OnHelp();

    QTabWidget* tabs_;
    QPushButton* apply_ = nullptr;
    CPageView* view_;
    CPageProject* project_;
    CPageGraph* graph_;
    CPageProfile* profile_;
    CPageWatershed* watershed_;
    std::vector<PreferencesPage*> pages_;
    int current_ = -1;
};
