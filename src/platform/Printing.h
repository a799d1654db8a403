#pragma once
// Printing plain text. A print job works like the classic printer object: a
// print position, a font, text measured and printed line by line, and
// rectangles; every position and size is in twips (1440 to the inch) from
// the top left of the printable area.

#include <memory>
#include <string>

namespace quovix::platform {

class PrintJob {
public:
    virtual ~PrintJob() = default;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual void setFont(const std::string& name, double points) = 0;
    virtual double fontPoints() const = 0;
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight() = 0;

    // Prints the text with its top at the print position, then moves the
    // position to the start of the next line (x 0, y one line lower). A line
    // that would run off the page goes to the top of a new page.
    virtual void printLine(const std::string& text) = 0;

    // The height of the printable area; a line whose foot passes it belongs on
    // the next page.
    virtual double pageHeight() = 0;
    // Ends the page and starts a new one; the print position goes to its top left.
    virtual void newPage() = 0;

    // The outline of a rectangle from one corner to the other.
    virtual void drawRectangle(double x1, double y1, double x2, double y2) = 0;

    // The classic number of the paper size (1 Letter, 8 A3, 9 A4, ...); 0 when
    // the size has no such number.
    virtual int paperSizeCode() = 0;

    // Ends the document and hands it to the printer (or writes the file);
    // false when that failed. Nothing may be printed afterwards. A file the
    // disk refuses (full, read-only) is said here, once, as a save's failure
    // naming it in the system's words; no part of it is left, and the job
    // ends with outputFile() empty, so that the caller says nothing more.
    virtual bool endDocument() = 0;

    // The file the job is written to when there is no printer; else empty
    // (also once the disk refused it).
    virtual std::string outputFile() const = 0;
};

class Printing {
public:
    virtual ~Printing() = default;

    // A new job on the default printer, or on a PDF file when there is none;
    // null when no job can be started.
    virtual std::unique_ptr<PrintJob> startJob(const std::string& documentName) = 0;

    // Empty while there is a default printer; else the folder that jobs are
    // written to as PDF files, so that a question can say so beforehand.
    virtual std::string pdfFolderWithoutPrinter() = 0;
};

}  // namespace quovix::platform
