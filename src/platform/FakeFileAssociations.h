#pragma once
// Associations kept in memory; other programs' associations are scripted.

#include <map>
#include <set>
#include <string>

#include "platform/FileAssociations.h"

namespace quovix::platform {

class FakeFileAssociations : public FileAssociations {
public:
    bool isAssociatedWithUs(const std::string& extension) override;
    std::string associatedProgram(const std::string& extension, bool ignoreUser) override;
    bool associate(const std::string& extension) override;
    bool dissociate(const std::string& extension) override;

    std::string ourProgram = "/opt/quovix/quovix";
    std::set<std::string> ours;                        // dotted extensions
    std::map<std::string, std::string> otherPrograms;  // dotted extension -> program
    std::map<std::string, std::string> userPrograms;   // the user's own choices, over the others
    bool writesFail = false;                           // associate() writes nothing
    int associateCalls = 0;
    int programQueries = 0;
};

}  // namespace quovix::platform
