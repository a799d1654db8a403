#pragma once
// The explanatory labels at the top of Reception and the Wizard: word-wrapped
// Arial 9.75, one under another in their frame.

#include <initializer_list>

namespace quovix {

namespace ui {
class Label;
}

// What both windows say about errors.
inline constexpr const char* kShellErrorsCaption =
    "Errors should not occur, but few computer programs of any size are entirely free of them.";

struct ShellWindowLabel {
    ui::Label* label;
    const char* caption;
    long top;     // twips in the frame
    long height;  // twips
};

// Each label captioned and placed at the frame's left margin, this wide.
void designShellWindowLabels(std::initializer_list<ShellWindowLabel> labels, long width);

}  // namespace quovix
