#pragma once
// The printer surface a print job draws on: the chosen printer and the painter
// that runs its document. Qt opens the first page with the document and each
// further one with newPage, so pages are counted here to start and end them
// the way the print units do.

#include <QPainter>
#include <QString>

class QPrinter;

struct GPrintDocInfo {
    QString docName;
    QString output;  // a file to print to; empty for the printer itself
};

class PrintSurface {
public:
    explicit PrintSurface(QPrinter* printer);  // not owned
    ~PrintSurface();                           // an open document is aborted
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // A printer that can take a document.
    bool hasPrinter() const;
    QPrinter* printer() const { return printer_; }
    // The painter of the open document; inactive outside one.
    QPainter& painter() { return painter_; }
    bool isActive() const { return painter_.isActive(); }

    // The printable area in device pixels, and the vertical pixels per inch.
    int horizontalResolution() const;
    int verticalResolution() const;
    int logicalDpiY() const;

    void setPrinting(bool printing) { printing_ = printing; }
    bool isPrinting() const { return printing_; }

    bool startDoc(const GPrintDocInfo& info);
    bool startPage();
    void endPage();
    // Ends the document; false when the printer did not take it.
    bool endDoc();
    // Ends the document and throws away what was printed: a print file is removed.
    void abortDoc();
    // Forgets the printer; the surface is done.
    void detach() { printer_ = nullptr; }

    // The printer failed or the document was aborted.
    bool failed() const;

private:
    QPrinter* printer_;
    QPainter painter_;
    QString outputFile_;
    bool printing_ = false;
    bool pageOpen_ = false;
    int pagesEnded_ = 0;
    bool aborted_ = false;
    bool endFailed_ = false;
};
