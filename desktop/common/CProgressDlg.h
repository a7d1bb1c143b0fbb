#pragma once
// The modeless progress window of a run of an outside program: a caption per
// kind of run, a bar, a status line ("Year %d of %d") and Cancel. While it is
// up its owner is disabled, so no second run can start; Cancel only raises a
// flag that the run loop reads.

#include <QDialog>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressDlg : public QDialog {
    Q_OBJECT
public:
    enum Control { ProgressBar = 1003, StatusText = 1067 };

    // Kinds of run; each shows its own caption (Caller: the caption given).
    enum Mode {
        Hillslope = 1,
        Pluvex = 2,
        WatershedMerge = 3,
        Watershed = 4,
        Tempra = 5,
        Caller = 6,
    };
    static constexpr int kResource = 102;

    CProgressDlg(int mode, const QString& caption = {});
    ~CProgressDlg() override;  // a window still up is destroyed

    // Disables the owner (the window given, else the active main window) and
    // shows the dialog; false when it could not be shown.
    bool Create(QWidget* owner = nullptr);
    // Pumps pending events, then returns and clears the Cancel flag.
    bool checkCancelButton();
    void setRange(int lower, int upper);
    void setStep(int step) { step_ = step; }
    void setPos(int position);
    void offsetPos(int offset);
    // Advances the bar one step; past the end it starts over.
    void stepIt();
    void setYears(int years) { totalYears_ = years; }
    void showYear(int year);
    void setStatus(const QString& text);
    void setRunIndex(int index) { runIndex_ = index; }
    void pumpMessages();
    // Closes the window and enables the owner again.
    void DestroyWindow();

    QString windowCaption() const;
    QProgressBar* bar() const { return bar_; }
    QLabel* statusLine() const { return status_; }
    QPushButton* cancelButton() const { return cancel_; }

    void reject() override;  // Cancel, Escape and the close box: the flag only
    void accept() override {}  // Enter does not close the window

protected:
    // Enter and Return do nothing: they must not press Cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reenableOwner();

    QProgressBar* bar_;
    QLabel* status_;
    QPushButton* cancel_;
    int lower_ = 0, upper_ = 100, step_ = 10;
    int totalYears_ = 0;
    int mode_;
    QString caption_;
    bool cancelPressed_ = false;
    int runIndex_ = 0;
    QPointer<QWidget> owner_;
    bool ownerDisabled_ = false;
    // The document window active before the owner was disabled: active again after.
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> activeBefore_;
    QPointer<QWidget> focusBefore_;
};
