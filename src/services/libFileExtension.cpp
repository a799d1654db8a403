/*
 * Checks and changes which program opens the data-file extensions, through the platform's
 * FileAssociations service, and runs the start-up offer to take over the ones this program lacks.
 * Each public function catches any exception, reports it under its own procedure name and returns
 * empty, false or -1. Extensions are trimmed and given their full stop by dottedExtensionOf before
 * they reach the service. MakeFileAssociationsLFE collects the extensions not yet ours and gives
 * each its header. It asks about each one through MBYesNoCancelLUVB and makes the accepted ones
 * with FileAssociationCreateLFE.
 */
#include "services/libFileExtension.h"

#include <algorithm>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "platform/FileAssociations.h"
#include "platform/FreedesktopFiles.h"
#include "platform/PlatformServices.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

constexpr const char* kFileExtensionModule = "libFileExtension";
const std::string kFileExtensionCrLf = "\r\n";

// The extension with its leading full stop; empty for a text of blanks.
std::string dottedExtensionOf(const std::string& extension) {
    // A text of blanks gives the empty text, which every caller below takes as no extension and
    // never passes on.
    return trimSpaces(extension).empty() ? std::string() : platform::dottedExtension(extension);
}

// What may be asked about: 1 to 32 letters, digits, "_", "+" or "-" once the
// blanks and one leading full stop are gone.
bool isPlainExtension(const std::string& extension) {
    const std::string trimmed = trimSpaces(extension);
    std::string_view name = trimmed;
    // Only one full stop is removed, so "..qtxt" keeps a full stop and fails the character test.
    if (!name.empty() && name.front() == '.') name.remove_prefix(1);
    constexpr std::size_t kLongestExtension = 32;
    return !name.empty() && name.size() <= kLongestExtension &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '+' || c == '-';
           });
}

// The header of each question when n extensions are asked about (none for one).
std::vector<std::string> questionHeaders(std::size_t n) {
    static const std::vector<std::vector<std::string>> headers = {
        {},
        {""},
        {"FIRST Question of TWO. This concerns the file extension ",
         "FINAL Question. This concerns the file extension "},
        {"FIRST Question of THREE. This concerns the file extension ",
         "SECOND Question of THREE. This concerns the file extension ",
         "FINAL Question. This concerns the file extension "},
        {"FIRST Question of FOUR. This concerns the file extension ",
         "SECOND Question of FOUR. This concerns the file extension ",
         "THIRD Question of FOUR. This concerns the file extension ",
         "FINAL Question. This concerns the file extension "},
    };
    // A header list exists for up to four extensions; five or more get that many empty headers, so
    // their questions have no header line. One extension gets a single empty header, so its
    // question starts without one.
    return n < headers.size() ? headers[n] : std::vector<std::string>(n);
}

void reportAssociationNotMade(const std::string& extension) {
    ErrorInfo info;
    info.number = 800;
    info.description = "The File Association of '" + extension + "' could not be written completely";
    info.procedure = "FileAssociationCreateLFE";
    info.module = kFileExtensionModule;
    info.source = "112";
    reportError(info);
}

}  // namespace

std::string AssociatedExecutableLFE(const std::string& extension, bool ignoreUser) {
    try {
        // Only this lookup checks the characters. The other functions pass any non-blank text on
        // to the service.
        if (!isPlainExtension(extension)) return {};
        return platform::services().associations->associatedProgram(dottedExtensionOf(extension), ignoreUser);
    } catch (...) {
        reportCurrentException("AssociatedExecutableLFE", kFileExtensionModule);
        return {};
    }
}

bool associatedWithQuovix(const std::string& extension) {
    try {
        const std::string dotted = dottedExtensionOf(extension);
        // A blank extension answers false without asking the service.
        return !dotted.empty() && platform::services().associations->isAssociatedWithUs(dotted);
    } catch (...) {
        reportCurrentException("associatedWithQuovix", kFileExtensionModule);
        return false;
    }
}

bool FileAssociationCreateLFE(const std::string& extension) {
    try {
        const std::string dotted = dottedExtensionOf(extension);
        if (!dotted.empty() && platform::services().associations->associate(dotted)) return true;
        // A blank extension is reported too, with an empty name in the message.
        reportAssociationNotMade(dotted);
        return false;
    } catch (...) {
        reportCurrentException("FileAssociationCreateLFE", kFileExtensionModule);
        return false;
    }
}

bool FileAssociationDeleteLFE(const std::string& extension) {
    try {
        const std::string dotted = dottedExtensionOf(extension);
        return !dotted.empty() && platform::services().associations->dissociate(dotted);
    } catch (...) {
        reportCurrentException("FileAssociationDeleteLFE", kFileExtensionModule);
        return false;
    }
}

std::string fileAssociationQuestion(const std::string& header, const std::string& extension,
                                    const std::string& currentProgram, bool withCancelLine) {
    const std::string& crLf = kFileExtensionCrLf;
    std::string question;
    if (!header.empty()) question = header + "'" + extension + "'" + crLf + crLf;
    question += "The file extension '" + extension + "' is NOT currently associated " +
                "with QUOVIX. Would you like to " + crLf + "make this association so that you can just " +
                "click on '" + extension + "' files and open or run them?" + crLf + crLf;
    if (!currentProgram.empty()) {
        question += "This IS an important decision since currently this file " +
                    std::string("extension is used by the following ") + crLf +
                    "application: " + currentProgram + crLf + crLf + "So, if in doubt click 'No'." + crLf;
    } else {
        question +=
            "This is NOT a critical decision since this file extension is not " +
            std::string("used by any other application on your computer (or anywhere, for that matter). ") +
            crLf + crLf + "So if in doubt click 'Yes'." + crLf + crLf;
    }
    if (withCancelLine) question += "Pressing 'Cancel' will stop ALL these questions and move on" + crLf;
    return question;
}

void MakeFileAssociationsLFE(std::int32_t chances, bool& allExtsQuovix) {
    try {
        std::vector<std::string> notOurs;
        for (const std::string& extension : platform::dataFileExtensions()) {
            if (!associatedWithQuovix(extension)) notOurs.push_back(extension);
        }
        if (notOurs.empty()) {
            allExtsQuovix = true;
            return;
        }
        const std::vector<std::string> headers = questionHeaders(notOurs.size());
        // The line about Cancel is added only when two or more questions are to come.
        const bool withCancelLine = notOurs.size() >= 2;
        // Counting starts from the extensions that are already ours. The check after the loop
        // therefore succeeds only when every accepted association was made.
        std::size_t associated = platform::dataFileExtensions().size() - notOurs.size();
        for (std::size_t i = 0; i < notOurs.size(); ++i) {
            const std::string& extension = notOurs[i];
            // Asked again: another copy may have made it meanwhile.
            const std::string current = trimSpaces(AssociatedExecutableLFE(extension));
            if (associatedWithQuovix(extension)) continue;
            // With no chances left nothing is asked, and the loop only runs its checks.
            if (chances <= 0) continue;
            const int answer = MBYesNoCancelLUVB(
                fileAssociationQuestion(headers[i], extension, current, withCancelLine), kMessageBoxTitle);
            if (answer == vbYes) {
                if (FileAssociationCreateLFE(extension)) ++associated;
            } else if (answer != vbNo) {
                return;
            }
        }
        // The flag is only ever set to true, never cleared. An extension that another copy made
        // during the questions is skipped without being counted, so in that case the flag stays as
        // it was.
        if (associated == platform::dataFileExtensions().size()) allExtsQuovix = true;
    } catch (...) {
        reportCurrentException("MakeFileAssociationsLFE", kFileExtensionModule);
    }
}

int ComboBoxListIndexFinderLFE(const std::vector<std::string>& entries, std::string& text) {
    try {
        // The caller's text is trimmed before the comparison and stays trimmed afterwards.
        text = trimSpaces(text);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Only the text after the first blank counts: "3 Blue Sky" is compared as "Blue Sky".
            // An entry "Blue" has no blank, so it matches only an empty text.
            const auto blank = entries[i].find(' ');
            const std::string name =
                blank == std::string::npos ? std::string() : trimSpaces(entries[i].substr(blank + 1));
            if (name == text) return static_cast<int>(i);
        }
        return -1;
    } catch (...) {
        reportCurrentException("ComboBoxListIndexFinderLFE", kFileExtensionModule);
        return -1;
    }
}

}  // namespace quovix
