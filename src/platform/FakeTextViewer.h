#pragma once
// Records the files that would have been shown.

#include <string>
#include <utility>
#include <vector>

#include "platform/TextViewer.h"

namespace quovix::platform {

class FakeTextViewer : public TextViewer {
public:
    struct Opened {
        std::string path;
        bool waited = false;
    };

    bool openTextFile(const std::string& path) override;
    bool showTextFileAndWait(const std::string& path) override;
    bool openHelpPage(const std::string& path, const std::string& topic) override;

    std::vector<Opened> opened;
    // The help pages shown, with their topics.
    std::vector<std::pair<std::string, std::string>> helpPages;
    bool result = true;
};

}  // namespace quovix::platform
