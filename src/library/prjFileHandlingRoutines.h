#pragma once
// The data folder tree and the trial-set files.
//
// The tree: the fixed folders under the data root that every copy makes at
// start-up, and the nine trial folders of each Environment under
// Factory/Trials/<short name>/.
//
// A trial-set file (".qpkt") holds the value of every property of every
// object of one environment for one or more trials of one or more steps. Its
// name is a date-time stamp, a blank and the rest the caller gives
// ("<title> V001.qpkt", or "from '<run title>' Score is <score>.qpkt"). Its
// text is written as the file store writes every text (Windows-1252, or UTF-8
// after a byte-order mark where names need it) with CR LF line ends:
//
//   (empty)
//   From Method ID,    600-000-001
//   Background Colour, 16777215
//   Foreground Colour, 0
//   (empty)
//   -------------------------------------------------- once per trial
//   -------------------------------------------------- once per step
//   Trial 001
//   Step  001
//   (empty)
//   01 Ball, 300-000-005                               one line per object
//    1 Speed,   200-000-001, 12.5                      one line per property
//   (empty)
//   (empty)
//
// A set is always written whole under a name no other file bears, and read
// whole before anything in memory changes: a file that cannot be read
// correctly is reported and leaves the trial data as it was.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quovix {

// --- the folder tree

// The fixed folders in the order they are made, the data root first.
std::vector<std::filesystem::path> dataFolderTree();

// Makes every missing folder of the fixed tree; folders that exist, and what
// they hold, are left alone. A folder that cannot be made is tried past: the
// first such is said once (a full or read-only disk as a serious problem, in
// the system's words, never a fatal one).
void FolderCheckerPFHR();

// The nine trial folders of the Environment with that short name (Static,
// Dynamic and Simulation, each with Interesting and History); empty when the
// short name cannot name a folder.
std::vector<std::filesystem::path> environmentTrialFolders(std::string_view shortName);

// Makes whichever of the Environment's nine trial folders are missing. A short
// name that is empty or cannot name a folder is reported as a problem and
// nothing is made; false then, and when a folder could not be made, which is
// said once as the folder tree says it.
bool makeEnvironmentTrialFolders(std::string_view shortName);

// Makes the missing trial folders of every Environment of the Library (the
// first copy's start-up). An Environment whose short name cannot name a
// folder is reported and skipped; the others still get theirs. Folders the
// disk refuses are said once for all the Environments.
void CheckEnvironmentFoldersPL();

// --- trial-set files

// The lists of the current environment that a trial set names its objects and
// properties by: index = object number 1 to 7, property number 1 to 32;
// element 0 unused. The current-environment record carries these lists.
struct TrialSetNames {
    std::vector<std::string> strObjectIDs;
    std::vector<std::string> strObjectNames;
    std::vector<std::string> strPropertyIDs;
    std::vector<std::string> strPropertyNames;
};

// The header of a trial set: the Method that was saved last, and the display's
// background and foreground colours.
struct TrialSetHeader {
    std::string strMethodID;
    std::int32_t lngBackgroundColour = 0;
    std::int32_t lngForegroundColour = 0;
};

// Writes trials firstTrial to lastTrial of the trial values, steps 1 to
// `steps` of each (a step after lastKeptStep repeats that step's values), for
// every object of names and every property whose identifier is 11 characters
// long, into folder/<stamp> <nameRest>, the stamp of the present second. The
// folder is made when missing. When another set (of this copy or another) has
// that name, a counter stands beside the stamp: "<stamp> (2) <nameRest>", (3)
// and so on, found in one or two tries however many sets a second brings; the
// file is created under its name only when whole and never replaces or is
// appended to another. Answers "Successfully Saved Complete
// Trial Set in " and the file's path, or, after a reported error that leaves
// no file behind, "ProcessTrialSetSaverPFHR failed"; kTrialSetRefusedByDiskAnswer
// when the system refused the file (a full disk, a folder that cannot be
// written), which is reported as a serious problem, never a fatal one, so that
// the caller may keep the set for the user to save again once it is put right.
inline constexpr std::string_view kTrialSetRefusedByDiskAnswer =
    "ProcessTrialSetSaverPFHR failed: the disk refused the file";
std::string ProcessTrialSetSaverPFHR(const std::filesystem::path& folder, const std::string& nameRest,
                                     std::int32_t firstTrial, std::int32_t lastTrial,
                                     std::int32_t lastKeptStep, std::int32_t steps,
                                     const TrialSetNames& names, const TrialSetHeader& header);

// Called with the trial number each time the reader reaches a new trial; the
// window that asked shows it (see trialReadingCaption).
using TrialAnnouncement = std::function<void(std::int32_t trial)>;

// Reads a trial-set file. On success: the values of trials 0 to 20 go into
// dblTrialValuesGP (trials above 20 are read but not kept, cells the file does
// not name keep their values), objects and properties numbered past the end of
// names' lists are added to them, the colours the file gives go into header,
// trials and steps receive the last trial and step numbers read, trialCounter
// grows by one for every trial begun; answers true. A missing file answers
// false and changes nothing. A file that cannot be used (an unknown line, a
// number that is not one, an object, property, trial or step out of range, an
// identifier of the wrong kind, no trial, a trial without a Step line, an
// object before its step or a property before its object, a line out of the
// writer's order, TrialSetLayout.h, or no line for one of the colours) is the
// user's error: it is refused with an advice naming the file and the line
// (UserFileRefusal.h), nothing goes to the error log, nothing changes and the
// answer is false. A file that cannot be read at all is reported as an error.
bool ProcessTrialSetReaderPFHR(const TrialAnnouncement& announce, const std::filesystem::path& path,
                               std::int32_t& trials, std::int32_t& steps, std::int32_t& trialCounter,
                               TrialSetNames& names, TrialSetHeader& header);

// The kind of one cleaned line: 1 property, 2 object, 3 empty, 4 separator,
// 5 trial, 6 step, 7 Method, 8 background colour, 9 foreground colour.
// Any other line gives 0; the reader refuses the file that holds it.
int TypeOfLineReadPFHR(std::string_view line);

// True when the file name starts with a proper date-time stamp, else shows an
// advice listing every fault and answers false. The folder is only shown.
bool FileNameStartsCorrectlyPFHR(const std::string& folder, const std::string& fileName);

// True when the name (less ".qpkt") ends in " V" and three digits below 999,
// else shows an advice and answers false. The folder is only shown.
bool FileNameEndsCorrectlyPFHR(const std::string& folder, const std::string& fileName);

// --- texts for the windows that read and write trial sets

// The message window's title while a set is read.
inline constexpr const char* kTrialSetReadingTitle = "Reading the File";
// "Trial 05 being read from disk . . . . . . " for the calling window's title.
std::string trialReadingCaption(std::int32_t trial);
// "Trial 05" for the message window's task label.
std::string trialReadingTask(std::int32_t trial);

// A value as a trial set writes it: the shortest text that reads back to the
// same double, "." as the decimal mark, and the exponent form "1E-05" or
// "1.5E+20" below 1E-4 and from 1E+15 on.
std::string trialValueText(double value);

// A title made fit to stand in a file name: path separators, the characters
// reserved on other systems (: * ? " < > |) and control characters become "_".
std::string trialSetTitleCleaned(std::string_view title);

// The clock that stamps new trial sets; an empty function restores the
// system clock (tests fix the time).
void setTrialSetClock(std::function<std::time_t()> clock);

}  // namespace quovix
