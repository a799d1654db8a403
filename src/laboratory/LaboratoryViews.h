#pragma once
// The eight views of a locked Laboratory box: how one instruction word reads
// in each, and the box text of a whole page.
//
// The Basic and C views are decoded for the current class and padded to one
// width; that width is measured on the lines as the Office's listing language
// writes them, so it follows the Office setting while the lines follow the view.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Words.h"
#include "language/PageListingWriter.h"

namespace quovix {

// The view k of a box: option optCodeType(box * 8 + k).
enum LaboratoryView : int {
    kViewCurrency = 0,
    kViewHex = 1,
    kViewBinary = 2,
    kViewQuovixBasic = 3,
    kViewQuovixC = 4,
    kViewUnusedAreas = 5,
    kViewBinaryInstructions = 6,
    kViewDecimalInstructions = 7,
};
inline constexpr int kLaboratoryViewCount = 8;

// The 46 bits of the eleven instruction fields; the other 18 are spare.
inline constexpr std::uint64_t kInstructionUsedBits = 0xECF99FE7F9E7F0FEULL;

// Blanks added after the longest line of the Basic and C views.
inline constexpr std::size_t kCodeViewPadding = 12;

// The caption of view k in box 0 or 1.
std::string viewCaption(int box, int view);

// The word's line in a view that needs no page: Currency, Hex, Binary,
// Unused areas, binary and decimal instruction fields.
std::string wordViewLine(engine::Word word, int view);

// The word's line of the Basic or the C view, padded on the right with
// blanks to `width` characters; a longer line stands as it is.
std::string codeViewLine(engine::Word word, std::int32_t pageLines, int view, std::size_t width);

// 12 more than the longest of lines 1 to `lines` as `listingLanguage` writes them.
std::size_t codeViewWidth(const Page& page, std::int32_t lines, std::int32_t listingLanguage);

// Lines 1 to `lines` of the page in the view, each followed by CR LF ("" for
// no lines). Drawing the Basic or C view logs at most one undecodable call.
std::string pageViewText(const Page& page, std::int32_t lines, int view, std::int32_t listingLanguage);

}  // namespace quovix
