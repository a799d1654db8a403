/*
 * Holds the trial player's rules as functions of their arguments alone, with no state between
 * calls. They read the number in a box, give the window's layout for each player state and move
 * between trials and steps. They also choose the steps a Play covers, make the next version's file
 * name, step through the file list and word the player's messages.
 */
#include "display/TrialPlayerRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr const char* kPlayerCrLf = "\r\n";
constexpr std::string_view kTrialSetExtension = ".qpkt";
// "2025-06-01@12.00.00 ": the stamp and its blank before the title.
constexpr std::size_t kStampAndBlank = 20;
// " Vnnn" at the end of the name.
constexpr std::size_t kVersionPart = 5;
// The highest version a name carries: V997 still gets V998 as its next name, while V998 gets none.
constexpr int kLastVersion = 998;

// Empty text fails, so an empty stamp or number part is rejected.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// "2025-06-01@12.00.00": digits with "-", "@" and "." in their places.
bool stampShaped(std::string_view stamp) {
    // Each 'd' needs a digit; every other place must hold exactly the character shown.
    constexpr std::string_view shape = "dddd-dd-dd@dd.dd.dd";
    if (stamp.size() != shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(stamp[i])) != 0;
        if (shape[i] == 'd' ? !digit : stamp[i] != shape[i]) return false;
    }
    return true;
}

// Only blanks are trimmed; tabs and other spaces stay.
std::string trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::int32_t playerBoxNumber(std::string_view boxText) {
    const std::string text = trimmedBlanks(boxText);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // " 12 " gives 12. "0", "-3", "12a", an empty box and a value too large for int32 (from_chars
    // reports out of range) all give 1.
    if (!allDigits(text) || error != std::errc() || end != text.data() + text.size() || value < 1) return 1;
    return value;
}

std::optional<TrialPlayerLayout> trialPlayerLayout(std::int32_t state, bool startedByFile) {
    TrialPlayerLayout layout;
    // States 1 and 4 share the short window: Disk Save is enabled only in 4 and Next File only in
    // 1.
    switch (state) {
        case 1:
        case 4:
            layout.diskSaveEnabled = state == 4;
            layout.diskSaveCaption = "Disk Save";
            layout.nextFileEnabled = state == 1;
            layout.nextTrialGreen = true;
            layout.buttonRowTop = 15;
            layout.trialRowTop = layout.buttonRowTop + kPlayerButtonRowHeight;
            layout.windowHeight = 360 + kPlayerButtonRowHeight + 375;
            layout.then = PlayerStateThen::FirstTrial;
            layout.focus = PlayerStateFocus::NextTrial;
            break;
        case 2:
        case 3:
            layout.diskSaveEnabled = true;
            layout.diskSaveCaption = kSavePicturesCaption;
            layout.nextFileEnabled = true;
            layout.playEnabled = true;
            layout.tracksEnabled = true;
            layout.sliderShown = true;
            // State 3 disables the trial buttons, enables First Step and starts at the last
            // trial's first step. State 2 keeps the buttons as designed and starts at the first
            // trial.
            layout.trialButtons = state == 3 ? PlayerTrialButtons::Disabled : PlayerTrialButtons::AsDesigned;
            layout.firstStepEnabled = state == 3;
            layout.buttonRowTop = kPlayerSliderHeight + 100;
            layout.trialRowTop = layout.buttonRowTop + kPlayerButtonRowHeight;
            layout.stepRowTop = layout.trialRowTop + kPlayerTrialRowHeight;
            layout.windowHeight = kPlayerFullHeight;
            layout.then = state == 3 ? PlayerStateThen::LastTrialFirstStep : PlayerStateThen::FirstTrial;
            layout.focus = PlayerStateFocus::Play;
            break;
        // Any other state gives nothing; unknownPlayerStateText words it.
        default:
            return std::nullopt;
    }
    // Applied after the switch, so a player started by a file never offers Next File, in any
    // state.
    if (startedByFile) layout.nextFileEnabled = false;
    return layout;
}

std::string unknownPlayerStateText(std::int32_t state) {
    return "Unknown trial player state " + std::to_string(state);
}

TrialAndStep afterPlayerMove(PlayerMove move, TrialAndStep now, std::int32_t trials, std::int32_t steps) {
    // Counts below 1 count as 1, so the clamps below always have a lower bound no greater than the
    // upper.
    const std::int32_t lastTrial = std::max(trials, 1);
    const std::int32_t lastStep = std::max(steps, 1);
    switch (move) {
        case PlayerMove::FirstTrial:
            return {1, 1};
        case PlayerMove::PreviousTrial:
            // With 3 trials, trial 5 goes back to 3 and trial 1 stays at 1.
            return {std::clamp(now.trial - 1, 1, lastTrial), 1};
        case PlayerMove::NextTrial:
            return {std::clamp(now.trial + 1, 1, lastTrial), 1};
        case PlayerMove::LastTrial:
            return {lastTrial, 1};
        case PlayerMove::FirstStep:
            return {now.trial, 1};
        case PlayerMove::PreviousStep:
            return {now.trial, std::clamp(now.step - 1, 1, lastStep)};
        case PlayerMove::NextStep:
            // With 10 steps, step 4 goes to 5, while 10 and 12 stay where they are. Step 0 or −4
            // goes to 1.
            return {now.trial, now.step >= lastStep ? now.step : std::max(now.step + 1, 1)};
        case PlayerMove::LastStep:
            return {now.trial, lastStep};
    }
    // Reached only for a value outside the listed moves, which leaves the place unchanged.
    return now;
}

PlayRange playRange(std::int32_t step, std::int32_t steps, bool framesMode) {
    // At or past the last step a Play starts over from step 1, with the first flag set. Otherwise
    // it starts at the current step in frames mode and at the one after it otherwise: step 4 of 10
    // gives 4 or 5.
    if (step >= steps) return {1, true, false};
    if (framesMode) return {step, false, true};
    return {step + 1, false, false};
}

NextVersion nextVersionName(std::string_view entry) {
    NextVersion next;
    const std::size_t blank = entry.find(' ');
    // The entry must begin with a run of digits followed by a blank; anything else is unreadable.
    if (blank == std::string_view::npos || !allDigits(entry.substr(0, blank))) return next;
    const std::string file = trimmedBlanks(entry.substr(blank + 1));
    const std::size_t extension = file.find(kTrialSetExtension);
    // The first ".qpkt" found must end the name, so "a.qpkt.qpkt" and ".QPKT" are unreadable.
    if (extension == std::string::npos || extension + kTrialSetExtension.size() != file.size()) return next;
    const std::string name = file.substr(0, extension);
    // The name must be longer than 25 characters, with its first 19 shaped like the stamp and a
    // blank in the 20th place.
    if (name.size() <= kStampAndBlank + kVersionPart || name[kStampAndBlank - 1] != ' ' ||
        !stampShaped(std::string_view(name).substr(0, kStampAndBlank - 1)))
        return next;
    // What follows the stamp and its blank: the counter if any, the title and " Vnnn".
    std::string rest = name.substr(kStampAndBlank);
    // A set saved in a second that already had one of its name carries a counter "(n) " after the stamp: no
    // part of its title.
    if (const std::size_t close = rest.find(") "); rest.starts_with('(') && close != std::string::npos &&
                                                   close > 1 &&
                                                   allDigits(std::string_view(rest).substr(1, close - 1)))
        rest.erase(0, close + 2);
    // A title must remain in front of " Vnnn".
    if (rest.size() <= kVersionPart) return next;
    const std::string versionText = rest.substr(rest.size() - 3);
    const std::string title = rest.substr(0, rest.size() - kVersionPart);
    // A rest of "Race V012" gives title "Race" and version 12. "Race V12a" or a title of blanks
    // alone is unreadable.
    if (rest.compare(rest.size() - kVersionPart, 2, " V") != 0 || !allDigits(versionText) ||
        trimmedBlanks(title).empty())
        return next;
    // Three digits checked above, so std::stoi cannot fail here.
    const int version = std::stoi(versionText);
    if (version >= kLastVersion) {
        next.outcome = NextVersionOutcome::LastVersion;
        return next;
    }
    next.outcome = NextVersionOutcome::Named;
    // The version is filled to three digits, 13 to "013", so "Race V012" becomes "Race V013.qpkt".
    // The stamp and counter are not part of the new name.
    next.fileName = title + " V" + StringPackOnLeftLSH(std::to_string(version + 1), 3, "0") + ".qpkt";
    return next;
}

int nextFileIndex(int selected, int count) {
    // With no files the result is −1. No selection (−1 or below) gives 0, and the last of 5 (index
    // 4) wraps to 0.
    if (count < 1) return -1;
    return (std::max(selected, -1) + 1) % count;
}

std::string nextFileCaption(int index, std::string_view entry) {
    // The caption runs from the first "Trial". Without one it runs from the 20th character, or is
    // empty after the number for a shorter entry: index 0 gives "1:  " then that text.
    std::size_t from = entry.find("Trial");
    if (from == std::string_view::npos) from = std::min<std::size_t>(20, entry.size());
    return std::to_string(index + 1) + ":  " + std::string(entry.substr(from));
}

std::string framesPromptText(const std::string& moviesFolder) {
    return std::string("This will save a series of images as Bitmap Files (step001.bmp etc) here:") +
           kPlayerCrLf + kPlayerCrLf + moviesFolder + kPlayerCrLf + kPlayerCrLf +
           "Any existing files will be overwritten. Pressing 'Abort' will prevent this process taking place "
           "and preserve existing files in the Movies Folder." +
           kPlayerCrLf;
}

// The trial count is written into the advice, e.g. "all of the 12 Trials".
std::string diskSaveAdviceText(std::int32_t trials) {
    return std::string(
               "You will be given the opportunity to PERMANENTLY Save the changes you have made when you "
               "press the 'Escape' Button to return to the previous Form or if you press the 'End All' "
               "button. ") +
           kPlayerCrLf + kPlayerCrLf +
           "Meanwhile, all of the changes you have made have been saved in short term memory." + kPlayerCrLf +
           kPlayerCrLf + "We suggest that you make ALL of the changes you require to all of the " +
           std::to_string(trials) + " Trials and then press 'End All'." + kPlayerCrLf + kPlayerCrLf +
           "If you have NOT made any changes then QUOVIX will just terminate without prompting when you "
           "press 'End All'.";
}

std::string versionSavedText(const std::string& path) {
    return std::string("The new file has been saved with the following path:") + kPlayerCrLf + kPlayerCrLf +
           path;
}

// The V998 in this text is the same limit as kLastVersion.
std::string versionMaxText() {
    return std::string(
               "This file is already at version V998, the last version a file name can carry, so your "
               "changes cannot be saved as a further version of it.") +
           kPlayerCrLf + kPlayerCrLf + "Your changes are kept until you leave the Trial Player.";
}

std::string versionUnreadableText(std::string_view entry) {
    return std::string("QUOVIX cannot make the next version's name from this file name:") + kPlayerCrLf +
           kPlayerCrLf + std::string(entry) + kPlayerCrLf + kPlayerCrLf +
           "Your changes are kept until you leave the Trial Player.";
}

}  // namespace quovix
