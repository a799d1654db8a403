/*
 * Logs every request before returning the preset result, so failed opens are recorded too; waited
 * sets showTextFileAndWait calls apart from plain opens.
 */
#include "platform/FakeTextViewer.h"

namespace quovix::platform {

bool FakeTextViewer::openTextFile(const std::string& path) {
    opened.push_back({path, false});
    return result;
}

bool FakeTextViewer::showTextFileAndWait(const std::string& path) {
    opened.push_back({path, true});
    return result;
}

bool FakeTextViewer::openHelpPage(const std::string& path, const std::string& topic) {
    helpPages.emplace_back(path, topic);
    return result;
}

}  // namespace quovix::platform
