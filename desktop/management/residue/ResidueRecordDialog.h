#pragma once
// What the two residue scenario editors share: the name box and comment
// lines, the implement row, the store after "Update Residue parameters?",
// OK and the record switch that never store a shipped record (its changes are
// discarded through the question or the editor stays), and Save As under a
// name the residue database does not have.

#include <QDialog>

#include <string>
#include <vector>

#include "desktop/management/records/RecordStore.h"

class ImplementBoxes;
class RecordHeaderBoxes;
class ResidueDB;
class ResidueRecord;
struct manEditOperation;

class ResidueRecordDialog : public QDialog {
    Q_OBJECT
public:
    enum Control { NameBox = 1071, SaveAsButton = 1072, HelpButton = 1007 };

    ~ResidueRecordDialog() override;

    const std::string& recordName() const { return recordName_; }
    RecordHeaderBoxes* header() const { return header_; }
    ImplementBoxes* implement() const { return implement_; }

    void OnOK();
    void OnRecordChosen();
    void OnSaveAs();
    void OnOperationDetails();

protected:
    ResidueRecordDialog(std::string recordName, std::vector<std::string> operationNames,
                        const manEditOperation* operation, QWidget* parent);

    // The derived editor's boxes read (false after the refusal), compared and stored.
    virtual bool readBoxes() = 0;
    virtual bool valuesDiffer() = 0;
    virtual void storeValues() = 0;
    virtual void showValues() = 0;
    virtual int newRecordKind() const = 0;

    void showRecord();
    bool hasChanges();
    // Not mayLeave() when the record could not be saved (reported); the window stays.
    RecordStore storeRecord(bool ask);

    std::vector<std::string> operationNames_;
    std::string recordName_;
    ResidueDB* db_;
    ResidueRecord* record_ = nullptr;
    const manEditOperation* operation_;
    RecordHeaderBoxes* header_;
    ImplementBoxes* implement_;
};
