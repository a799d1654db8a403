/*
 * Adapts the Clipboard interface to Qt's application clipboard, with plain and HTML text passed as
 * UTF-8 strings.
 */
#pragma once
// The desktop's clipboard through QGuiApplication.

#include "platform/Clipboard.h"

namespace quovix::platform {

class QtClipboard : public Clipboard {
public:
    std::string text() override;
    void setText(const std::string& text) override;
    std::string richText() override;
    void setRichAndPlainText(const std::string& richText, const std::string& text) override;
};

}  // namespace quovix::platform
