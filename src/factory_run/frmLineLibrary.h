#pragma once
// The Line Library: every numbered code line of every Library Method of a
// class a Factory run searches for, one grid row per line, with the number of
// times the identical line occurs in the Library. Start-up loads it hidden,
// so the grid is read once; Reception shows it. A run that uses the Line
// Library takes the lines of its class from here as instruction words.

#include <cstdint>
#include <vector>

#include "factory_run/LineLibraryPool.h"
#include "ui/Controls.h"
#include "ui/FlexGrid.h"
#include "ui/QuovixForm.h"

namespace quovix {

class FrmLineLibrary : public ui::QuovixForm {
public:
    FrmLineLibrary();

    ui::Label& lblTitle = add<ui::Label>(this, "lblTitle");
    ui::Label& lblExplanation = add<ui::Label>(this, "lblExplanation");
    ui::FlexGrid& Grid1 = add<ui::FlexGrid>(this, "Grid1");
    ui::Frame& FrameButtons = add<ui::Frame>(this, "FrameButtons");
    ui::CommandButton& cmdContinue = add<ui::CommandButton>(&FrameButtons, "cmdContinue");
    ui::CommandButton& cmdInformation = add<ui::CommandButton>(&FrameButtons, "cmdInformation");
    ui::CommandButton& cmdEnd = add<ui::CommandButton>(&FrameButtons, "cmdEnd");

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void cmdContinue_Click() override;
    void cmdInformation_Click();
    void Grid1_Click();

    // Fills the line pool with the lines of the current class, each the
    // first word of a page of `pageLines` copies of the line, in grid order;
    // also writes each word into the row's hidden columns. Returns the pool
    // (empty when the class has no lines: the run then reports it).
    std::vector<std::int64_t> LineLibraryToCurrency(std::int32_t pageLines);

    // Files of the Methods folder skipped at loading, as they lacked the
    // layout of a Method record.
    const std::vector<std::string>& skippedFiles() const { return skipped_; }

private:
    void gridTitlesAndWidths();
    void explanationFitted();
    void GridLoader();
    std::vector<LineLibraryRow> gridRows() const;

    std::vector<std::string> skipped_;
};

inline FrmLineLibrary& frmLineLibrary() {
    return ui::formInstance<FrmLineLibrary>();
}

}  // namespace quovix
