/*
 * Turns the refusal of a file the user supplied into one advice: userFileRefusalText joins the
 * kind, the file name and the reason into a sentence, and refuseUserFile passes that sentence to
 * hooks::advice with fixed buttons, kUserFileProblemAdvice and the caller's reference.
 */
#include "library/UserFileRefusal.h"

#include "common/CoreHooks.h"

namespace quovix {

namespace {

constexpr long kUserFileProblemAdvice = 112;

}  // namespace

std::string userFileRefusalText(std::string_view kind, std::string_view fileName, std::string_view reason) {
    return "The " + std::string(kind) + " '" + std::string(fileName) + "' cannot be used. " +
           std::string(reason);
}

void refuseUserFile(std::string_view kind, std::string_view fileName, std::string_view reason,
                    std::string_view reference) {
    hooks::advice(AdviceRequest{"Continue", "Print", "", userFileRefusalText(kind, fileName, reason),
                                kUserFileProblemAdvice, std::string(reference), false});
}

}  // namespace quovix
