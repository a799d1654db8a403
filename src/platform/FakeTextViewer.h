#pragma once
// Records the files that would have been shown.

#include <string>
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

    std::vector<Opened> opened;
    bool result = true;
};

}  // namespace quovix::platform
