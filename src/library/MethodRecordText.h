#pragma once
// A whole Method file as the program writes it (a Library Method record or a
// Success Method file), recognised in a text that a user pasted into a box
// that takes a Method: the Method it holds is its listing, not the header
// between the dashed lines. Every box that takes a pasted Method reads its
// text through this one reader first.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

struct MethodRecordText {
    std::string identifier;  // e.g. 600-001-001
    std::string name;
    std::int32_t methodClass = 0;
    // The listing (section 2 of the record), each line followed by CR LF.
    std::string listing;
};

// The Method the text holds when it is one whole Method record: the layout of
// a record file with two sections, a header of the Method's seven lines
// beginning with a Method identifier and holding a whole-number class on its
// fifth line. Blanks and empty lines around the text are forgiven, and bare
// LF line ends read as CR LF, as a paste may give them. Nothing for any other
// text, which the box then reads as it always has.
std::optional<MethodRecordText> methodRecordFromText(std::string_view text);

}  // namespace quovix
