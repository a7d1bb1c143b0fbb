#pragma once
// "Choose Operation": one name picked from a drop-down list, by default the
// cropland operation types as the configuration names them, or the caller's list.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLabel;

class COpChooser : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 436;
    enum Control { OperationList = 1622 };

    explicit COpChooser(const std::string& initialName, QWidget* parent = nullptr);

    // Off with a list (owned by the caller, alive while the dialog runs) shows that list.
    void setSource(bool operationTypes, const std::vector<std::string>* list);
    void setTexts(const std::string& title, const std::string& prompt);
    const std::string& getChoice() const { return result_; }

    QComboBox* list() const { return list_; }
    QLabel* prompt() const { return prompt_; }

    // The entry the select-string search finds for a name: case ignored, from
    // the second entry to the end, then the first; -1 when none begins with it.
    static int findEntry(const std::vector<std::string>& entries, const std::string& name);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();

    std::string initial_;
    std::string title_;
    std::string promptText_;
    std::string result_;
    bool operationTypes_ = true;
    const std::vector<std::string>* callerList_ = nullptr;
    bool initialised_ = false;
    QComboBox* list_;
    QLabel* prompt_;
};
