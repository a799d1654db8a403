#pragma once
// Print jobs recorded in memory. Text is measured with fixed metrics: every
// character is 0.6 of the font size wide, a line 1.2 of it high. Pages are
// counted, not broken: a line lands on whatever page the job is on.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Printing.h"

namespace quovix::platform {

struct FakePrintout {
    struct Line {
        double x = 0;
        double y = 0;
        std::string text;
        std::string fontName;
        double fontPoints = 0;
        int page = 1;
    };
    struct Rectangle {
        double x1, y1, x2, y2;
    };

    std::string documentName;
    std::vector<Line> lines;
    std::vector<Rectangle> rectangles;
    int pages = 1;
    bool ended = false;
};

class FakePrinting : public Printing {
public:
    std::unique_ptr<PrintJob> startJob(const std::string& documentName) override;
    std::string pdfFolderWithoutPrinter() override { return pdfFolder; }

    std::deque<FakePrintout> printouts;  // one per job, in order
    bool canStart = true;
    int paperSizeCode = 9;      // A4
    double pageHeight = 16838;  // A4's height in twips, no margins
    // Set: there is no printer, and jobs "write" <pdfFolder>/Printout <n>.pdf.
    std::string pdfFolder;
};

}  // namespace quovix::platform
