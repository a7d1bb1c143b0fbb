#pragma once
// Dialog 1000 "GLEBA V2.0 MDB Database": the survey areas, map units and
// components of the export as a tree; "Create TROV Soil Files" converts the
// selected item.

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "soiltools/profimport/GlebaImport.h"
#include "soiltools/profimport/GlebaProgressWindow.h"
#include "soiltools/profimport/GlebaTree.h"

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

class CGlebaDlg : public QDialog {
    Q_OBJECT
public:
    CGlebaDlg(soiltools::SoilDatabase& database, const std::string& soilFolder, QWidget* parent = nullptr,
              soiltools::GlebaImport::Viewer viewer = {});

    QTreeWidget* tree() const { return tree_; }
    QPushButton* createButton() const { return create_; }
    soiltools::GlebaImport& import() { return import_; }
    GlebaProgressWindow& progress() { return progress_; }

    // "Create TROV Soil Files".
    void OnOK();
    // Cancel and the close box; a conversion under way finishes first.
    void reject() override;

private:
    void OnInitDialog();
    void addItems(QTreeWidgetItem* parent, const std::vector<soiltools::GlebaItem>& items);
    void OnHelp();

    soiltools::GlebaKeys keys_;
    std::vector<soiltools::GlebaItem> roots_;
    std::map<const QTreeWidgetItem*, const soiltools::GlebaItem*> items_;
    soiltools::SoilDatabase& database_;
    soiltools::GlebaImport import_;
    GlebaProgressWindow progress_{this};
    bool converting_ = false;
    QTreeWidget* tree_ = nullptr;
    QPushButton* create_ = nullptr;
};
