#pragma once
// The program's own text window, in place of an external text editor: shows a
// text file in a monospaced font and lets the user edit and save it; and its
// own help window, for a desktop with no program to show web pages.

#include <string>

namespace quovix::platform {

class TextViewer {
public:
    virtual ~TextViewer() = default;

    // Opens the file in a window of its own and returns at once; false when
    // the file is missing or cannot be read. Nothing is said then: the caller
    // tells the user, naming the file, and the program goes on.
    virtual bool openTextFile(const std::string& path) = 0;

    // Opens the file and returns only when the user has closed its window;
    // for callers that end the program afterwards.
    virtual bool showTextFileAndWait(const std::string& path) = 0;

    // Shows a local help page read-only in the program's own help window and
    // returns at once; topic names the window whose help was asked for.
    // False when the page cannot be read.
    virtual bool openHelpPage(const std::string& path, const std::string& topic) = 0;
};

}  // namespace quovix::platform
