#pragma once
// The operation date picker: a month, a day on the month's page and a
// rotation year. The caller presets month, day and year and reads them after OK.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace trov::qt {
class GridCtrl;
}

class CCalDlg4 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kResource = 465;
    enum Control { DayGrid = 1651, MonthBox = 1561, YearEdit = 1067 };

    explicit CCalDlg4(QWidget* parent = nullptr);

    int month = 1;
    int day = 1;
    int year = 1;

    trov::qt::GridCtrl* grid() const { return grid_; }
    QComboBox* monthBox() const { return monthBox_; }
    QLineEdit* yearEdit() const { return yearEdit_; }

    void OnMonthChange();
    void OnSpinChange(int value);
    void OnGridClick(int row, int column);
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillMonth(bool markDay);
    void selectRemembered();
    void clampDay();

    bool initialised_ = false;
    int firstColumn_ = 1;
    int selectedRow_ = 0;
    int selectedColumn_ = 0;
    trov::qt::GridCtrl* grid_;
    QComboBox* monthBox_;
    QLineEdit* yearEdit_;
    QSpinBox* spin_;
};
