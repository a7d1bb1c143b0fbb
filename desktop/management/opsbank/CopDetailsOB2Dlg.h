#pragma once
// "OPSBANK Operation Parameters": one operation record of the local OPSBANK
// database with its name, path and comments, the row's crop and residue, and a
// read-only grid of the record's tags and process parameters.

#include <QDialog>

#include <string>
#include <vector>

#include "desktop/management/opsbank/OpsbankDescriptors.h"
#include "desktop/management/opsbank/OpsbankOperationRecord.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class OpsbankParameterGrid;

class CopDetailsOB2Dlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 479;
    enum Control {
        NameEdit = 1000,
        PathEdit = 1001,
        CommentsEdit = 1002,
        CropEdit = 1003,
        ResidueEdit = 1004,
        ViewXmlButton = 1072,
        ViewCropButton = 1073,
        ViewResidueButton = 1074,
        HelpButton = 1677,
        ParameterGrid = 1660,
    };

    // Reads the operation's record at once; an unreadable one is reported here.
    CopDetailsOB2Dlg(const std::string& operation, const std::string& crop, const std::string& residue,
                     QWidget* parent = nullptr);
    ~CopDetailsOB2Dlg() override;

    const OpsbankOperationRecord& record() const { return record_; }
    const opsbank::DescriptorTable& parameterTable() const { return table_; }

    static std::vector<std::string> splitDescriptor(const std::string& descriptor);
    static std::string convertValue(const std::string& raw, const std::string& conversion);
    // Fills the grid and gives the rows it uses, the heading row included.
    int fillParameterGrid();

    OpsbankParameterGrid* grid() const { return grid_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    QLineEdit* pathEdit() const { return pathEdit_; }
    QPlainTextEdit* commentsEdit() const { return commentsEdit_; }
    QLineEdit* cropEdit() const { return cropEdit_; }
    QLineEdit* residueEdit() const { return residueEdit_; }
    QPushButton* viewXmlButton() const { return viewXml_; }
    QPushButton* viewCropButton() const { return viewCrop_; }
    QPushButton* viewResidueButton() const { return viewResidue_; }
    QPushButton* helpButton() const { return help_; }

    void OnViewXml();
    void OnViewCrop();
    void OnViewResidue();
    void OnHelp();
    // OK checks the lengths of the texts shown and stays open when one is too long.
    void accept() override;

private:
    void buildParameterTable();
    void loadXMLOperationData();
    void initDialog();

    std::string operation_;
    std::string crop_;
    std::string residue_;
    opsbank::DescriptorTable table_;
    OpsbankOperationRecord record_;

    OpsbankParameterGrid* grid_;
    QLineEdit* nameEdit_;
    QLineEdit* pathEdit_;
    QPlainTextEdit* commentsEdit_;
    QLineEdit* cropEdit_;
    QLineEdit* residueEdit_;
    QPushButton* viewXml_;
    QPushButton* viewCrop_;
    QPushButton* viewResidue_;
    QPushButton* help_;
};
