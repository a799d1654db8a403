#pragma once
// The desktop's clipboard: plain text, and a rich form beside it. The rich
// form is HTML ("text/html"), which the desktop's other programs read too.

#include <string>

namespace quovix::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() = 0;
    // Replaces whatever the clipboard held with the text alone.
    virtual void setText(const std::string& text) = 0;

    // The rich form; empty when the clipboard holds none.
    virtual std::string richText() = 0;
    // Replaces whatever the clipboard held with both forms of one content.
    virtual void setRichAndPlainText(const std::string& richText, const std::string& text) = 0;
};

}  // namespace quovix::platform
