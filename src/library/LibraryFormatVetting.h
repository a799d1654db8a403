#pragma once
// Format vetting of the Library record files (module prjLibrary): the outward
// form of every record file of one folder, before the user can touch the
// Library. Each broken rule is one numbered finding (" * Error W1" to W16)
// ending with the file's path; the findings of a folder are shown together in
// one fatal advice. A file too malformed for a later check to read what it
// needs is reported by the checks it fails (W3, W4) and vetting goes on, so
// one broken file never hides the others' findings.

#include <string>
#include <string_view>

namespace quovix {

// The sub-folder of the Success folder that refused Methods are moved into.
inline constexpr const char* kRefusedMethodsFolder = "Refused";

// Vets the record folder of the kind in the area ("Library", or "Factory"
// for its Methods): shows the task "Vetting formats: <kind>", waits 50 ms and
// shows the findings, when there are any, as the fatal advice "QEYHCBSJK".
// Never changes a Library file. The Factory's Success Methods are products of
// runs, not records the program needs: each one the check refuses is moved
// into the "Refused" sub-folder of the Success folder, all of them named with
// their findings in one serious advice, and start-up goes on.
void VetQuovsFormatPL(const std::string& strArea, const std::string& strKind);

// The findings text of that folder; empty when every file is well formed or
// the folder is empty or missing.
std::string libraryFormatFindings(std::string_view area, std::string_view kind);

}  // namespace quovix
