#pragma once
// Printing through QPrinter on the default printer, or into a PDF file when
// the machine has no printer: "Printout <stamp>.pdf" in the folder given (by
// default "Printouts" under the data root).

#include <QPageSize>
#include <filesystem>

#include "platform/Printing.h"

namespace quovix::platform {

// The classic paper-size number (1 to 41) of a page size; 0 for a size the
// list does not have (a custom size among them).
int paperSizeCodeOf(QPageSize::PageSizeId id);

class QtPrinting : public Printing {
public:
    explicit QtPrinting(std::filesystem::path pdfFolder = {});

    std::unique_ptr<PrintJob> startJob(const std::string& documentName) override;
    std::string pdfFolderWithoutPrinter() override;

private:
    std::filesystem::path pdfFolder() const;
    std::filesystem::path newPdfFile() const;

    std::filesystem::path pdfFolder_;
};

}  // namespace quovix::platform
