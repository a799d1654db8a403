#pragma once
// What start-up sets for the rest of the program (module prjMain), and the
// parts of start-up that need no window: the kinds of data file a command
// line can name, the random seeds, the start-up advice, and the reading of a
// Method file given on the command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// --- start-up state (the program path strProgramPathGP is kept with the
// pseudo-constants, prjPublicConstantsPseudo.h, which empty it)

extern std::string strStartStampGP;  // the start's date-time stamp, with seconds
extern std::string strStartDateGP;   // the start date in words
// This copy's number in the copy table; 0 until start-up has taken one.
extern std::int32_t lngCopyNumberGP;
// This copy's position among the live copies, counting from 1 in the order of
// copy numbers; a copy that has ended gets the count of live copies below it.
std::int32_t copyPositionAmongLiveCopies();
// 1 while a new script is recorded, 2 while a chosen script may be or is
// played (also in every copy started by another copy), 0 once a run started.
extern std::int32_t lngScriptModeGP;
// True when a trial-set, script or Method file was given on the command line.
extern bool blnStartedByFileClickGP;

// The whole command line, taken as one file path (the arguments joined by
// blanks); empty when none was given.
const std::string& CommandLineFile();
void setCommandLineFile(std::string path);

// Everything above back to its initial value (tests).
void resetStartupState();

// --- data files on the command line

enum class CommandLineKind { None, TrialSet, Script, Text, Method };

// The last five characters of the path in lower case (the whole path when
// shorter).
std::string commandLineEnding(std::string_view path);
// ".qpkt" trial set, ".qsct" script, ".qtxt" text, ".qthd" Method; None for
// an empty path or any other ending.
CommandLineKind commandLineKind(std::string_view ending);

// The question RunUnderClicked asks for a trial-set, script or Method file.
std::string commandLineQuestion(CommandLineKind kind);

// The path's part after its last "/" (or "\").
std::string commandLineFileName(std::string_view path);

// --- stored numbers

// The whole number a stored text holds (blanks around it allowed); none for
// any other text or a number beyond 32 bits.
std::optional<std::int32_t> wholeNumberFromText(std::string_view text);

// The file-association chances the Office shows: a text that is no whole
// number of 0 or more gives 0 and is logged as a problem (112).
std::int32_t fileAssociationChancesFromText(std::string_view text);

// --- random numbers

// The three seeds of the engine's generator: the seconds since midnight
// (rounded) times 100, 32 bits of the system's random source, and the
// milliseconds since the system started. A source that gives nothing is
// replaced by a draw from the general generator, seeded afresh.
struct EngineSeeds {
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
};
EngineSeeds engineSeedsNow();
// Seeds the general generator from the clock and the engine's generator from
// engineSeedsNow().
void seedRandomNumbers();

// --- start-up advice

std::string startupAdviceText();

// --- a Method file given on the command line

// What a review needs of a Method file: its class (line 5) and its program
// lines (9 up to the third-last line, each followed by CR LF).
struct MethodFileForReview {
    std::int32_t methodClass = 0;
    std::string methodText;
    int programLines = 0;
};

// Reads the Method file. A file too short to hold a class, a class that is
// not a number (error 800, source "114", its text naming the file and the
// class read) or a file with no program lines is raised as an error; the
// caller's handler reports it.
MethodFileForReview readMethodFileForReview(const std::string& path, const std::string& fileName);

// The refusal of a Method whose class is above 3.
std::string methodClassRefusal(std::int32_t methodClass);

// The class a Method file names (its sixth line) when that is a whole number;
// none for a missing file or any other line. Read before the question, which
// offers a review only for a class the review can run.
std::optional<std::int32_t> methodFileClass(const std::string& path);
// The review of a Method file runs classes 1 to 3: only for these can it tell
// the Environment from the Method's own lines.
bool commandLineReviewRuns(std::int32_t methodClass);
// The question for a Method file of a class the review cannot run: why, in
// one sentence, then what works: 'Yes' opens it as text, 'No' goes on into
// the program.
std::string unreviewableMethodQuestion(std::int32_t methodClass);

}  // namespace quovix
