#pragma once
// The Environment a Method file given on the command line is reviewed in. The
// file does not record where the Method was found, and a Method compiles only
// where the names it uses exist (the Methods it calls, the properties it
// reads): anywhere else every key of the review would show nothing but the
// compiler's fatal report. So each Environment the Factory lists for the
// class is tried, silently and as the review compiles the Method, and the
// review takes one in which it compiles:
//
//   1. the one the problem title in the listing's header names;
//   2. when the Method compiles in every Environment listed, nothing it uses
//      tells them apart: the Factory's usual choice, the seventh listed, else
//      the first;
//   3. the only one in which it compiles;
//   4. when several fit, the user is asked, one Environment after another.
//
// A Method that compiles in none is not reviewed, and the user is told why.

#include <cstdint>
#include <string>
#include <vector>

namespace quovix {

// One Environment of the Factory's list, and whether the Method compiles there.
struct ReviewEnvironmentFit {
    std::string listItem;    // the list's line, as FillEnvironmentComboBox gives it
    std::string shortName;   // as the Factory takes it from the line
    std::string identifier;  // empty when the Environment could not be built
    std::string name;        // the Library's full name; empty likewise
    bool compiles = false;   // built, its own Methods compiled, the Method compiled, nothing reported
};

// Tries the Method text (as it goes into the review's Method box) in each
// Environment of the list, in order. Nothing is shown or logged while it
// tries, and the current Environment and compiled Methods are left as they
// were.
std::vector<ReviewEnvironmentFit> reviewEnvironmentFits(const std::vector<std::string>& listItems,
                                                        const std::string& methodText,
                                                        std::int32_t methodClass);

// The run title the listing's header records ("'Problem Description: ..."),
// trimmed; empty when the text has none.
std::string reviewProblemTitle(const std::string& methodText);

// Whether the title names the Environment: its short name or its full name
// as a whole word or words, in any letter case.
bool titleNamesEnvironment(const std::string& title, const ReviewEnvironmentFit& environment);

// The list position to review in (the rules above), asking the user through
// the question hook when several fit; -1 when the Method is not reviewed,
// after a message that says why (none when the list is empty: the caller
// has said so).
int reviewEnvironmentChoice(const std::vector<ReviewEnvironmentFit>& fits, const std::string& problemTitle,
                            std::int32_t methodClass);

// The position the Factory takes for a review whatever the Method: the
// seventh Environment listed, the first when fewer are listed; -1 for none.
int usualReviewEnvironment(std::size_t listed);

}  // namespace quovix
