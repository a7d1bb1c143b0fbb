#pragma once
// "Add Hillslope": the hillslope project of a new watershed hillslope and
// its Length (and Width, on a channel's top) or the project's own size. The
// sizes are shown and typed in the map's unit and handed over in metres.

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CHillNew : public QDialog {
    Q_OBJECT
public:
    static constexpr float kLargestSize = 5000.0f;

    // Mode 3 asks for Length and Width, any other mode for Length only; in feet unless metric.
    CHillNew(QWidget* parent, int mode, bool metric = true);

    // The chosen project file with ".prj"; empty when the projects folder holds none.
    std::string getProjectName() const { return projectFile_; }
    bool getUseProjectSize() const { return useProjectSize_; }
    // In metres.
    float getLength() const;
    float getWidth() const;

    // The project names of a folder without ".prj", sorted as the list shows them.
    static std::vector<std::string> projectNames(const std::string& folder);

    void accept() override;

    QComboBox* projectList() const { return projects_; }
    QCheckBox* useProjectSizeBox() const { return useProjectSizeBox_; }
    QLineEdit* lengthEdit() const { return lengthEdit_; }
    QLineEdit* widthEdit() const { return widthEdit_; }
    QLabel* lengthLabel() const { return lengthLabel_; }
    QLabel* widthLabel() const { return widthLabel_; }
    QPushButton* okButton() const { return ok_; }

private:
    void showSizes(bool useProjectSize);
    // Both values read and checked; false (with the message) when one is refused.
    bool exchange();

    int mode_;
    bool metric_;
    // As shown, in the map's unit.
    float length_ = 100.0f;
    float width_ = 100.0f;
    bool useProjectSize_ = true;
    std::string projectFile_;
    QComboBox* projects_;
    QCheckBox* useProjectSizeBox_;
    QLabel* lengthLabel_;
    QLineEdit* lengthEdit_;
    QLabel* widthLabel_;
    QLineEdit* widthEdit_;
    QPushButton* ok_;
};
