#pragma once
// A clipboard of this process alone.

#include <string>

#include "platform/Clipboard.h"

namespace quovix::platform {

class FakeClipboard : public Clipboard {
public:
    std::string text() override { return content; }
    void setText(const std::string& text) override { content = text; }

    std::string content;
};

}  // namespace quovix::platform
