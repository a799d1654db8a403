/*
 * Runs a print job on the default printer or, when there is none, into a PDF file.
 * QtPrinting::startJob picks the target and hands back a QtPrintJob. Callers place text and
 * rectangles in twips, and the job converts each position to device pixels at the target's
 * resolution. It starts a new page when a line would run past the paint rectangle. For a PDF, the
 * pages are painted into an in-memory buffer that endDocument writes out in one save.
 */
#include "platform/QtPrinting.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>
#include <string_view>
#include <utility>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libTime.h"

namespace quovix::platform {

namespace {

// Positions are kept in twips, 1440 to the inch: at 600 dots per inch, 1440 twips is 600 device
// pixels.
constexpr double kTwipsPerInch = 1440.0;

// On a printer the job paints on the QPrinter; without one it paints the PDF into memory and saves it
// whole at the end, so that a disk that refuses the file is said once in its own words and leaves no part
// of it.
class QtPrintJob : public PrintJob {
public:
    QtPrintJob() : printer_(QPrinter::HighResolution) {}

    bool begin(const std::string& documentName, const std::filesystem::path& pdfFile) {
        printer_.setDocName(QString::fromStdString(documentName));
        if (!pdfFile.empty()) {
            // The printer's own PDF page and resolution, so that the page is laid out as it always was.
            printer_.setOutputFormat(QPrinter::PdfFormat);
            pdfBytes_.open(QIODevice::WriteOnly);
            pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
            pdf_->setResolution(printer_.resolution());
            pdf_->setPageLayout(printer_.pageLayout());
            pdf_->setTitle(QString::fromStdString(documentName));
            outputFile_ = pdfFile.string();
        }
        // begin must succeed before any other call. The painter paints on the PDF writer when one
        // was made and on the printer otherwise, in black Arial 10 point.
        if (!painter_.begin(&paintDevice())) return false;
        painter_.setPen(Qt::black);
        setFont("Arial", 10);
        return true;
    }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }

    void setFont(const std::string& name, double points) override {
        QFont font(QString::fromStdString(name));
        font.setPointSizeF(points);
        painter_.setFont(font);
    }
    double fontPoints() const override { return painter_.font().pointSizeF(); }

    double textWidth(const std::string& text) override {
        return twips(metrics().horizontalAdvance(QString::fromStdString(text)));
    }

    double textHeight() override { return twips(metrics().lineSpacing()); }

    void printLine(const std::string& text) override {
        const double height = textHeight();
        // A line that would run past the paint rectangle starts a new page, except at the top of a
        // page, so a line taller than the whole page is drawn there instead of leaving a blank
        // page.
        if (y_ > 0 && y_ + height > pageHeight()) newPage();
        // drawText takes the baseline, so the line's ascent is added to its top. Afterwards the
        // cursor returns to the left edge, one line spacing lower.
        painter_.drawText(QPointF(device(x_), device(y_) + metrics().ascent()), QString::fromStdString(text));
        x_ = 0;
        y_ += height;
    }

    double pageHeight() override {
        return twips(paintDevice().pageLayout().paintRectPixels(resolution()).height());
    }

    void newPage() override {
        paintDevice().newPage();
        x_ = 0;
        y_ = 0;
    }

    void drawRectangle(double x1, double y1, double x2, double y2) override {
        // normalized lets the two corners come in either order.
        painter_.drawRect(
            QRectF(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2))).normalized());
    }

    int paperSizeCode() override { return paperSizeCodeOf(paintDevice().pageLayout().pageSize().id()); }

    bool endDocument() override {
        // Returns false when the job never began or the painter fails to finish. A printed job
        // stops here with true.
        if (!painter_.isActive() || !painter_.end()) return false;
        if (!pdf_) return true;
        pdfBytes_.close();
        try {
            const std::filesystem::path file(outputFile_);
            // The folder is made first, then the buffer's bytes are saved in one call.
            makeFolders(file.parent_path());
            saveBytesWithoutReplacing(file,
                                      std::string_view(pdfBytes_.data().constData(),
                                                       static_cast<std::size_t>(pdfBytes_.data().size())));
        } catch (...) {
            // Said here, once; no file was made, so none is named as written.
            reportFailedSave("endDocument", "QtPrinting");
            // endDocument still returns true; the empty name is how callers see that no PDF was
            // written.
            outputFile_.clear();
        }
        return true;
    }

    std::string outputFile() const override { return outputFile_; }

private:
    // Returns the PDF writer when begin made one, and the printer otherwise. Every drawing, metric
    // and page call goes through here.
    QPagedPaintDevice& paintDevice() {
        if (pdf_) return *pdf_;
        return printer_;
    }
    int resolution() const { return pdf_ ? pdf_->resolution() : printer_.resolution(); }
    // Metrics are taken against the paint device, so widths and spacing come in its pixels before
    // twips converts them.
    QFontMetricsF metrics() { return QFontMetricsF(painter_.font(), &paintDevice()); }
    double device(double twips) const { return twips * resolution() / kTwipsPerInch; }
    double twips(double device) const { return device * kTwipsPerInch / resolution(); }

    QPrinter printer_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::string outputFile_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace

// QPageSize's own windowsId() is no help here: it knows no number for ISO B5
// or Executive and gives ISO B4 the number of a later list.
int paperSizeCodeOf(QPageSize::PageSizeId id) {
    using P = QPageSize;
    // clang-format off
    static constexpr std::pair<P::PageSizeId, int> kPaperSizeCodes[] = {
        {P::Letter, 1},      {P::LetterSmall, 2},      {P::Tabloid, 3},             {P::Ledger, 4},
        {P::Legal, 5},       {P::Statement, 6},        {P::Executive, 7},           {P::ExecutiveStandard, 7},
        {P::A3, 8},          {P::A4, 9},               {P::A4Small, 10},            {P::A5, 11},
        {P::B4, 12},         {P::JisB4, 12},           {P::B5, 13},                 {P::JisB5, 13},
        {P::Folio, 14},      {P::Quarto, 15},          {P::Imperial10x14, 16},      {P::Note, 18},
        {P::Envelope9, 19},  {P::Comm10E, 20},         {P::Envelope11, 21},         {P::Envelope12, 22},
        {P::Envelope14, 23}, {P::AnsiC, 24},           {P::AnsiD, 25},              {P::AnsiE, 26},
        {P::DLE, 27},        {P::C5E, 28},             {P::EnvelopeC3, 29},         {P::EnvelopeC4, 30},
        {P::EnvelopeC6, 31}, {P::EnvelopeC65, 32},     {P::EnvelopeB4, 33},         {P::EnvelopeB5, 34},
        {P::EnvelopeB6, 35}, {P::EnvelopeItalian, 36}, {P::EnvelopeMonarch, 37},    {P::EnvelopePersonal, 38},
        {P::FanFoldUS, 39},  {P::FanFoldGerman, 40},   {P::FanFoldGermanLegal, 41}};
    // clang-format on
    for (const auto& [size, code] : kPaperSizeCodes) {
        // A linear scan that returns the first match. Several ids share one code, and any id not
        // listed gives 0.
        if (size == id) return code;
    }
    return 0;
}

QtPrinting::QtPrinting(std::filesystem::path pdfFolder) : pdfFolder_(std::move(pdfFolder)) {}

std::unique_ptr<PrintJob> QtPrinting::startJob(const std::string& documentName) {
    try {
        std::filesystem::path pdfFile;
        // No default printer means a PDF. If no PDF name can be made, startJob returns null
        // without a report.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            pdfFile = newPdfFile();
            if (pdfFile.empty()) return nullptr;
        }
        auto job = std::make_unique<QtPrintJob>();
        // If the painter cannot start, error 482 is raised; the catch below reports it like any
        // other exception and returns null.
        if (!job->begin(documentName, pdfFile)) raiseError(482, "Printer error");
        return job;
    } catch (...) {
        reportCurrentException("startJob", "QtPrinting");
        return nullptr;
    }
}

std::string QtPrinting::pdfFolderWithoutPrinter() {
    // Returns empty while a default printer exists, so callers can tell the output will be
    // printed.
    if (!QPrinterInfo::defaultPrinter().isNull()) return {};
    return pdfFolder().string();
}

std::filesystem::path QtPrinting::pdfFolder() const {
    // With no folder given, this is "Printouts" under the data path.
    return pdfFolder_.empty() ? dataPath({"Printouts"}) : pdfFolder_;
}

// A new file named by the present moment, in the PDF folder (made when the job saves it).
std::filesystem::path QtPrinting::newPdfFile() const {
    const std::filesystem::path folder = pdfFolder();
    if (folder.empty()) return {};
    const DateTime now = DateTime::now();
    const std::string stamp = DateAsYearMonthDayTimeLT(now, now, true);
    std::filesystem::path file = folder / ("Printout " + stamp + ".pdf");
    // A name already taken gets a counter: "Printout S.pdf" is followed by "Printout S (2).pdf",
    // then (3) and so on. Only existence is checked here; the file itself is made when the job
    // saves.
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder / ("Printout " + stamp + " (" + std::to_string(n) + ").pdf");
    }
    return file;
}

}  // namespace quovix::platform
