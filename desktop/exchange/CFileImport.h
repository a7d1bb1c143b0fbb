#pragma once
// The data-file import window: the user picks one data file of a kind from a
// folder and its subfolders, shown as a tree, and can bring new files into the
// folder: copied from elsewhere ("Browse"), and for soils and climates from the
// outside sources ("More Soils", "More Climates").

#include <QDialog>

#include <functional>
#include <string>

#include "desktop/exchange/FileImportTree.h"
#include "desktop/exchange/SoilToolLaunch.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CFileImport : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 290;
    enum Control {
        FileTree = 1306,
        BrowseButton = 1215,
        MoreSoilsButton = 1430,
        MoreClimatesButton = 1650,
        RefreshButton = 1431,
    };

    // The item data role holding an item's image: 0 closed folder, 1 open folder, 2 file.
    static constexpr int kImageRole = Qt::UserRole;
    enum Image { ClosedFolder = 0, OpenFolder = 1, File = 2 };

    explicit CFileImport(QWidget* parent = nullptr);
    ~CFileImport() override;

    // Set before the window opens; the folder may end in a separator or not.
    std::string initialFolder;
    std::string fileMask = "*.sol";
    std::string prompt = "Select a soil file:";
    // After OK: the chosen file relative to the initial folder ("a/b/x.sol").
    std::string chosenFile;

    // The climate web-service window that "More Climates" opens; the climate
    // tools install it. Without one the button stays disabled.
    using ClimateWebService = std::function<void()>;
    static ClimateWebService setClimateWebService(ClimateWebService opener);

    void refreshTree();
    void runSoilExtractor();
    void runSoilDatabaseImport();
    void openSoilWebService();
    void OnBrowse();
    void OnMoreSoils();
    void OnMoreClimates();

    void accept() override;
    void reject() override;

    QTreeWidget* tree() const { return tree_; }
    QPushButton* browseButton() const { return browse_; }
    QPushButton* moreSoilsButton() const { return moreSoils_; }
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* moreClimatesButton() const { return moreClimates_; }
    bool isExtractorRunning() const { return extractor_.isRunning(); }
    const SoilExtractorRun& extractor() const { return extractor_; }

    static int helpTopic(const std::string& mask);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void initDialog();
    QTreeWidgetItem* addItem(QTreeWidgetItem* parent, const FileImportItem& item);
    void setImage(QTreeWidgetItem* item, Image image);
    void onDoubleClick(QTreeWidgetItem* item);
    void onOpenedOrClosed(QTreeWidgetItem* item, bool opened);

    QTreeWidget* tree_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* browse_;
    QPushButton* moreSoils_;
    QPushButton* refresh_;
    QPushButton* moreClimates_;
    // The items shown, for the names their tree items stand for.
    std::optional<FileImportItem> top_;
    SoilExtractorRun extractor_;
    bool initialised_ = false;
};
