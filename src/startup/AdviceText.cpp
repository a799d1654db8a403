/*
 * Builds the text shown in an advice window from a numeric advice type, the advice itself and the
 * caption of the button that closes the window. adviceKindOf turns the numeric code into an
 * AdviceKind. That kind then chooses the heading, whether the explanation of recorded errors is
 * added, and the closing lines. adviceDocument joins the heading, the body and the closing text in
 * that order, separated by blank lines. The caption is written into the heading and closing texts
 * so they name the button the user must press, and no state is kept between calls.
 */
#include "startup/AdviceText.h"

#include "common/libStringHandling.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// Lines end with CR LF, and two of them make the blank line that separates paragraphs in every
// text built here.
const std::string kAdviceCrLf = "\r\n";
const std::string kAdviceParagraph = kAdviceCrLf + kAdviceCrLf;

// This is appended straight after a problem's correction advice, so it brings its own leading
// blank line.
std::string advicePressWhenReady(const std::string& caption) {
    return kAdviceParagraph + "Please Press '" + caption + "' when you are ready";
}

// Information and NotShown fall to the default and get no closing text, while InformationClosed
// names 'Continue' rather than the caption.
std::string adviceClosingText(AdviceKind kind, const std::string& caption) {
    const std::string correct = "If you are able to correct this error please do so and QUOVIX can then ";
    switch (kind) {
        case AdviceKind::InformationClosed:
            return "Please Press 'Continue' when you are ready.";
        case AdviceKind::TrivialProblem:
        case AdviceKind::Problem:
            return correct + "continue successfully" + advicePressWhenReady(caption);
        case AdviceKind::SeriousProblem:
            return correct + "attempt to continue but may well fail. You would be well " +
                   "advised to end QUOVIX and start again" + advicePressWhenReady(caption);
        case AdviceKind::Fatal:
            return "There is a Fatal Error." + kAdviceParagraph + "Please Press '" + caption +
                   "' or 'End QUOVIX' when you are ready " + "and QUOVIX will then terminate.";
        case AdviceKind::FatalDuringReview:
            return std::string("There is a Fatal Error but since you are running a 'Review Method', ") +
                   "QUOVIX will NOT terminate. Please do your best to solve " + "the problem ..." +
                   kAdviceParagraph + "Please Press '" + caption + "' or 'End QUOVIX' when " +
                   "you are ready.";
        default:
            return {};
    }
}

// Where the error log lies, as the user finds it on this machine.
std::string adviceErrorLogFolderText() {
    // An empty log path gives an empty string instead of the parent of an empty path.
    const std::filesystem::path log = errorLogFile();
    return log.empty() ? std::string() : folderDisplayText(log.parent_path());
}

// Each entry, the log folder line included, is followed by a blank line, so the folder stands as
// its own paragraph even when its text is empty.
std::string adviceErrorExplanation() {
    const std::string paragraphs[] = {
        "Errors fall into two categories: ",
        std::string("1. User Errors. Errors picked up as a result of data vetting which are ") +
            "primarily the user's fault eg inputting an alphabetic value " +
            "into a numeric field. These errors are NOT recorded ",
        std::string("2. Programming Errors. There are many ways in which a computer program ") +
            "can fail eg attempting to divide by zero as a result of inadequate vetting. " +
            "These kinds of errors ARE recorded as they can assist us to improve " +
            "the reliability of QUOVIX. ",
        std::string("Recorded errors can be examined in three different ways. Firstly by referring ") +
            "to the Error Log, which is located here: ",
        adviceErrorLogFolderText(),
        std::string("Or secondly by pressing the 'Error Log' Button Below which will open it in ") +
            "QUOVIX's own text window. Or finally, by returning to Reception via the Escape Button and " +
            "going to Quality Control. ",
    };
    std::string text;
    for (const std::string& paragraph : paragraphs) text += paragraph + kAdviceParagraph;
    return text;
}

}  // namespace

// Any code outside these cases becomes NotShown. Only 114 depends on the second argument:
// adviceKindOf(114, true) gives FatalDuringReview and adviceKindOf(114, false) gives Fatal.
AdviceKind adviceKindOf(long adviceType, bool reviewMethodRunning) {
    switch (adviceType) {
        case 0:
        case 101:
            return AdviceKind::Information;
        case 102:
        case 103:
            return AdviceKind::InformationClosed;
        case 111:
            return AdviceKind::TrivialProblem;
        case 112:
            return AdviceKind::Problem;
        case 113:
            return AdviceKind::SeriousProblem;
        case 114:
            return reviewMethodRunning ? AdviceKind::FatalDuringReview : AdviceKind::Fatal;
        default:
            return AdviceKind::NotShown;
    }
}

// TrivialProblem, Problem, SeriousProblem and both fatal kinds count as problems; NotShown and the
// two information kinds do not.
bool isProblemAdvice(AdviceKind kind) {
    return kind != AdviceKind::NotShown && kind != AdviceKind::Information &&
           kind != AdviceKind::InformationClosed;
}

std::string adviceHeading(AdviceKind kind, const std::string& caption) {
    switch (kind) {
        case AdviceKind::Information:
        case AdviceKind::InformationClosed:
            return "Everything is FINE! Please press '" + caption + "' when you are ready.";
        case AdviceKind::TrivialProblem:
            return "THERE IS A TRIVIAL PROBLEM";
        case AdviceKind::Problem:
            return "THERE IS A PROBLEM";
        case AdviceKind::SeriousProblem:
            return "THERE IS A SERIOUS PROBLEM";
        case AdviceKind::Fatal:
            return "THERE IS A FATAL PROBLEM";
        case AdviceKind::FatalDuringReview:
            return "THERE IS A FATAL ERROR BUT ...";
        default:
            return {};
    }
}

std::string adviceDocument(AdviceKind kind, const std::string& advice, const std::string& caption,
                           bool errorLogOffered) {
    std::string body = advice;
    // Trailing CR LF characters are cut first, so the copy-and-paste note sits exactly one blank
    // line below the advice however many line ends the advice carried.
    RemoveAllTrailingCharactersLSH(body, kAdviceCrLf);
    body += kAdviceParagraph + "You can use Copy and Paste to preserve the contents of this Advice." +
            kAdviceParagraph;
    // The explanation of recorded errors is added only for a problem kind, and only when the
    // caller offers the error log.
    if (isProblemAdvice(kind) && errorLogOffered) body += adviceErrorExplanation();
    // For NotShown the heading and closing text are both empty, so the document then opens with a
    // blank line.
    return adviceHeading(kind, caption) + kAdviceParagraph + body + adviceClosingText(kind, caption) +
           kAdviceParagraph;
}

}  // namespace quovix
