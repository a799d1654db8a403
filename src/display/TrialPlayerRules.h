#pragma once
// The trial player window's rules without the window: the look of each of its
// four states, where the trial and step buttons go, the next version's file
// name of an amended trial set, Next File's entry and caption, and the texts
// the window shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// The number in the Trial or Step box: a whole number from 1; anything else
// reads as 1.
std::int32_t playerBoxNumber(std::string_view boxText);

// --- the four states: 1 static (the Stores), 2 dynamic, 3 simulation, 4 a
// static set amended in the Workshop

// The disk-save button's caption where it saves the played steps as pictures.
inline constexpr const char* kSavePicturesCaption = "Save pictures";

enum class PlayerTrialButtons { AsDesigned, Disabled };
enum class PlayerStateThen { FirstTrial, LastTrialFirstStep };
enum class PlayerStateFocus { NextTrial, Play };

struct TrialPlayerLayout {
    bool diskSaveEnabled = false;
    std::string diskSaveCaption;
    bool nextFileEnabled = false;
    bool playEnabled = false;  // and green when enabled
    bool tracksEnabled = false;
    bool sliderShown = false;
    PlayerTrialButtons trialButtons = PlayerTrialButtons::AsDesigned;
    bool nextTrialGreen = false;
    bool firstStepEnabled = false;  // true: enabled; false: as designed
    // Tops of the button row, the trial row and (when it moves) the step row,
    // and the window's height, in twips; the step row lies out of sight in
    // the states of one step.
    long buttonRowTop = 0;
    long trialRowTop = 0;
    std::optional<long> stepRowTop;
    long windowHeight = 0;
    PlayerStateThen then = PlayerStateThen::FirstTrial;
    PlayerStateFocus focus = PlayerStateFocus::NextTrial;
};

// Heights and places as designed (twips).
inline constexpr long kPlayerSliderHeight = 375;
inline constexpr long kPlayerButtonRowHeight = 375;  // cmdNextFile
inline constexpr long kPlayerTrialRowHeight = 360;   // cmdRewindToStartTrials
inline constexpr long kPlayerStepRowHeight = 360;    // cmdRewindToStartMoves
inline constexpr long kPlayerFullHeight =
    kPlayerSliderHeight + kPlayerButtonRowHeight + kPlayerTrialRowHeight + kPlayerStepRowHeight + 480;

// The look of a state; nothing for a state other than 1 to 4. Next File stays
// disabled when the program was started with a file.
std::optional<TrialPlayerLayout> trialPlayerLayout(std::int32_t state, bool startedByFile);

// "Unknown trial player state " and the number.
std::string unknownPlayerStateText(std::int32_t state);

// --- the trial and step buttons

enum class PlayerMove {
    FirstTrial,     // cmdRewindToStartTrials
    PreviousTrial,  // cmdRewindTrials
    NextTrial,      // cmdFastForwardTrials
    LastTrial,      // cmdFastForwardToEndTrials
    FirstStep,      // cmdRewindToStartMoves
    PreviousStep,   // cmdRewindMoves
    NextStep,       // cmdFastForwardMoves
    LastStep,       // cmdFastForwardToEndMoves
};
struct TrialAndStep {
    std::int32_t trial = 1;
    std::int32_t step = 1;
    bool operator==(const TrialAndStep&) const = default;
};
// Where a button goes from here: a trial button goes to step 1 of a trial
// from 1 to the trial count, a step button stays within 1 to the step count.
TrialAndStep afterPlayerMove(PlayerMove move, TrialAndStep now, std::int32_t trials, std::int32_t steps);

// --- Play

// The steps Play draws from the step shown: the next one on; in frames mode,
// after the frames prompt, the step itself again (so that its frame is written
// too); from step 1, with no prompt, when the last step is shown.
struct PlayRange {
    std::int32_t first = 1;
    bool rewindFirst = false;   // the last step was shown: step 1 is drawn first
    bool framesPrompt = false;  // ask before frames are written
    bool operator==(const PlayRange&) const = default;
};
PlayRange playRange(std::int32_t step, std::int32_t steps, bool framesMode);

// --- the next version of an amended static trial set

enum class NextVersionOutcome { Named, LastVersion, Unreadable };
struct NextVersion {
    NextVersionOutcome outcome = NextVersionOutcome::Unreadable;
    std::string fileName;  // the title, " V", the next version in three digits, ".qpkt"
};
// From a file-list entry (number, blanks, "<stamp> <title> Vnnn.qpkt"): the
// name with the version one up. V998 is the last: a V998 (or V999) entry gives
// LastVersion; an entry that does not cut into number, stamp, title and
// " Vnnn.qpkt" gives Unreadable.
NextVersion nextVersionName(std::string_view entry);

// --- Next File

// The entry after the selected one, the last wrapping to the first (-1 for an
// empty list).
int nextFileIndex(int selected, int count);
// The entry's number from 1, ":  ", and the entry from its first "Trial"
// (else from its 21st character) to its end.
std::string nextFileCaption(int index, std::string_view entry);

// --- texts

inline constexpr const char* kPlayerReadingCaption =
    "Please wait while file is read ... this may take some time";
inline constexpr const char* kPlayerResetQuestion =
    "If you go back, this Trial will be re-set. Is this acceptable?";
inline constexpr const char* kPlayerSaveQuestion =
    "Do you wish to permanently save the changes you have made?";
inline constexpr const char* kDiskSaveExpertText =
    "As an Expert you should know that this does nothing right now!";
// The frames prompt, naming the Movies folder.
std::string framesPromptText(const std::string& moviesFolder);
// "Disk Save" for the levels below Expert.
std::string diskSaveAdviceText(std::int32_t trials);
// The saved advice: the path the writer returned.
std::string versionSavedText(const std::string& path);
std::string versionMaxText();
std::string versionUnreadableText(std::string_view entry);

}  // namespace quovix
