#pragma once
// Which program opens the data-file extensions (".qpkt", ".qsct", ".qtxt",
// ".qthd") from the desktop. Associations are made for the current user only.

#include <string>

namespace quovix::platform {

class FileAssociations {
public:
    virtual ~FileAssociations() = default;

    // Every extension is given with or without its leading full stop.

    // True when files of the extension open with this program.
    virtual bool isAssociatedWithUs(const std::string& extension) = 0;

    // The program that opens files of the extension, as the desktop would
    // start it; the empty text when no program does. With ignoreUser the
    // user's own settings (their choices, types and programs) are left out.
    virtual std::string associatedProgram(const std::string& extension, bool ignoreUser) = 0;

    // Makes this program the one that opens the extension; true only when
    // every entry for it was written.
    virtual bool associate(const std::string& extension) = 0;

    // Removes this program's entries for the extension; true when none is left.
    virtual bool dissociate(const std::string& extension) = 0;
};

}  // namespace quovix::platform
