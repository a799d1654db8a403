#pragma once
// The desktop's clipboard, as text.

#include <string>

namespace quovix::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

}  // namespace quovix::platform
