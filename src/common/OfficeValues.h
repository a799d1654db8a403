#pragma once
// The Office's public values: the user's preferences that the run window, the
// listings, start-up and the file-association offer read. They live here, below
// every window, so that they outlive the Office window (whose public members
// refer to them) and every reader sees the value chosen last.

#include <cstdint>

namespace quovix {

struct OfficeValues {
    bool blnAllExtsQuovixFP = false;          // all four data-file extensions open with this program
    std::int32_t lngAutoTileFP = 1;           // 1: the run window tiles the windows of the copies
    std::int32_t lngFileAssocOppsFP = 0;      // start-ups at which the file associations may still be offered
    std::int32_t lngInstructionFormatFP = 1;  // listings: instruction fields 0 hidden, 1 decimal, 2 binary
    std::int32_t lngLinesMutatedFP = 30;      // the page mixer: lines mutated per cent
    std::int32_t lngMutationsPerLineFP = 3;   // the page mixer: mutations per line
    std::int32_t lngRandomLinesFP = 10;       // the page mixer: random lines per cent
    // Step 5: the run window shows its background information after a reset.
    bool backgroundInfoShown = true;
};

OfficeValues& officeValues();

// The language of the code in generated Method listings: 1 QUOVIX Basic,
// 2 QUOVIX C, 3 both; 0 when the store selects none.
extern std::int32_t lngCodeLanguageGP;

// Every value back to its default (tests; the Office reads the store at load).
void resetOfficeValues();

}  // namespace quovix
