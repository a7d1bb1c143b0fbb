#pragma once
// What the two grazing editors share: the name box and comment lines, the
// period grid, "English Units", Save, Cancel, Save As and Help, the change
// flag (set by every cell edit and by changed comment lines), the record
// switch that asks before a shipped record's changes are dropped, and Save As
// under a new name.

#include <QDialog>

#include <string>
#include <vector>

#include "desktop/management/records/RecordButtons.h"
#include "desktop/management/records/RecordStore.h"

class GrazeDB;
class GrazeRecord;
class QCheckBox;
class QVBoxLayout;
class RecordHeaderBoxes;

namespace trov::qt {
class GridCtrl;
}

class GrazeRecordDialog : public QDialog {
    Q_OBJECT
public:
    enum Control { NameBox = 1032, PeriodGrid = 1651, UnitsBox = 1074, SaveAsButton = 1072, HelpButton = 1007 };

    ~GrazeRecordDialog() override;

    const std::string& recordName() const { return recordName_; }
    bool isChanged() const { return changed_; }
    RecordHeaderBoxes* header() const { return header_; }
    trov::qt::GridCtrl* grid() const { return grid_; }
    QCheckBox* unitsBox() const { return unitsBox_; }
    const RecordButtons& buttons() const { return buttons_; }

    void OnOK();
    void OnCloseupName();
    void OnSaveAs();
    void OnEnglishUnits();
    void OnHelp();

protected:
    GrazeRecordDialog(std::string recordName, std::vector<std::string> names, bool metric, int resource,
                      const QString& title, int helpTopic, QWidget* parent);
    // Call from the derived constructor once its controls exist.
    void startEditing();

    // The derived editor's part of showing the record (current record set, comments shown).
    virtual void showValues() = 0;
    virtual void noteChanges();
    // Whether every value typed on the screen reads; shows the refusal of the
    // first that does not (the editor stays, nothing is stored).
    virtual bool checkValues() = 0;
    // The derived editor's store of the screen into the record after the
    // question; false when the screen cannot be stored (the editor stays).
    virtual bool storeValues() = 0;
    virtual void switchUnits() = 0;

    // The record of the shown name, shown; the change flag cleared.
    void showRecord();
    // Stores after the question when something changed; writes the database.
    // Not mayLeave() when the editor must stay on the record.
    RecordStore storeRecord(bool ask);

    QVBoxLayout* body() const { return body_; }

    std::string recordName_;
    GrazeDB* db_ = nullptr;
    GrazeRecord* record_ = nullptr;
    bool metric_;
    bool changed_ = false;
    RecordHeaderBoxes* header_;
    trov::qt::GridCtrl* grid_;
    QCheckBox* unitsBox_;

private:
    std::vector<std::string> names_;
    int helpTopic_;
    QVBoxLayout* body_;
    RecordButtons buttons_;
};
