#pragma once
// The printout of a hillslope project from its window: the page composed on a
// printer's painter (header, the summary of inputs and results the form
// shows, the profile sketch and the footer, in twips), printed through the
// print dialog or straight to the default printer, or previewed.

#include <QRect>

class HillslopePrintWindow;
class QPainter;

namespace hillslope_print {

// The page on a painter whose page area is `pageArea` device pixels at `dotsPerInch`.
void printPage(HillslopePrintWindow& window, QPainter& painter, const QRect& pageArea, int dotsPerInch);
// The print job's outcome (GPrintJob's codes), a failure told to the user; not started without a project.
int printProject(HillslopePrintWindow& window, bool direct);
// The page in the modal preview window.
void previewPrintout(HillslopePrintWindow& window);

}  // namespace hillslope_print
