#pragma once
// The text of an advice as the advice window shows it: a heading chosen by
// the advice type, the caller's text, a note, for problems the explanation of
// how errors are recorded, and the type's closing text.

#include <string>

namespace quovix {

enum class AdviceKind {
    NotShown,           // any type not listed below
    Information,        // 0, 101
    InformationClosed,  // 102, 103: information with a closing line
    TrivialProblem,     // 111
    Problem,            // 112
    SeriousProblem,     // 113
    Fatal,              // 114
    FatalDuringReview,  // 114 while a Review Method runs
};

AdviceKind adviceKindOf(long adviceType, bool reviewMethodRunning);

// Problems (111 to 114) carry the error explanation and a yellow-on-red
// heading; information a black-on-green one.
bool isProblemAdvice(AdviceKind kind);

// The heading, without the line breaks that follow it. caption is the first
// button's caption.
std::string adviceHeading(AdviceKind kind, const std::string& caption);

// The whole text: heading, two line breaks, the caller's text less every
// trailing CR LF, two line breaks, the copy-and-paste note, two line breaks,
// the explanation (problems that offer the Error Log only), the closing text
// and two line breaks. A problem without the Error Log button is the user's
// error, which nothing recorded: it says what to correct and stops there.
std::string adviceDocument(AdviceKind kind, const std::string& advice, const std::string& caption,
                           bool errorLogOffered = true);

}  // namespace quovix
