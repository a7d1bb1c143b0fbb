#pragma once
// The implement row of the residue editors: "Operation Disturbs Soil", the
// operations record that disturbs it and its Details button. The three
// implement controls are enabled exactly while the box is ticked.

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class ImplementBoxes : public QWidget {
    Q_OBJECT
public:
    enum Control { DisturbsBox = 1087, ImplementLabel = 1085, ImplementBox = 1080, DetailsButton = 1086 };

    explicit ImplementBoxes(const std::vector<std::string>& operationNames, QWidget* parent);

    QCheckBox* disturbsBox() const { return disturbsBox_; }
    QComboBox* implementBox() const { return implementBox_; }
    QPushButton* detailsButton() const { return detailsButton_; }

    bool disturbs() const;
    std::string implementName() const;
    // The state of a record: ticked with the implement of that name selected
    // (the first entry when none has it), or unticked on the first entry.
    void show(bool disturbs, const std::string& implement);

signals:
    void detailsClicked();

private:
    void enableImplement(bool on);

    QCheckBox* disturbsBox_;
    QLabel* implementLabel_;
    QComboBox* implementBox_;
    QPushButton* detailsButton_;
};
