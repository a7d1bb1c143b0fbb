#pragma once
// The climate tools' day lists: unit headings are longer than the values, and
// a heading must stay readable.

class QTreeWidget;

// Widens each column that is narrower than its heading (a list of stretched
// columns becomes wide enough for the widest heading in every column).
void fitColumnsToHeadings(QTreeWidget& list);
