#pragma once
// "International Climate Maps": the map pictures of the maps folder in a
// sorted list; OK reports the chosen entry (-1 and an empty name when none).

#include <string>
#include <vector>

#include "desktop/common/ValueDialog.h"

class QListWidget;

class CMapChooserDlg : public ValueDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 398;
    enum Control { MapList = 1148 };

    CMapChooserDlg(std::vector<std::string> names, QWidget* parent);

    void accept() override;
    int getChoice() const { return choice_; }
    std::string getChosenName() const { return chosen_; }
    QListWidget* mapList() const { return list_; }

private:
    QListWidget* list_;
    int choice_ = -1;
    std::string chosen_;
};
