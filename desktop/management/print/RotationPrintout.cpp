#include "desktop/management/print/RotationPrintout.h"

#include "desktop/management/print/RotationPrintJob.h"
#include "desktop/plotting/PrintResult.h"
#include "platform/core/Reporter.h"

namespace {

// The text cut to what a field of size characters (with its terminating zero)
// holds, never inside a character that takes two code units.
QString fitted(const QString& text, int size) {
    QString kept = text.left(size - 1);
    if (kept.size() < text.size() && !kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    return kept;
}

}  // namespace

RotationPrintRow RotationPrintRow::cut(const QString& date, const QString& operationType, const QString& name,
                                       const QString& comment) {
    return {fitted(date, kDateSize), fitted(operationType, kTypeSize), fitted(name, kNameSize),
            fitted(comment, kCommentSize)};
}

bool printRotation(const std::vector<RotationPrintRow>& rows, const QString& windowTitle, QWidget* parent) {
    MyPrintJob job(rows, windowTitle, parent);
    // Only a job that went through to its end has printed anything.
    const bool printed = tellPrintResult(job.print(), windowTitle);
    if (printed) trov::showInfoBox("Done", "Printing Complete");
    return printed;
}
