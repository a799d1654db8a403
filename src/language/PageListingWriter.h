#pragma once
// One Page as a numbered listing: optionally the header and footer of the
// source text generator, a two-line legend of the instruction fields, and one
// numbered line of QUOVIX Basic or QUOVIX C per word with the word's fields
// beside it as a comment. The body of every Success Method file and of the
// page entries of the run reports.

#include <array>
#include <cstdint>
#include <string>

#include "common/libTime.h"
#include "engine/Words.h"

namespace quovix {

// Words 1 to 32 are a Method's lines; word 0 is not used.
using Page = std::array<engine::Word, 33>;

// How the fields of each word are shown beside its line (the Office's
// lngInstructionFormatFP).
enum InstructionFormat : std::int32_t {
    kInstructionFormatHidden = 0,
    kInstructionFormatDecimal = 1,
    kInstructionFormatBinary = 2,
};

// Appends whole lines, each ended by CR LF, to `stream`. `lines` words are
// written (1 to 32; a count beyond the page is cut to 32). With `header` the
// listing starts with PageHeaderPSR (stamped `generatedAt`) and ends with
// PageFooterPSR. A language other than Basic or C writes only line ends.
void PageSaveToDiskPFHR(std::string& stream, const Page& page, std::int32_t lines, bool header,
                        std::int32_t language, std::int32_t instructionFormat,
                        const DateTime& generatedAt = DateTime::now());

}  // namespace quovix
