#pragma once
// "TROV Graphics Output" (dialog 1549): the modeless window in which the user
// picks a run's graphics file, x, y and y' variables, an OFE and a style for
// each of four graphs and shows them in gnuplot windows. The choices live in a
// GraphOutputBrowser; the controls show its state. Exit (or the close box)
// destroys the window; GraphOutputHolder keeps the one window of the program.

#include <QDialog>
#include <array>
#include <string>

#include "desktop/plotting/GraphOutputBrowser.h"

class QComboBox;
class QRadioButton;
class QSpinBox;

class CGraphDlg1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1549;
    static constexpr int kFileCombo = 1038;
    static constexpr int kXCombo = 1011;
    static constexpr int kYCombo = 1012;
    static constexpr int kY2Combo = 1013;
    static constexpr int kStyleCombo = 1041;
    static constexpr int kOfeSpin = 1057;
    static constexpr int kGraphButtons = 1049;  // Graph 1 to Graph 4: 1049 to 1052
    static constexpr int kDisplayButton = 1053;

    explicit CGraphDlg1(QWidget* parent = nullptr);

    // Called after each run that wrote graphics output.
    void addGraphicsFile(const std::string& projectPath, const std::string& graphPath, bool graphics);
    // Closes the window as Exit does.
    void closeDialog();

    const GraphOutputBrowser& browser() const { return browser_; }
    // True once Exit ran: the window is about to be deleted.
    bool isClosing() const { return closing_; }

    void OnGraph1() { onGraph(0); }
    void OnGraph2() { onGraph(1); }
    void OnGraph3() { onGraph(2); }
    void OnGraph4() { onGraph(3); }
    void OnSelchangeFile();
    void OnSelchangeXAxis();
    void OnSelchangeYAxis();
    void OnSelchangeY2Axis();
    void OnSelchangeStyle();
    void OnDeltaposOfe(int position);
    void OnDisplay();
    void OnCancel();

protected:
    void reject() override;

private:
    void onGraph(int slot);
    void showState();

    GraphOutputBrowser browser_;
    QComboBox* fileCombo_ = nullptr;
    QComboBox* xCombo_ = nullptr;
    QComboBox* yCombo_ = nullptr;
    QComboBox* y2Combo_ = nullptr;
    QComboBox* styleCombo_ = nullptr;
    QSpinBox* ofeSpin_ = nullptr;
    std::array<QRadioButton*, GraphOutputBrowser::kSlotCount> graphButtons_{};
    bool closing_ = false;
};
