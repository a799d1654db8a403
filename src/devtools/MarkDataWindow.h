#pragma once
// What the two mark-up windows share: From (the input file), To (the output
// folder), Line (MarkData1's progress), Start and End, and the Start that
// reads the input, marks it line by line by the window's rule and writes the
// marked copy into To.

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/QuovixForm.h"

namespace quovix {

class MarkDataWindow : public ui::QuovixForm {
public:
    ui::Label& lblFrom = add<ui::Label>(this, "lblFrom");
    ui::TextBox& txtReadFolder = add<ui::TextBox>(this, "txtReadFolder");
    ui::Label& lblTo = add<ui::Label>(this, "lblTo");
    ui::TextBox& txtWriteFolder = add<ui::TextBox>(this, "txtWriteFolder");
    ui::Label& Label1 = add<ui::Label>(this, "Label1");
    ui::TextBox& txtLine = add<ui::TextBox>(this, "txtLine");
    ui::CommandButton& cmdStart = add<ui::CommandButton>(this, "cmdStart");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(this, "cmdEnd");

    // Writes To/new.inc (and what outputNames adds); a missing input file or
    // a folder that may not take the copy is a message, and nothing is
    // written. A disk that refuses a file (full, read-only) is said once, as
    // a save's failure, and the files after it are not tried.
    void cmdStart_Click();
    void cmdEnd_Click();

protected:
    // `sampleInput`: the name of the sample input file in the download folder.
    MarkDataWindow(const QString& name, const QString& caption, const QString& sampleInput);

    virtual std::vector<std::string> markedLines(const std::vector<std::string>& lines) = 0;
    // The files the copy is written to, in order.
    virtual std::vector<std::string> outputNames() const { return {"new.inc"}; }
    // After the copy is written.
    virtual void markingDone() {}
};

}  // namespace quovix
