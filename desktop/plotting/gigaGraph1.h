#pragma once
// "Graphs" (dialog 1548): a modeless window that only offers a frame (1166) for
// a chart image. Its owner paints a chart there and is told, through the
// callback given at construction, when the user closes it; the window then
// deletes itself.

#include <QDialog>
#include <functional>

class ChartFrame;

class gigaGraph1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 1548;
    static constexpr int kFrameId = 1166;
    using OwnerCallback = std::function<void(gigaGraph1*)>;

    explicit gigaGraph1(OwnerCallback owner, QWidget* parent = nullptr);

    ChartFrame* frame() const { return frame_; }
    // Tells the owner, then the window closes.
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    OwnerCallback owner_;
    ChartFrame* frame_ = nullptr;
};
