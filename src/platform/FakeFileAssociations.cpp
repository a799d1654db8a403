/*
 * Answers association queries from the fake's in-memory set and maps. It turns each extension into
 * its dotted form first and counts calls for a test to check.
 */
#include "platform/FakeFileAssociations.h"

#include "platform/FreedesktopFiles.h"

namespace quovix::platform {

bool FakeFileAssociations::isAssociatedWithUs(const std::string& extension) {
    return ours.count(dottedExtension(extension)) > 0;
}

std::string FakeFileAssociations::associatedProgram(const std::string& extension, bool ignoreUser) {
    ++programQueries;
    const std::string dotted = dottedExtension(extension);
    // Our associations are the user's own too.
    if (!ignoreUser && ours.count(dotted)) return ourProgram;
    const auto user = userPrograms.find(dotted);
    if (!ignoreUser && user != userPrograms.end()) return user->second;
    // With ignoreUser, only the scripted other programs answer; an extension none of them names
    // gives the empty text.
    const auto other = otherPrograms.find(dotted);
    return other == otherPrograms.end() ? std::string() : other->second;
}

bool FakeFileAssociations::associate(const std::string& extension) {
    ++associateCalls;
    const std::string dotted = dottedExtension(extension);
    // Nothing is recorded when writes are set to fail or the extension is not a data-file one.
    if (writesFail || !isDataFileExtension(dotted)) return false;
    ours.insert(dotted);
    return true;
}

bool FakeFileAssociations::dissociate(const std::string& extension) {
    ours.erase(dottedExtension(extension));
    return true;
}

}  // namespace quovix::platform
