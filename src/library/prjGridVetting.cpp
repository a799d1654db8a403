/*
 * Checks the names, field values and identifiers of Library records and appends a paragraph for
 * each refusal to the caller's message, so a message left empty lets the action go ahead. Three
 * word lists are built in a fixed order: the prohibited words, then the required Methods, then a
 * restricted list joined from those two. NamePermittedPGV applies rules U1 to U5 on its own, and
 * NamingActionPermittedPGV calls it, adds a duplicate-name check against a grid column, and copies
 * any refusal into strAdviceSuffixGP. Every function whose name ends in PGV catches whatever is
 * thrown and reports it under this module's name.
 */
#include "library/prjGridVetting.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/GridModel.h"
#include "common/TextCodec.h"
#include "common/libStringHandling.h"
#include "library/prjLibrary.h"
#include "library/prjLibraryLookups.h"

namespace quovix {

namespace {

// Module name given to reportCurrentException so that failures here are reported under this file.
constexpr std::string_view kGridVettingModule = "prjGridVetting";
// Messages use CRLF line ends, and two of them end each paragraph of a refusal.
constexpr std::string_view kGridVettingLineBreak = "\r\n";
constexpr std::string_view kGridVettingTwoBreaks = "\r\n\r\n";

// MethodShortNameFromText checks this array directly, so that check works even before the global
// lists are built.
constexpr std::array<const char*, 13> kGridVettingProhibitedWords = {
    "ax", "bx", "cx", "dx", "1", "2", "3", "4", "NotFound", "All", "Out", "GoTo", "Then"};
// Copied into strMethodsRequiredGP, which both the deletion check and the renaming check use.
constexpr std::array<const char*, 10> kGridVettingRequiredMethods = {
    "VirtualMethod", "Constant",      "NextStep",    "Reset",           "ObjectNumber",
    "Simulator",     "RandomInteger", "CurrentStep", "NumberOfObjects", "Wait"};

// The characters a short name may use besides letters and digits.
constexpr std::string_view kGridVettingNameCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-+*&_£$%@#";

// True for a character the name rules allow in a short name.
bool gridVettingNameCharacter(char32_t codePoint) {
    if (codePoint == U'\u00A3') return true;  // the pound sign, the one beyond ASCII
    // Only ASCII code points are looked up byte by byte. The list holds the pound sign as a
    // multi-byte sequence, so a higher code point such as U+00C2, cast to char, could match one of
    // those bytes and be let through.
    return codePoint < 0x80 && codePoint != 0 &&
           kGridVettingNameCharacters.find(static_cast<char>(codePoint)) != std::string_view::npos;
}

// The text with every character the name rules do not allow in a short name as a blank, a gap between
// two words.
std::string gridVettingNameRuleWords(std::string_view text) {
    std::string words;
    words.reserve(text.size());
    // forEachCodePoint hands over each decoded code point with its own bytes. An allowed character
    // is copied whole, and each malformed or refused one becomes a single blank, so "a.b" becomes
    // "a b" and the abbreviator sees two words.
    forEachCodePoint(text, [&words](char32_t codePoint, std::string_view bytes) {
        if (codePoint != kMalformedCodePoint && gridVettingNameCharacter(codePoint)) {
            words += bytes;
        } else {
            words += ' ';
        }
    });
    return words;
}

constexpr std::string_view kGridVettingDeletionReason =
    "If it were to be deleted QUOVIX may not operate properly in the future.";

// assign(1, ...) throws away any earlier contents before the empty element 0 goes in, so
// rebuilding a list never doubles it. The words then start at index 1.
template <std::size_t N>
void gridVettingFillWordList(std::vector<std::string>& list, const std::array<const char*, N>& words) {
    list.assign(1, std::string());
    for (const char* word : words) list.emplace_back(word);
}

// The message loses its last two characters (a line break, as a rule).
void gridVettingDropLastTwoCharacters(std::string& message) {
    // Each pass removes one whole character, stopping early on an empty message, so "x\r\n"
    // becomes "x".
    for (int dropped = 0; dropped < 2 && !message.empty(); ++dropped) {
        std::size_t end = message.size() - 1;
        // Step back over UTF-8 continuation bytes to the start of the character.
        while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
        // Erasing from the lead byte onward removes every byte of a multi-byte character at once.
        message.erase(end);
    }
}

// Element 0 is skipped, and each word gets its own CRLF. For example, {"", "ax", "bx"} gives
// "ax\r\nbx\r\n".
std::string gridVettingWordsOnLines(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 1; i < words.size(); ++i) text += words[i] + std::string(kGridVettingLineBreak);
    return text;
}

// A Method name is checked against the prohibited list under U1. Any other kind is checked against
// the larger restricted list under U2, and the message then lists that list in full.
void gridVettingAppendWordRule(const std::string& word, bool methods, std::string& message) {
    if (methods) {
        message +=
            " * Error U1: The names of Methods, Objects, Properties and and Environments must NOT use a "
            "Prohibited Term such as '" +
            word + "'." + std::string(kGridVettingTwoBreaks) +
            "None of the Following are EVER allowed as a METHOD name:" + std::string(kGridVettingTwoBreaks) +
            gridVettingWordsOnLines(strProhibitedWordsGP);
    } else {
        message +=
            " * Error U2: The names of Objects, Properties and and Environments must NOT use a Restricted "
            "Term such as '" +
            word + "'." + std::string(kGridVettingTwoBreaks) +
            "None of the Following are EVER allowed here:" + std::string(kGridVettingTwoBreaks) +
            gridVettingWordsOnLines(strRestrictedWordsGP);
    }
}

// The folder of the current kind's Library records as messages show it.
std::string gridVettingFolderDisplay(const std::string& mode) {
    const LibraryKindInfo* kind = libraryKind(mode);
    // When the mode names no kind (for example, an empty mode), the message shows the data root's
    // Library folder instead.
    return folderDisplayText(kind ? libraryRecordFolder("Library", *kind) : dataPath({"Library"}));
}

// The last data row whose trimmed cell equals the name, letter case ignored; 0 when none does.
int gridVettingLastRowBearingName(GridModel& grid, int column, const std::string& name) {
    // Row 0 is never compared, so 0 can mean "none". The loop does not stop at the first match, so
    // the highest matching row is the one returned.
    int found = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (namesEqualIgnoringCase(trimSpaces(grid.TextMatrix(row, column)), name)) found = row;
    }
    return found;
}

}  // namespace

// Global lists that stay empty until the Make...PGV functions run, and that resetGridVetting
// empties again.
std::vector<std::string> strProhibitedWordsGP;
std::vector<std::string> strMethodsRequiredGP;
std::vector<std::string> strRestrictedWordsGP;

void MakeProhibitedWordsListPGV() {
    try {
        gridVettingFillWordList(strProhibitedWordsGP, kGridVettingProhibitedWords);
    } catch (...) {
        reportCurrentException("MakeProhibitedWordsListPGV", kGridVettingModule);
    }
}

void MakeMethodsRequiredListPGV() {
    try {
        gridVettingFillWordList(strMethodsRequiredGP, kGridVettingRequiredMethods);
    } catch (...) {
        reportCurrentException("MakeMethodsRequiredListPGV", kGridVettingModule);
    }
}

// This list joins the two others, so it must be built after both of them. With 13 prohibited words
// and 10 required Methods it holds 24 elements, element 0 included.
void MakeRestrictedWordsListPGV() {
    try {
        strRestrictedWordsGP.assign(1, std::string());
        for (const auto* list : {&strProhibitedWordsGP, &strMethodsRequiredGP}) {
            for (std::size_t i = 1; i < list->size(); ++i) strRestrictedWordsGP.push_back((*list)[i]);
        }
    } catch (...) {
        reportCurrentException("MakeRestrictedWordsListPGV", kGridVettingModule);
    }
}

// Names are compared through libraryNameKey, so any spelling that gives the same key is refused.
// In any mode other than the three tested here, nothing is ever refused.
void QuovDeletionAllowedPGV(const std::string& shortName, std::string& message) {
    try {
        const std::string key = libraryNameKey(shortName);
        const auto refuse = [&](const std::string& typeWord, const std::string& name) {
            message += "You are NOT allowed to Delete the " + typeWord + " '" + name + "'. " +
                       std::string(kGridVettingDeletionReason) + std::string(kGridVettingTwoBreaks);
        };
        if (strLibraryModeGP == "METHODS") {
            // The loop has no break, so each required Method whose key matches adds its own
            // refusal.
            for (std::size_t i = 1; i < strMethodsRequiredGP.size(); ++i) {
                if (libraryNameKey(strMethodsRequiredGP[i]) == key) refuse("Method", strMethodsRequiredGP[i]);
            }
        } else if (strLibraryModeGP == "OBJECTS") {
            if (key == "vrtlobj") refuse("Object", "VrtlObj");
        } else if (strLibraryModeGP == "PROPERTIES") {
            if (key == "vrtlprp") refuse("Property", "VrtlPrp");
        }
    } catch (...) {
        reportCurrentException("QuovDeletionAllowedPGV", kGridVettingModule);
    }
}

void NamePermittedPGV(const std::string& name, std::string& message) {
    try {
        const std::string trimmed = trimSpaces(name);
        const bool methods = strLibraryModeGP == "METHODS";
        // Only the first matching word is reported, because of the break below.
        const std::vector<std::string>& words = methods ? strProhibitedWordsGP : strRestrictedWordsGP;
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (namesEqualIgnoringCase(words[i], trimmed)) {
                gridVettingAppendWordRule(words[i], methods, message);
                break;
            }
        }

        const std::string head = "The names of " + strLibraryModeGP + " must NOT ";
        // An empty name gets only U3; the digit and character checks below are skipped for it.
        if (trimmed.empty()) {
            message += " * Error U3: " + head + "consist of nothing! QUOVIX will suggest a random name" +
                       std::string(kGridVettingTwoBreaks);
        } else {
            // Digits are allowed characters, so an all-digit name such as "12" gets U4 but not U5.
            // "1" gets U4 and also U1 or U2, because it is in the word lists.
            if (StringContainsOnlyLSH(trimmed, "0123456789")) {
                message += " * Error U4: " + head + "consist of purely Numeric character such as '" +
                           trimmed + "'." + std::string(kGridVettingTwoBreaks);
            }
            // The name is checked after trimming, so blanks inside it still break U5. For example,
            // "my name" is refused.
            if (!StringContainsOnlyLSH(trimmed, kGridVettingNameCharacters)) {
                message +=
                    " * Error U5: " + head +
                    "contain any none Alphabetic or Numeric characters apart from '- + * & _ £ $ % @ #'." +
                    std::string(kGridVettingTwoBreaks) + " Accordingly, the name '" + trimmed +
                    "' is NOT acceptable." + std::string(kGridVettingTwoBreaks);
            }
        }
        // Drops the CRLF that closes the last paragraph, even when that paragraph was written by
        // the caller before this call. A message of two characters or fewer is left as it is.
        if (characterCount(message) > 2) gridVettingDropLastTwoCharacters(message);
    } catch (...) {
        reportCurrentException("NamePermittedPGV", kGridVettingModule);
    }
}

std::string MethodShortNameFromText(const std::string& text, long length) {
    // The pound sign parts two words here as well, as it always has: a found Method's short name keeps to
    // ASCII.
    std::string words = text;
    // The pound sign is turned into a blank before abbreviating, so it can never reach a found
    // Method's short name.
    const std::string pound = "\u00A3";
    for (std::size_t at = words.find(pound); at != std::string::npos; at = words.find(pound, at))
        words.replace(at, pound.size(), " ");
    // Words of hyphens alone join into a run of them: the record line rule keeps it from being a separator.
    const std::string trimmed = trimSpaces(recordLineText(LibraryShortNameFromName(words, length)));
    const bool prohibited =
        std::any_of(kGridVettingProhibitedWords.begin(), kGridVettingProhibitedWords.end(),
                    [&trimmed](const char* word) { return namesEqualIgnoringCase(word, trimmed); });
    // An empty, all-digit or prohibited result is replaced by the fallback name, abbreviated to
    // the same length.
    if (!trimmed.empty() && !StringContainsOnlyLSH(trimmed, "0123456789") && !prohibited)
        return StringPackOnRightLSH(trimmed, length, " ");
    return NameAbbreviatorLSH("FoundMethod", length);
}

std::string LibraryShortNameFromName(const std::string& name, long length) {
    try {
        // On failure the result is an empty string, not a run of blanks.
        return NameAbbreviatorLSH(gridVettingNameRuleWords(name), length);
    } catch (...) {
        reportCurrentException("LibraryShortNameFromName", kGridVettingModule);
        return {};
    }
}

std::string recordLineText(std::string text) {
    // Every control character a blank, the C1 controls among them, which no record line may hold.
    text = oneLineText(text);
    const std::string separator(kRecordSeparator);
    // Each match loses one character, and the search restarts at the same place. A run of ten
    // hyphens becomes nine, and a run of nineteen keeps shrinking until nine are left.
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at))
        text.erase(at, 1);
    return text;
}

FoundMethodNames foundMethodNames(const std::string& name) {
    // 15 is the fixed width of a stored short name.
    constexpr long kShortNameLength = 15;
    FoundMethodNames names;
    names.complete = trimSpaces(recordLineText(name));
    // A name with nothing left after cleaning and trimming is saved as "FoundMethod".
    if (names.complete.empty()) names.complete = "FoundMethod";
    // The format check counts the characters it reads back from the file, not those in memory.
    const long readBack = static_cast<long>(characterCount(storedText(names.complete)));
    // The short name is limited to the complete name's read-back length, so a complete name read
    // back as 5 characters gives a short name of at most 5 characters.
    const std::string shortName =
        MethodShortNameFromText(names.complete, std::min(kShortNameLength, readBack));
    // MethodShortNameFromText's blank fill is trimmed off and the name is padded again to exactly
    // 15 characters.
    names.shortName = StringPackOnRightLSH(trimSpaces(shortName), kShortNameLength, " ");
    return names;
}

void NamingActionPermittedPGV(GridModel& grid, int column, const std::string& proposedName,
                              std::string& message, const std::string& oldName) {
    try {
        const std::string proposed = trimSpaces(proposedName);
        const std::string old = trimSpaces(oldName);
        // Renaming a required Method is refused here, but the checks below still run, so every
        // reason is reported together.
        for (std::size_t i = 1; i < strMethodsRequiredGP.size(); ++i) {
            if (namesEqualIgnoringCase(strMethodsRequiredGP[i], old)) {
                message += "You are NOT allowed to change this Name from '" + strMethodsRequiredGP[i] +
                           "'. Nor are you permitted to make other changes here. " +
                           std::string(kGridVettingTwoBreaks);
            }
        }

        // This drops the trailing line break of whatever the message holds at this point.
        NamePermittedPGV(proposed, message);

        // Another record's name, in any letter case, is taken; the record's own
        // name may change its case.
        const int row = gridVettingLastRowBearingName(grid, column, proposed);
        if (row > 0 && !namesEqualIgnoringCase(proposed, old)) {
            message += "The Proposed name '" + proposed + "' is ALREADY present at row " +
                       std::to_string(row) + " with the ID of " +
                       QuoIDFromShortNamePVBS(strLibraryModeGP, libraryNameKey(proposed)) +
                       std::string(kGridVettingTwoBreaks);
        }

        // strAdviceSuffixGP is written only when there is a refusal; otherwise it keeps its
        // earlier value.
        if (!message.empty()) {
            message += "You CAN make changes by looking in the QUOVIX Library " +
                       std::string(kGridVettingTwoBreaks) + gridVettingFolderDisplay(strLibraryModeGP) +
                       std::string(kGridVettingTwoBreaks);
            strAdviceSuffixGP = message;
        }
    } catch (...) {
        reportCurrentException("NamingActionPermittedPGV", kGridVettingModule);
    }
}

bool valueFitsRecordLine(std::string_view value) {
    return isStorableRecordLine(value) && holdsOnlyRecordCharacters(value);
}

void FieldValuePermittedPGV(const std::string& fieldTitle, const std::string& value, std::string& message) {
    try {
        // A value that fits needs no message at all.
        if (valueFitsRecordLine(value)) return;
        std::vector<std::string> refused = refusedRecordCharacters(value);
        // refusedRecordCharacters does not cover the separator, so it is added to the list here by
        // name.
        if (value.find(kRecordSeparator) != std::string::npos) refused.emplace_back("ten hyphens in a row");
        message += "The " + fieldTitle + " '" + recordLineShown(value) + "' must NOT contain " +
                   recordCharacterList(refused, "or") +
                   ", since a TAB or other control character, a line break or ten hyphens in a row ('" +
                   std::string(kRecordSeparator) + "') would break the Library file." +
                   std::string(kGridVettingTwoBreaks);
    } catch (...) {
        reportCurrentException("FieldValuePermittedPGV", kGridVettingModule);
    }
}

void IdentifierPermittedPGV(const std::string& kind, const std::string& identifier, std::string& message) {
    try {
        const LibraryKindInfo* info = libraryKind(kind);
        // An unknown kind is refused on its own, since there is no kind digit to check the
        // identifier against.
        if (!info) {
            message += "'" + kind + "' is NOT a kind of Library record, so the ID '" + identifier +
                       "' cannot be given to it." + std::string(kGridVettingTwoBreaks);
            return;
        }
        if (isRecordIdentifier(*info, identifier)) return;
        message += "The ID '" + identifier + "' does NOT belong to the " + kind +
                   ": their IDs are three groups of three digits joined by '-' and begin with " +
                   std::string(1, info->digit) + "." + std::string(kGridVettingTwoBreaks);
    } catch (...) {
        reportCurrentException("IdentifierPermittedPGV", kGridVettingModule);
    }
}

void resetGridVetting() {
    strProhibitedWordsGP.clear();
    strMethodsRequiredGP.clear();
    strRestrictedWordsGP.clear();
}

}  // namespace quovix
