#pragma once
// One printed part of a print job: a table in column sets, page headings and
// footers, and text blocks whose lines mix left, centred and right pieces with
// dot leaders between them. Long cell texts wrap in their column and go on on
// the next page. Page breaks, the position and the page number live in the
// job; the unit keeps its fonts, line heights, margins and columns. A derived
// unit supplies fonts, columns and content through the virtual hooks.

#include <QString>
#include <vector>

#include "desktop/plotting/PrintColumnDef.h"
#include "desktop/plotting/PrintGeometry.h"
#include "desktop/plotting/PrintTextFlow.h"

class GPrintJob;
class QFont;
class QPainter;

// A text block for GPrintUnit::printTextBlock.
struct GPrintTextBlock {
    // Block flag bits.
    static constexpr unsigned MakeRoom = 1;  // first make room on the page for all its lines
    static constexpr unsigned EndRow = 2;    // move the position below it afterwards

    QString text;
    unsigned drawFlags = 0;
    PrintRect rect;
    int lineHeight = 0;  // 0: the unit's line height
    unsigned blockFlags = 0;
};

struct GPrintMargins {
    int bottom = 0;
    int top = 0;
    int right = 0;
    int left = 0;
};

class GPrintUnit {
public:
    // ensureLines heights that stand for the unit's own.
    static constexpr int LineHeight = -2;
    static constexpr int HeadingHeight = -1;

    explicit GPrintUnit(GPrintJob& job);
    virtual ~GPrintUnit();
    GPrintUnit(const GPrintUnit&) = delete;
    GPrintUnit& operator=(const GPrintUnit&) = delete;

    // Prepares fonts, line heights and columns; a derived unit prints its content here.
    virtual int print();
    virtual void layoutColumns();
    virtual void createFonts();
    virtual void measureFonts();
    // Adds a column at position in set number set (a new set when beyond the last).
    virtual void defineColumns(int position, const QString& heading, double widthFraction, int set = 0,
                               unsigned flags = 0);
    virtual void startPage();
    virtual void endPage();
    // Starts a new page when height (LineHeight, HeadingHeight or pixels) does not fit.
    virtual bool ensureLines(int height);
    // Moves below the row; with continuePending, cells that did not fit go on on
    // the next page first (true then).
    virtual bool endRow(bool continuePending);
    virtual void newPage();
    virtual void printCell(int column, const QString& text, unsigned drawFlags = 0);
    virtual int drawCellText(const QString& text, PrintRect cell, unsigned drawFlags, tagPrintColumnDef& column);
    virtual PrintTextFit formatRichText(const QString& text, const PrintRect& area, unsigned drawFlags);
    // hookMode: 0 no hook; even: the hook runs before each cell; odd: after it.
    virtual void printColumnHeadings(unsigned drawFlags = 0, int hookMode = 0);
    virtual void drawHeadingText(const QString& heading, const PrintRect& cell, unsigned drawFlags);
    virtual void headingCellHook(int column, const PrintRect& cell, int hookMode);
    // The page footer and heading of a derived unit go here.
    virtual void pageEndHook();
    virtual void pageStartHook();
    virtual void applyMargins();
    virtual void printTextBlock(const GPrintTextBlock& block);

    // A block across the print area just below its bottom edge, in the bottom margin.
    void printFooter(const QString& text, unsigned drawFlags = 0);
    // A block across the print area inside the top margin.
    void printHeading(const QString& text, unsigned drawFlags = 0);
    // 1 + the number of line breaks; 0 for no text.
    static int countLines(const QString& text);

    const QFont* currentFont() const { return currentFont_; }
    void setCurrentFont(const QFont* font) { currentFont_ = font; }

    int columnSetCount() const { return static_cast<int>(columnSets_.size()); }
    const std::vector<tagPrintColumnDef>& columnSet(int set) const { return columnSets_.at(set); }
    int currentColumnSet() const { return currentSet_; }
    void setCurrentColumnSet(int set);
    int lastRowHeight() const { return lastRowHeight_; }

    GPrintJob& job() const { return job_; }

protected:
    // The printer's painter while a document is open, else null.
    QPainter* painter() const;
    std::vector<tagPrintColumnDef>* currentColumns();

    // Set by a derived unit's measureFonts.
    int lastRowHeight_ = 0;
    int headingHeight_ = 0;
    GPrintMargins margins_;
    int footerLineHeight_ = 0;
    int headingLineHeight_ = 0;
    int lineHeight_ = 0;

private:
    int currentSet_ = -1;
    std::vector<std::vector<tagPrintColumnDef>> columnSets_;
    const QFont* currentFont_ = nullptr;
    bool busy_ = false;
    GPrintJob& job_;
};
