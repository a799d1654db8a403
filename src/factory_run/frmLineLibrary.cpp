/*
 * Fills the Line Library window with every Method file read from the Line Library folder, one grid
 * row each, and lets a click on a header sort it. Form_Load sets the eight columns and titles
 * before GridLoader fills the rows. Continue stays disabled until GridLoader has run. When
 * Reception rewrites the explanation, explanationFitted moves the grid and buttons below the new
 * text. LineLibraryToCurrency reads the grid back in its shown order, turns the rows of the
 * current class into words, writes them into the untitled columns 6 and 7, and keeps them in
 * curLineLibraryWordsGP.
 */
#include "factory_run/frmLineLibrary.h"

#include <algorithm>
#include <cmath>

#include "common/ErrorReport.h"
#include "common/libDataTypeConversions.h"
#include "forms/libFormHandler.h"
#include "forms/libGridHandling.h"
#include "forms/prjGeneralNavigation.h"
#include "language/CurrentEnvironment.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

namespace quovix {

namespace {

// The module name every error report of this window carries.
constexpr const char* kLineLibraryForm = "frmLineLibrary";

// Column titles and their shares of the grid's width in percent; columns 6
// and 7 (the word, as value and as hexadecimal text) have no title.
struct LineLibraryColumn {
    const char* title;
    double percent;
};
// Six titled columns, 0 to 5, in grid order; gridTitlesAndWidths sets no title or width for
// columns 6 and 7.
constexpr LineLibraryColumn kLineLibraryColumns[] = {
    {"Row", 5}, {"Class", 5}, {"Name", 20}, {"Method", 20}, {"Method Line", 40}, {"Copies", 20},
};
// Six titled columns plus the word and its hexadecimal text.
constexpr int kLineLibraryCols = 8;
constexpr int kLineLibraryWordCol = 6;
constexpr int kLineLibraryHexCol = 7;

// The window's design, in twips, below the title: the explanation, the grid
// and the buttons, with the gaps between them.
constexpr long kLineLibraryExplanationTop = 720;
// The explanation's smallest height: explanationFitted makes the label taller for longer text but
// never shorter than this.
constexpr long kLineLibraryExplanationHeight = 735;
constexpr long kLineLibraryGridGap = 225;
constexpr long kLineLibraryGridHeight = 5115;
constexpr long kLineLibraryButtonsGap = 285;
constexpr long kLineLibraryButtonsHeight = 975;
constexpr long kLineLibraryFootGap = 225;

}  // namespace

// Wires each control's handler; the layout values below match the constants, e.g. the grid top
// 1680 is 720 + 735 + 225.
FrmLineLibrary::FrmLineLibrary() : QuovixForm(QStringLiteral("frmLineLibrary")) {
    cmdContinue.onClick = [this] { cmdContinue_Click(); };
    cmdInformation.onClick = [this] { cmdInformation_Click(); };
    // End runs the shared pattern handler and needs no form state, so it captures nothing.
    cmdEnd.onClick = [] { patternEndClick(); };
    Grid1.onClick = [this] { Grid1_Click(); };
    // Any new caption re-lays out the window, so the grid never covers the text.
    lblExplanation.onChange = [this] { explanationFitted(); };

    setWidth(11070);
    setHeight(8280);
    lblTitle.setFontSize(14.25);
    lblTitle.setCaption(QStringLiteral("Welcome to the QUOVIX Line Library"));
    lblExplanation.setFontSize(9.75);
    lblExplanation.setWordWrap(true);
    lblExplanation.setCaption(QString::fromLatin1(kLineLibraryIntroduction) + QStringLiteral("\r\n\r\n") +
                              QString::fromLatin1(kLineLibraryUse));
    lblExplanation.Move(240, kLineLibraryExplanationTop, 10455, kLineLibraryExplanationHeight);
    Grid1.Move(240, 1680, 10575, kLineLibraryGridHeight);
    // The buttons' top 7080 is 1680 + 5115 + 285, and the window's 8280 is 7080 + 975 + 225, the
    // same sums explanationFitted makes.
    FrameButtons.Move(240, 7080, 10575, kLineLibraryButtonsHeight);
    cmdContinue.setCaption(QStringLiteral("Continue/Return"));
    cmdContinue.setTag(QStringLiteral("1"));
    // Enabled by GridLoader, even when loading fails.
    cmdContinue.setEnabled(false);
    cmdInformation.setCaption(QStringLiteral("Information"));
    cmdInformation.setTag(QStringLiteral("2"));
    cmdEnd.setCaption(QStringLiteral("End QUOVIX"));
    cmdEnd.setTag(QStringLiteral("3"));
}

void FrmLineLibrary::Form_Load() {
    try {
        // The titles come first: they set the grid to one row, which GridLoader then grows.
        patternFormLoad(*this);
        gridTitlesAndWidths();
        GridLoader();
        FormCentreAbsoluteLFH(*this);
    } catch (...) {
        reportCurrentException("Form_Load", kLineLibraryForm, true);
    }
}

void FrmLineLibrary::Form_Activate() {
    FormCaptionAndKludgeLFH(*this);
}

void FrmLineLibrary::Form_KeyDown(int& KeyCode, int Shift) {
    EscapeKeyOrF1KeyPG(*this, KeyCode, Shift);
}

// Reception writes its guidance into the explanation: the label grows to hold
// the whole text, and the grid, the buttons and the window's foot move down.
void FrmLineLibrary::explanationFitted() {
    // Example: text measuring 1000 twips gives grid top 720 + 1000 + 225 = 1945, buttons top 1945
    // + 5115 + 285 = 7345 and window height 7345 + 975 + 225 = 8545.
    const int textHeight =
        ui::textPixelSize(lblExplanation.font(), lblExplanation.Caption(), lblExplanation.width()).height();
    const long explanation = std::max(kLineLibraryExplanationHeight, ui::twipsFromPixels(textHeight));
    const long gridTop = kLineLibraryExplanationTop + explanation + kLineLibraryGridGap;
    const long buttonsTop = gridTop + kLineLibraryGridHeight + kLineLibraryButtonsGap;
    lblExplanation.setHeight(static_cast<double>(explanation));
    Grid1.setTop(static_cast<double>(gridTop));
    FrameButtons.setTop(static_cast<double>(buttonsTop));
    setHeight(static_cast<double>(buttonsTop + kLineLibraryButtonsHeight + kLineLibraryFootGap));
}

void FrmLineLibrary::gridTitlesAndWidths() {
    GridModel& grid = Grid1.grid();
    grid.setCols(kLineLibraryCols);
    grid.setRows(1);
    const double width = static_cast<double>(grid.Width());
    int col = 0;
    for (const LineLibraryColumn& column : kLineLibraryColumns) {
        grid.setTextMatrix(0, col, column.title);
        // Each width is that percentage of the grid's width, rounded: a grid 10000 wide gives Name
        // 2000.
        grid.setColWidth(col, static_cast<int>(std::lround(width * column.percent / 100.0)));
        ++col;
    }
    GridColumnAlignmentLGH(grid);
    GridRowColourItLGH(grid, 0, grid.BackColorFixed());
}

// Reads every Method file into the grid. A file without the record layout is
// skipped (and logged) so that the Methods after it still show; the grid
// always paints again and Continue is always offered.
void FrmLineLibrary::GridLoader() {
    GridModel& grid = Grid1.grid();
    // Painting is off while rows are filled; it is turned back on after the catch, so a failed
    // load still repaints.
    grid.setRedraw(false);
    try {
        // Cleared so it names only the files this load skipped.
        skipped_.clear();
        const std::vector<LineLibraryRow> rows = lineLibraryLoad(lineLibraryMethodsFolder(), &skipped_);
        // One row per Method plus header row 0.
        grid.setRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const LineLibraryRow& row = rows[i];
            grid.setTextMatrix(r, 0, std::to_string(r));
            grid.setTextMatrix(r, 1, row.methodClass);
            grid.setTextMatrix(r, 2, row.name);
            grid.setTextMatrix(r, 3, row.id);
            grid.setTextMatrix(r, 4, row.code);
            // Columns 6 and 7 stay empty until LineLibraryToCurrency fills them.
            grid.setTextMatrix(r, 5, std::to_string(row.copies));
        }
    } catch (...) {
        reportCurrentException("GridLoader", kLineLibraryForm, true);
    }
    grid.setRedraw(true);
    cmdContinue.setEnabled(true);
    cmdContinue.setBackColor(ui::colourActNext);
}

// Back to the window that opened the Line Library.
void FrmLineLibrary::cmdContinue_Click() {
    try {
        // When TimeTravellerPresentPG returns true, the window stays shown.
        if (TimeTravellerPresentPG(*this)) return;
        Hide();
        if (frmCalledByFP) frmCalledByFP->Show();
    } catch (...) {
        reportCurrentException("cmdContinue_Click", kLineLibraryForm, true);
    }
}

void FrmLineLibrary::cmdInformation_Click() {
    try {
        patternInformationClick(*this);
    } catch (...) {
        reportCurrentException("cmdInformation_Click", kLineLibraryForm, true);
    }
}

// A click on a header sorts by that column and numbers the rows again.
void FrmLineLibrary::Grid1_Click() {
    try {
        // Only a click on header row 0 sorts; clicks on data rows do nothing.
        if (Grid1.MouseRow() != 0) return;
        GridColumnSortLGH(Grid1.grid(), Grid1.MouseCol(), 3);
        // Sorting carries the old row numbers along, so column 0 is numbered again.
        GridRowNumbersRedo(Grid1.grid());
    } catch (...) {
        reportCurrentException("Grid1_Click", kLineLibraryForm, true);
    }
}

// Reads the rows in their shown order after any sort; the copies count is set to 1, not read from
// column 5.
std::vector<LineLibraryRow> FrmLineLibrary::gridRows() const {
    const GridModel& grid = Grid1.grid();
    std::vector<LineLibraryRow> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        rows.push_back(
            {grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3), grid.TextMatrix(r, 4), 1});
    }
    return rows;
}

std::vector<std::int64_t> FrmLineLibrary::LineLibraryToCurrency(std::int32_t pageLines) {
    try {
        const std::vector<LineLibraryRow> rows = gridRows();
        const std::vector<std::int64_t> pool = lineLibraryPool(rows, lngMethodClassGP, pageLines);
        GridModel& grid = Grid1.grid();
        std::size_t k = 0;
        // The k-th pool word goes to the k-th row of the current class, in grid order; other
        // classes' rows are passed over, and the loop stops when rows or words run out.
        for (std::size_t i = 0; i < rows.size() && k < pool.size(); ++i) {
            if (!lineLibraryRowOfClass(rows[i], lngMethodClassGP)) continue;
            const int r = static_cast<int>(i) + 1;
            grid.setTextMatrix(r, kLineLibraryWordCol, currencyTextFromWord(pool[k]));
            grid.setTextMatrix(r, kLineLibraryHexCol, lineLibraryWordHex(pool[k]));
            ++k;
        }
        // Set only on success; when an exception is reported the global keeps its old words and
        // the caller gets an empty vector.
        curLineLibraryWordsGP = pool;
        return pool;
    } catch (...) {
        reportCurrentException("LineLibraryToCurrency", kLineLibraryForm, true);
        return {};
    }
}

}  // namespace quovix
