/*
 * Shows the growing console log of a model run in a read-only text box, fed by repeated
 * takeNewOutput calls.
 */
#include "desktop/hillslope/run/ModelConsoleWindow.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

ModelConsoleWindow::ModelConsoleWindow(const QString& title, std::string logPath)
    : text_(new QPlainTextEdit(this)), log_(std::move(logPath)) {
    setObjectName(QStringLiteral("ModelConsoleWindow"));
    setWindowTitle(title);
    // Like the console it stands for, it holds the desktop until the model ends.
    setWindowModality(Qt::ApplicationModal);
    text_->setReadOnly(true);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setMaximumBlockCount(5000);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(680, 420);
}

void ModelConsoleWindow::takeNewOutput() {
    // The log may not exist yet, so each call tries to open it until that works.
    if (!log_.open()) return;
    const std::string arrived = log_.readNew(true);
    if (arrived.empty()) return;
    QScrollBar* bar = text_->verticalScrollBar();
    // Measured before the insert, which moves the maximum: a reader who scrolled up keeps their
    // place.
    const bool atEnd = bar->value() == bar->maximum();
    text_->moveCursor(QTextCursor::End);
    text_->insertPlainText(QString::fromLocal8Bit(arrived.data(), static_cast<qsizetype>(arrived.size())));
    if (atEnd) bar->setValue(bar->maximum());
}

// Only sets the flag and leaves the window open; whoever polls stopAsked has to act on it.
void ModelConsoleWindow::reject() { stopAsked_ = true; }
