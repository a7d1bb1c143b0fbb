/*
 * Boils a print job's result down to a yes or no for the caller: only NotStarted brings up the
 * error box, and anything but Printed gives false.
 */
#include "desktop/plotting/PrintResult.h"

#include "desktop/plotting/GPrintJob.h"
#include "platform/core/Format.h"
#include "platform/core/Reporter.h"

bool tellPrintResult(int result, const QString& document) {
    if (result == GPrintJob::NotStarted)
        trov::showErrorBox("Print", trov::strprintf("Could not print \"%s\".\nThe printer could not start the "
                                                    "document or failed while printing.",
                                                    document.toStdString().c_str()));
    return result == GPrintJob::Printed;
}
