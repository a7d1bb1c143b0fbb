#pragma once
// What a finished print job tells the user: a job that could not print says so
// in a box; a cancelled one tells nothing.

#include <QString>

// result: a GPrintJob::print result. True when the job printed.
bool tellPrintResult(int result, const QString& document);
