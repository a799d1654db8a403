/*
 * Finds Method class numbers from a pair of menu indices and warns about current Methods that
 * reach themselves through a chain of calls. MethodNonCircularityPG builds each Method's full
 * callee list by calling PipelineFilledFromMethodPG again and again. That function appends the
 * direct callees named on the call lines (type 7) of the instruction table. When a Method turns up
 * in its own list, methodClassesCycleAdvice shows advice 113. IDs and names come from
 * CurrentQuosGP through bounds-checked lookups, and errors are reported rather than rethrown.
 */
#include "language/prjMethodClasses.h"

#include <algorithm>
#include <string>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "engine/Words.h"
#include "language/CompilerText.h"

namespace quovix {
namespace {

constexpr const char* kMethodClassesModule = "prjGeneral";

// A negative or out-of-range index yields empty text, so a call list that names a Method outside
// the CurrentQuosGP lists prints a blank entry rather than failing.
std::string methodClassesAt(const std::vector<std::string>& list, std::int32_t k) {
    return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[k] : std::string();
}

// "ID  name" of a current Method.
std::string methodClassesEntry(std::int32_t k) {
    return methodClassesAt(CurrentQuosGP.strMethodIDs, k) + "  " +
           methodClassesAt(CurrentQuosGP.strMethodNames, k);
}

void methodClassesCycleAdvice(std::int32_t method, const std::vector<std::int32_t>& callList) {
    std::string text = "The Method " + methodClassesAt(CurrentQuosGP.strMethodIDs, method) + " known as '" +
                       methodClassesAt(CurrentQuosGP.strMethodNames, method) +
                       "', ultimately calls ITSELF which we do NOT currently allow. " + kCrLf + kCrLf;
    text += std::string("The calls in the sequence are as follows") + kCrLf + kCrLf;
    text += methodClassesEntry(method) + kCrLf;
    for (const std::int32_t k : callList) text += methodClassesEntry(k) + kCrLf;
    text += std::string(
                "Please correct this error in the Library by opening the Library of Methods and finding the "
                "problem.") +
            kCrLf + kCrLf;
    text += std::string(
                "Note: Iteration is a well known technique in programming but in this context will almost "
                "always result in an infinite loop.") +
            kCrLf;
    showCompilerReport(text, 113, "RLILSIETNVWI");
}

}  // namespace

std::int32_t MethodClassFinderPG(std::int32_t general, std::int32_t specific) {
    // Rows are the general choice and columns the specific option; e.g. general 2, specific 3
    // gives 24, and general 3, specific 1 gives -1.
    static constexpr std::int32_t kClasses[4][4] = {
        {1, 2, 3, -1}, {11, 12, 13, 14}, {21, 22, 23, 24}, {30, -1, -1, 34}};
    if (general < 0 || general > 3 || specific < 0 || specific > 3) return 0;
    return kClasses[general][specific];
}

void MethodNonCircularityPG(const MethodInstructionTable& methods, std::int32_t methodCount,
                            const std::vector<std::int32_t>& lineCounts) {
    try {
        // The count is capped at kMethodSlots - 1, and Method 0 is never checked.
        const std::int32_t last = std::min<std::int32_t>(methodCount, kMethodSlots - 1);
        for (std::int32_t i = 1; i <= last; ++i) {
            std::vector<std::int32_t> callList;
            PipelineFilledFromMethodPG(methods, i, lineCounts, callList);
            std::size_t before = 0;
            // Each pass expands only the entries present when it began, and the loop ends once a
            // pass adds nothing. Example: 1 calls 2 and 2 calls 1; the list starts as [2], pass
            // one appends 1, pass two finds 1 at index 1 and warns, then adds nothing.
            do {
                before = callList.size();
                for (std::size_t j = 0; j < before; ++j) {
                    if (callList[j] == i) methodClassesCycleAdvice(i, callList);
                    PipelineFilledFromMethodPG(methods, callList[j], lineCounts, callList);
                }
            } while (callList.size() > before);
        }
    } catch (...) {
        reportCurrentException("MethodNonCircularityPG", kMethodClassesModule);
    }
}

void PipelineFilledFromMethodPG(const MethodInstructionTable& methods, std::int32_t method,
                                const std::vector<std::int32_t>& lineCounts,
                                std::vector<std::int32_t>& callList) {
    try {
        if (method < 0 || method >= kMethodSlots || static_cast<std::size_t>(method) >= lineCounts.size())
            return;
        // Lines are read from index 1, and a count larger than the table is clipped to
        // kMethodLineSlots - 1.
        const std::int32_t lines = std::min<std::int32_t>(lineCounts[method], kMethodLineSlots - 1);
        for (std::int32_t l = 1; l <= lines; ++l) {
            if (methods.at(engine::fieldType, l, method) != 7) continue;
            const std::int32_t called = methods.at(engine::fieldMethod, l, method);
            // The linear search keeps each callee once, so a Method called twice adds one entry,
            // and the caller's growth test can come to rest.
            if (std::find(callList.begin(), callList.end(), called) == callList.end())
                callList.push_back(called);
        }
    } catch (...) {
        reportCurrentException("PipelineFilledFromMethodPG", kMethodClassesModule);
    }
}

}  // namespace quovix
