#pragma once
// The modeless "Watershed Summary" window of the last watershed run: one
// read-only grid of the outlet values and a row per hillslope, channel and
// impoundment. The map view opens it after a run and closes it when a later
// run fails; closed by hand, it tells its owner and goes.

#include <QDialog>

#include <functional>

class ProjectNet;
class QLabel;
class QTableView;
class ShedSummaryModel;

class CShedOutput : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 258;
    static constexpr int kGridId = 1148;
    static constexpr int kHeaderRowHeight = 50;
    static constexpr int kOpeningWidth = 1100;
    static constexpr int kOpeningHeight = 500;

    // closed: called once when the user closes the window (not when the owner does).
    // parent: the window it stays above (the main frame), as its own top-level window.
    CShedOutput(ProjectNet& watershed, bool metric, std::function<void(CShedOutput*)> closed = {},
                QWidget* parent = nullptr);
    ~CShedOutput() override;

    // Fills the grid again from the project's results.
    void refill();
    // The owner closes it: no word back.
    void closeFromOwner();

    QTableView* grid() const { return grid_; }
    // The words above the grid (a watershed with a center pivot); hidden when empty.
    QLabel* note() const { return note_; }
    const ShedSummaryModel& model() const { return *model_; }

    // Escape closes it as the close box does.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGrid();
    void fitColumns();
    void fitHeightToRows();

    ProjectNet& watershed_;
    bool metric_;
    std::function<void(CShedOutput*)> closed_;
    ShedSummaryModel* model_;
    QLabel* note_;
    QTableView* grid_;
};
