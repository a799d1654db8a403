/*
 * Cleans a typed trial-set name and builds from it the new set's file name, its kind folder and
 * the naming window's advice texts, and reads the saved file's path back from the writer's answer.
 * cleanedTrialSetName runs the typed text through trimming, character filtering, blank collapsing,
 * a length cut and a second trim, in that order. The advice texts end every line with CR LF.
 */
#include "display/TrialSetNaming.h"

#include "common/libStringHandling.h"

namespace quovix {

// 0 is not one of the kinds 1 to 3, so trialSetKindFolder gives nothing for it until a generator
// sets a kind.
std::int32_t lngTypeOfFileWriteGP = 0;

namespace {

// The blank is kept, so runs of blanks survive this filter and are collapsed afterwards by
// singleBlanks. The test is byte by byte, so every byte of a multi-byte character is dropped.
constexpr std::string_view kKeptCharacters =
    " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr const char* kNamingCrLf = "\r\n";
constexpr std::string_view kSavedAnswer = "Successfully Saved Complete Trial Set in ";

std::string keptCharactersOnly(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (kKeptCharacters.find(c) != std::string_view::npos) kept.push_back(c);
    }
    return kept;
}

std::string singleBlanks(std::string_view text) {
    std::string single;
    for (char c : text) {
        // A blank is skipped only when the last kept character is a blank, so "a   b" becomes "a
        // b".
        if (c == ' ' && !single.empty() && single.back() == ' ') continue;
        single.push_back(c);
    }
    return single;
}

}  // namespace

CleanedTrialSetName cleanedTrialSetName(std::string_view typed) {
    const std::string trimmed = trimSpaces(typed);
    if (trimmed.empty()) return {kTemporaryTrialSetName, false, false};
    std::string cleaned = singleBlanks(keptCharactersOnly(trimmed));
    // The cut comes before the second trim, so a blank left at position 100 by the cut is trimmed
    // away.
    if (cleaned.size() > kTrialSetNameLength) cleaned.resize(kTrialSetNameLength);
    cleaned = trimSpaces(cleaned);
    if (cleaned.empty()) cleaned = kTemporaryTrialSetName;
    // ask compares the result with the trimmed typed text, so "My-Set" (cleaned to "MySet") is
    // asked about, but "  Set  " (trimmed to "Set") is not.
    return {cleaned, cleaned != trimmed, true};
}

std::string newTrialSetFileName(const std::string& name, std::int32_t trialsFP, std::int32_t stepsFP,
                                std::int32_t trials, std::int32_t steps) {
    // The counts are added only when both opener counts are at least 1, and the counts written are
    // the ones in memory. For example, name "A" with 3 trials and 20 steps gives "A Trials 3 Steps
    // 20 V001.qpkt".
    if (trialsFP >= 1 && stepsFP >= 1)
        return name + " Trials " + std::to_string(trials) + " Steps " + std::to_string(steps) + " V001.qpkt";
    return name + " V001.qpkt";
}

std::optional<std::string> trialSetKindFolder(std::int32_t kind) {
    switch (kind) {
        case 1:
            return "Static";
        case 2:
            return "Dynamic";
        case 3:
            return "Simulation";
        default:
            return std::nullopt;
    }
}

std::optional<std::filesystem::path> savedTrialSetPath(std::string_view writerAnswer) {
    // The answer must start with the success prefix and have something after it; an answer that is
    // exactly the prefix gives nothing.
    if (writerAnswer.substr(0, kSavedAnswer.size()) != kSavedAnswer ||
        writerAnswer.size() == kSavedAnswer.size())
        return std::nullopt;
    return std::filesystem::path(std::string(writerAnswer.substr(kSavedAnswer.size())));
}

std::string trialSetSavedText(const std::string& environment, const std::string& folder,
                              const std::string& savedName, const std::string& suffix) {
    std::string text;
    for (const std::string& line :
         {std::string("The file was successfully saved as follows:"), std::string(),
          "Environment: " + environment, "Path:        " + folder, "Name:        " + savedName, std::string(),
          std::string("You can view the visual representation of the objects in this file by going to the "
                      "Stores (the best way to do this is to just re-start QUOVIX)"),
          std::string(), suffix, std::string()}) {
        // Empty lines also get CR LF, so they appear as blank lines in the advice.
        text += line + kNamingCrLf;
    }
    return text;
}

std::string trialSetFailedText() {
    return std::string(
               "The file FAILED to save - there may well be a separate error message giving further details "
               "of this failure") +
           kNamingCrLf + kNamingCrLf;
}

}  // namespace quovix
