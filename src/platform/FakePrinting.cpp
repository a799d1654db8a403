/*
 * Gives each started job a FakePrintJob that writes straight into the FakePrintout FakePrinting
 * has just appended. The job keeps its cursor, font and page count in plain fields.
 */
#include "platform/FakePrinting.h"

#include <utility>

namespace quovix::platform {

namespace {

// Twenty twips make a point, so a 10-point font measures 120 twips per character and 240 per line.
constexpr double kFakeTwipsPerPoint = 20.0;

class FakePrintJob : public PrintJob {
public:
    FakePrintJob(FakePrintout& out, int paperSize, double pageHeight, std::string file)
        : out_(out), paperSize_(paperSize), pageHeight_(pageHeight), file_(std::move(file)) {}

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    void setFont(const std::string& name, double points) override {
        fontName_ = name;
        points_ = points;
    }
    double fontPoints() const override { return points_; }
    double textWidth(const std::string& text) override {
        return static_cast<double>(text.size()) * 0.6 * points_ * kFakeTwipsPerPoint;
    }
    double textHeight() override { return 1.2 * points_ * kFakeTwipsPerPoint; }

    // Records the line at the cursor on the current page, then moves back to the left edge one
    // line lower; it never breaks the page on its own.
    void printLine(const std::string& text) override {
        out_.lines.push_back({x_, y_, text, fontName_, points_, out_.pages});
        x_ = 0;
        y_ += textHeight();
    }
    double pageHeight() override { return pageHeight_; }
    // Only counts the page; lines printed after it carry the new number.
    void newPage() override {
        ++out_.pages;
        x_ = 0;
        y_ = 0;
    }
    void drawRectangle(double x1, double y1, double x2, double y2) override {
        out_.rectangles.push_back({x1, y1, x2, y2});
    }
    int paperSizeCode() override { return paperSize_; }
    bool endDocument() override {
        out_.ended = true;
        return true;
    }
    std::string outputFile() const override { return file_; }

private:
    // Stays valid while later jobs are added, since push_back on a std::deque never moves existing
    // elements.
    FakePrintout& out_;
    int paperSize_;
    double pageHeight_;
    std::string file_;
    double x_ = 0;
    double y_ = 0;
    std::string fontName_ = "Arial";
    double points_ = 10;
};

}  // namespace

std::unique_ptr<PrintJob> FakePrinting::startJob(const std::string& documentName) {
    if (!canStart) return nullptr;
    printouts.push_back({});
    printouts.back().documentName = documentName;
    // Named from the 1-based job count, so the third job's file is <pdfFolder>/Printout 3.pdf;
    // without a folder the job has no file.
    const std::string file = pdfFolder.empty()
                                 ? std::string()
                                 : pdfFolder + "/Printout " + std::to_string(printouts.size()) + ".pdf";
    return std::make_unique<FakePrintJob>(printouts.back(), paperSizeCode, pageHeight, file);
}

}  // namespace quovix::platform
