#pragma once
// pedex's own modeless progress window (dialog 131): a bar, a status line and
// Cancel, which only raises a flag. The owner is disabled while it shows.

#include <QDialog>
#include <QPointer>

#include "soiltools/pedex/PedexProgress.h"

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressDlg : public QDialog, public pedex::PedexProgress {
    Q_OBJECT
public:
    explicit CProgressDlg(QWidget* owner);

    void open(int mode, int upper, int start, int step) override;
    void setMode(int mode) override;
    void setRange(int lower, int upper) override;
    void setPos(int position) override;
    void setDone(int done) override { done_ = done; }
    void step() override;
    bool checkCancel() override;
    void pause(int ms) override;
    void close() override;

    QProgressBar* bar() const { return bar_; }
    QLabel* status() const { return status_; }
    QPushButton* cancelButton() const { return cancel_; }
    int done() const { return done_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override { cancelled_ = true; }

private:
    QPointer<QWidget> owner_;
    bool ownerDisabled_ = false;
    QProgressBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* cancel_ = nullptr;
    int mode_ = 0;
    int upper_ = 0;
    int step_ = 1;
    int done_ = 0;
    bool cancelled_ = false;
};
