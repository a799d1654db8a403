/*
 * Keeps both clipboard forms in public strings that a test can preset or inspect, and each setter
 * replaces both forms at once.
 */
#pragma once
// A clipboard of this process alone.

#include <string>

#include "platform/Clipboard.h"

namespace quovix::platform {

class FakeClipboard : public Clipboard {
public:
    std::string text() override { return content; }
    void setText(const std::string& text) override {
        content = text;
        // Plain text alone leaves no rich form, so richText() returns empty afterwards.
        richContent.clear();
    }
    std::string richText() override { return richContent; }
    void setRichAndPlainText(const std::string& richText, const std::string& text) override {
        richContent = richText;
        content = text;
    }

    std::string content;
    std::string richContent;
};

}  // namespace quovix::platform
