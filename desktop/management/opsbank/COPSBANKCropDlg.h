#pragma once
// "OPSBANK CROP/Residue Parameters": one crop or residue record of the local
// OPSBANK database with its name, path and comments and a read-only grid of its
// parameters.

#include <QDialog>

#include <map>
#include <string>
#include <vector>

#include "desktop/management/opsbank/OpsbankDescriptors.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class OpsbankParameterGrid;

class COPSBANKCropDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 481;
    enum Control { NameEdit = 1666, PathEdit = 1665, CommentsEdit = 1667, ParameterGrid = 1663 };

    // Shows the crop's record, or the residue's when the crop name is empty.
    COPSBANKCropDlg(const std::string& crop, const std::string& residue, QWidget* parent = nullptr);
    ~COPSBANKCropDlg() override;

    const opsbank::Parameters& parameters() const { return parameters_; }
    const opsbank::DescriptorTable& parameterTable() const { return table_; }

    static std::vector<std::string> splitDescriptor(const std::string& descriptor);
    static std::string convertValue(const std::string& raw, const std::string& conversion);

    OpsbankParameterGrid* grid() const { return grid_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    QLineEdit* pathEdit() const { return pathEdit_; }
    QPlainTextEdit* commentsEdit() const { return commentsEdit_; }
    QPushButton* helpButton() const { return help_; }

    void OnHelp();
    // OK checks the lengths of the texts shown and stays open when one is too long.
    void accept() override;

private:
    void buildParameterTable();
    void loadCropRecord();
    void fillParameterGrid();

    std::string crop_;
    std::string residue_;
    opsbank::DescriptorTable table_;
    opsbank::Parameters parameters_;

    OpsbankParameterGrid* grid_;
    QLineEdit* nameEdit_;
    QLineEdit* pathEdit_;
    QPlainTextEdit* commentsEdit_;
    QPushButton* help_;
};
