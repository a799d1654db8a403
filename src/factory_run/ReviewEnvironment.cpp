/*
 * Finds the Environment in which a reviewed Method is to run. reviewEnvironmentFits keeps the
 * global Environment and compile state in an EnvironmentKept guard. It builds each listed
 * Environment in turn and compiles its Methods and the edited review Method, with advice and
 * errors gathered out of sight, and records whether each one compiled; the guard puts the globals
 * back on return. reviewEnvironmentChoice then takes a compiling Environment that the Method's
 * problem title names as a word. Failing that, it takes the usual position, or the only fit, or it
 * asks a Yes/No/Cancel question for each fit.
 */
#include "factory_run/ReviewEnvironment.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "factory_run/ReviewEntry.h"
#include "factory_run/ReviewStepper.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "library/prjGeneralClasses.h"
#include "library/prjLibrary.h"

namespace quovix {

namespace {

constexpr const char* kReviewEnvironmentCrLf = "\r\n";
// The text after this mark, on the first line that holds it, is the problem title.
constexpr std::string_view kProblemDescriptionMark = "Problem Description:";
// The Factory's own choice for a review is the seventh Environment of its list.
constexpr std::size_t kUsualReviewPosition = 6;

// Everything a trial build and compile changes, put back when it is done.
class EnvironmentKept {
public:
    // The snapshot is taken at construction, so it holds the state as it stood before the first
    // trial build.
    EnvironmentKept()
        : environment_(CurrentQuosGP),
          shortName_(strEnvironmentNameGP),
          methodClass_(lngMethodClassGP),
          sequentialRun_(lngSequentialRunGP),
          compiled_(std::make_unique<MethodInstructionTable>(lngMethodInstructionsGP)) {}
    // Runs when the guard leaves scope, by return or by exception, so no trial build's changes
    // outlast reviewEnvironmentFits.
    ~EnvironmentKept() {
        CurrentQuosGP = std::move(environment_);
        strEnvironmentNameGP = std::move(shortName_);
        lngMethodClassGP = methodClass_;
        lngSequentialRunGP = sequentialRun_;
        lngMethodInstructionsGP = *compiled_;
    }
    // Two guards would each put the state back, so copying is refused.
    EnvironmentKept(const EnvironmentKept&) = delete;
    EnvironmentKept& operator=(const EnvironmentKept&) = delete;

private:
    CurrentQuosRecord environment_;
    std::string shortName_;
    std::int32_t methodClass_;
    std::int32_t sequentialRun_;
    std::unique_ptr<MethodInstructionTable> compiled_;
};

bool problemAdvice(const AdviceRequest& request) {
    // Only advice types 111 to 114 make a build fail; any other advice gathered during it is
    // ignored.
    return request.type >= 111 && request.type <= 114;
}

// Builds the Environment, compiles its Methods and then the review's Method,
// with nothing shown or logged; true when all of it went through unreported.
bool reviewCompilesIn(ReviewEnvironmentFit& fit, const std::string& methodText, std::int32_t methodClass) {
    // Declared first, so both are in place before any step below can report.
    hooks::AdviceGathering advice;
    ErrorGathering errors;
    lngMethodClassGP = methodClass;
    // A failed build returns at once, and the fit's identifier and name stay as the fit began.
    if (!CurrentQuosCreation(fit.shortName)) return false;
    fit.identifier = CurrentQuosGP.strEnvironmentID;
    fit.name = FileDescriptionFromID_PL("Library", "ENVIRONMENTS", fit.identifier);
    // The review Method is compiled even when the Environment's Methods fail, and both results are
    // weighed only at the end.
    const bool environmentMethods = FillCurrentMethodArray();
    const bool method = compileReviewMethod(methodText, methodClass);
    return environmentMethods && method && errors.errors().empty() &&
           std::none_of(advice.advices().begin(), advice.advices().end(), problemAdvice);
}

bool wordCharacter(char c) {
    // An underscore counts as part of a word, so "pond" is not found in "pond_2".
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The phrase stands in the text with no letter or digit joined to either end.
bool namesAsWords(const std::string& text, const std::string& phrase) {
    if (phrase.empty()) return false;
    // Searching on from at + 1 passes over a match joined to a word and finds a later one that
    // stands alone: in "ponds pond", "pond" is found at 6.
    for (std::size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + 1)) {
        const bool openStart = at == 0 || !wordCharacter(text[at - 1]);
        const std::size_t end = at + phrase.size();
        const bool openEnd = end == text.size() || !wordCharacter(text[end]);
        if (openStart && openEnd) return true;
    }
    return false;
}

std::string environmentQuestion(const ReviewEnvironmentFit& fit, std::int32_t methodClass) {
    const std::string crLf = kReviewEnvironmentCrLf;
    return "This Method compiles in more than one Environment that permits a Class " +
           std::to_string(methodClass) + " Method." + crLf + crLf + "Review it in the Environment '" +
           fit.shortName + "' (" + fit.identifier + ")?" + crLf + crLf +
           "Yes: review it in this Environment" + crLf + "No: offer the next Environment" + crLf +
           "Cancel: do not review it";
}

}  // namespace

std::vector<ReviewEnvironmentFit> reviewEnvironmentFits(const std::vector<std::string>& listItems,
                                                        const std::string& methodText,
                                                        std::int32_t methodClass) {
    std::vector<ReviewEnvironmentFit> fits;
    std::string edited = methodText;
    // The Method is cleaned once, before the loop, so every Environment compiles the same text.
    RtbLineEditor(edited);
    // Constructed after the edit and before the first build, so every global the builds change is
    // put back when the function returns.
    const EnvironmentKept kept;
    for (const std::string& item : listItems) {
        ReviewEnvironmentFit fit;
        fit.listItem = item;
        fit.shortName = ComboLineShortNamePG(item);
        // A compile is tried for every item, even after one has compiled, so the choice sees every
        // fit.
        fit.compiles = reviewCompilesIn(fit, edited, methodClass);
        fits.push_back(std::move(fit));
    }
    return fits;
}

std::string reviewProblemTitle(const std::string& methodText) {
    for (const std::string& line : splitText(methodText, kReviewEnvironmentCrLf)) {
        const std::size_t mark = line.find(kProblemDescriptionMark);
        // Only the first line with the mark counts; a text without it gives an empty title.
        if (mark != std::string::npos) return trimSpaces(line.substr(mark + kProblemDescriptionMark.size()));
    }
    return {};
}

bool titleNamesEnvironment(const std::string& title, const ReviewEnvironmentFit& environment) {
    // Both sides are lowered, so case does not matter, and a blank name never matches because
    // namesAsWords refuses an empty phrase.
    const std::string lowered = lowerCaseText(title);
    return namesAsWords(lowered, lowerCaseText(trimSpaces(environment.shortName))) ||
           namesAsWords(lowered, lowerCaseText(trimSpaces(environment.name)));
}

int usualReviewEnvironment(std::size_t listed) {
    // No Environments give -1; with seven or more listed the seventh, index 6, is taken, otherwise
    // the first: 10 listed give 6 and 5 listed give 0.
    if (listed == 0) return -1;
    return static_cast<int>(listed > kUsualReviewPosition ? kUsualReviewPosition : 0);
}

int reviewEnvironmentChoice(const std::vector<ReviewEnvironmentFit>& fits, const std::string& problemTitle,
                            std::int32_t methodClass) {
    // -1 means that no Environment is chosen.
    if (fits.empty()) return -1;
    std::vector<int> fitting;
    for (std::size_t i = 0; i < fits.size(); ++i) {
        if (fits[i].compiles) fitting.push_back(static_cast<int>(i));
    }
    if (fitting.empty()) {
        hooks::message(
            "This Method does not compile in any Environment of the Library that permits a Class " +
            std::to_string(methodClass) + " Method, so it cannot be reviewed.");
        return -1;
    }
    // A compiling Environment that the title names wins over every later rule; the first in list
    // order is taken.
    for (int i : fitting) {
        if (titleNamesEnvironment(problemTitle, fits[static_cast<std::size_t>(i)])) return i;
    }
    // When every Environment compiles, the usual position is sure to compile too.
    if (fitting.size() == fits.size()) return usualReviewEnvironment(fits.size());
    // A single fit is taken without asking.
    if (fitting.size() == 1) return fitting.front();
    // Fits are offered in list order: Yes takes the fit, No moves to the next, and any other
    // answer, Cancel included, ends the choice with -1.
    for (int i : fitting) {
        QuestionRequest request;
        request.prompt = environmentQuestion(fits[static_cast<std::size_t>(i)], methodClass);
        request.title = kMessageBoxTitle;
        request.buttons = vbYesNoCancel;
        const int answer = hooks::question(request);
        if (answer == vbYes) return i;
        if (answer != vbNo) return -1;
    }
    // Reached only when every fit was answered No.
    hooks::message("No Environment was chosen, so this Method is not reviewed.");
    return -1;
}

}  // namespace quovix
