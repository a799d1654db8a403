#include "platform/QtPrinting.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/libTime.h"

namespace quovix::platform {

namespace {

constexpr double kTwipsPerInch = 1440.0;

class QtPrintJob : public PrintJob {
public:
    QtPrintJob() : printer_(QPrinter::HighResolution) {}

    bool begin(const std::string& documentName, const std::filesystem::path& pdfFile) {
        printer_.setDocName(QString::fromStdString(documentName));
        if (!pdfFile.empty()) {
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(QFile::decodeName(pdfFile.string().c_str()));
            outputFile_ = pdfFile.string();
        }
        if (!painter_.begin(&printer_)) return false;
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

    double textWidth(const std::string& text) override {
        return twips(metrics().horizontalAdvance(QString::fromStdString(text)));
    }

    double textHeight() override { return twips(metrics().lineSpacing()); }

    void printLine(const std::string& text) override {
        const double height = textHeight();
        if (y_ > 0 && y_ + height > pageHeight()) {
            printer_.newPage();
            y_ = 0;
        }
        painter_.drawText(QPointF(device(x_), device(y_) + metrics().ascent()), QString::fromStdString(text));
        x_ = 0;
        y_ += height;
    }

    void drawRectangle(double x1, double y1, double x2, double y2) override {
        painter_.drawRect(
            QRectF(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2))).normalized());
    }

    int paperSizeCode() override { return printer_.pageLayout().pageSize().windowsId(); }

    bool endDocument() override { return painter_.isActive() && painter_.end(); }

    std::string outputFile() const override { return outputFile_; }

private:
    QFontMetricsF metrics() const { return QFontMetricsF(painter_.font(), &printer_); }
    double device(double twips) const { return twips * printer_.resolution() / kTwipsPerInch; }
    double twips(double device) const { return device * kTwipsPerInch / printer_.resolution(); }
    double pageHeight() const {
        return twips(printer_.pageLayout().paintRectPixels(printer_.resolution()).height());
    }

    QPrinter printer_;
    QPainter painter_;
    std::string outputFile_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace

QtPrinting::QtPrinting(std::filesystem::path pdfFolder) : pdfFolder_(std::move(pdfFolder)) {}

std::unique_ptr<PrintJob> QtPrinting::startJob(const std::string& documentName) {
    try {
        std::filesystem::path pdfFile;
        if (QPrinterInfo::defaultPrinter().isNull()) {
            pdfFile = newPdfFile();
            if (pdfFile.empty()) return nullptr;
        }
        auto job = std::make_unique<QtPrintJob>();
        if (!job->begin(documentName, pdfFile)) raiseError(482, "Printer error");
        return job;
    } catch (...) {
        reportCurrentException("startJob", "QtPrinting");
        return nullptr;
    }
}

// A new file named by the present moment, in the PDF folder (made when missing).
std::filesystem::path QtPrinting::newPdfFile() const {
    const std::filesystem::path folder = pdfFolder_.empty() ? dataPath({"Printouts"}) : pdfFolder_;
    if (folder.empty()) return {};
    std::filesystem::create_directories(folder);
    const DateTime now = DateTime::now();
    const std::string stamp = DateAsYearMonthDayTimeLT(now, now, true);
    std::filesystem::path file = folder / ("Printout " + stamp + ".pdf");
    for (int n = 2; std::filesystem::exists(file); ++n) {
        file = folder / ("Printout " + stamp + " (" + std::to_string(n) + ").pdf");
    }
    return file;
}

}  // namespace quovix::platform
