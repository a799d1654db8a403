#pragma once
// Text files open in the program's own text window (QtTextWindow); no file is
// ever handed to another program.

#include "platform/TextViewer.h"

namespace quovix::platform {

class QtTextWindow;

class QtTextViewer : public TextViewer {
public:
    bool openTextFile(const std::string& path) override;
    bool showTextFileAndWait(const std::string& path) override;
    bool openHelpPage(const std::string& path, const std::string& topic) override;

private:
    QtTextWindow* open(const std::string& path);
};

}  // namespace quovix::platform
