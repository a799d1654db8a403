/*
 * Prints through the Qt printing backend into a PDF in a fresh folder, then reads the file back to
 * count its page objects. The paper size code of each Qt page size is checked against the
 * Library's codes and widths. WrapTextLP is run as the advice window runs it, so that a short text
 * gives one page and a long one several.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/ErrorReport.h"
#include "platform/QtPrinting.h"
#include "services/libPrint.h"
#include "support/QtTestSupport.h"
#include "support/TestEnvironment.h"

namespace quovix {
namespace {

namespace fs = std::filesystem;

// The whole file is read as raw bytes, so the PDF markers can be searched as plain text.
std::string readPdf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Page objects of a PDF: "/Type /Page" but not the "/Type /Pages" tree.
int pdfPageCount(const std::string& pdf) {
    int pages = 0;
    const std::string key = "/Type /Page";
    // Each match is counted unless the key continues with 's'; a match that ends the data is
    // counted as well.
    for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        if (at + key.size() >= pdf.size() || pdf[at + key.size()] != 's') ++pages;
    }
    return pages;
}

// Prints as the advice window does: Arial 10, edges 500 and width - 800, top 300.
int printedPages(const std::string& text, const std::string& folderName) {
    platform::QtPrinting printing(test::freshFolder(folderName));
    std::unique_ptr<platform::PrintJob> job = printing.startJob("QUOVIX Advice");
    EXPECT_NE(job, nullptr);
    if (!job) return 0;
    // PaperWidth gives a whole number of inches, and times 1440 this becomes twips, so the right
    // edge sits 800 twips in from the paper's edge.
    const long width = PaperWidth(job->paperSizeCode());
    EXPECT_GT(width, 0);
    job->setFont("Arial", 10);
    WrapTextLP(*job, text, 500, width * 1440.0 - 800, 300, false);
    EXPECT_TRUE(job->endDocument());
    return pdfPageCount(readPdf(job->outputFile()));
}

// Qt sizes without a code, here Custom and A6, map to 0.
TEST(libPrintQt, PaperSizeCodesOfQtPageSizes) {
    struct Case {
        QPageSize::PageSizeId size;
        int code;
    };
    const Case cases[] = {
        {QPageSize::Letter, 1},     {QPageSize::Legal, 5},       {QPageSize::A3, 8},
        {QPageSize::A4, 9},         {QPageSize::A5, 11},         {QPageSize::B4, 12},
        {QPageSize::B5, 13},        {QPageSize::Executive, 7},   {QPageSize::Tabloid, 3},
        {QPageSize::Ledger, 4},     {QPageSize::DLE, 27},        {QPageSize::C5E, 28},
        {QPageSize::FanFoldUS, 39}, {QPageSize::EnvelopeC3, 29}, {QPageSize::Custom, 0},
        {QPageSize::A6, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::paperSizeCodeOf(c.size), c.code) << c.size;
    EXPECT_EQ(PaperWidth(platform::paperSizeCodeOf(QPageSize::Letter)), 8);
    EXPECT_EQ(PaperWidth(platform::paperSizeCodeOf(QPageSize::A3)), 12);
}

TEST(libPrintQt, AShortAdviceFillsOnePage) {
    clearRecordedErrors();
    EXPECT_EQ(printedPages("There is an error in Line 0\r\n\r\nPlease copy and paste this advice.", "short"),
              1);
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(libPrintQt, ALongTextRunsOnToFurtherPages) {
    clearRecordedErrors();
    std::string text;
    // 150 lines, each about 70 characters, are expected to fill at least three pages.
    for (int line = 1; line <= 150; ++line) {
        text += "Line " + std::to_string(line) + " of an advice long enough to need more than one page\r\n";
    }
    EXPECT_GE(printedPages(text, "long"), 3);
    EXPECT_TRUE(recordedErrors().empty());
}

}  // namespace
}  // namespace quovix
