/*
 * Makes the data folder tree and each Environment's trial folders, writes and reads trial-set text
 * files, and checks trial-set file names. A save checks the numbers and names, then builds CRLF
 * text that repeats dash, Trial and Step lines and the object and property lines for every step.
 * It stages that text under a hidden name and renames it to the first free stamped name of the
 * present second. Reading splits the file at line feeds, types each line with TypeOfLineReadPFHR
 * and gathers everything in a TrialSetReading. Only a file that passes every check reaches the
 * global value array and the caller's names, header and counters; a bad file is refused to the
 * user, naming the line. The folder, save, read and file-name entry points catch every exception
 * and report it.
 */
#include "library/prjFileHandlingRoutines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "common/libTime.h"
#include "library/TrialData.h"
#include "library/TrialSetLayout.h"
#include "library/UserFileRefusal.h"
#include "library/prjLibrary.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

namespace {

// Names this module in each report made through reportFailedSave and reportCurrentException below.
constexpr std::string_view kFileHandlingModule = "prjFileHandlingRoutines";
// Written after every line by the saver. The reader splits only at line feeds, and
// cleanedTrialSetLine drops the carriage return.
constexpr std::string_view kTrialSetLineBreak = "\r\n";
constexpr std::string_view kTrialSetExtension = ".qpkt";
// Shown by FileNameStartsCorrectlyPFHR as the prefix to follow. It has the separators at
// characters 5, 8, 11, 14 and 17 that trialSetDateStampFaults checks.
constexpr std::string_view kTrialSetTypicalPrefix = "2017-02-20@09.12.43";
// The advice that refuses a trial set the user put in a folder.
constexpr std::string_view kTrialSetRefusalReference = "TSFCNBU";
// Each separator line holds 50 dashes, well above the more-than-10 dashes TypeOfLineReadPFHR needs
// to call a line a separator.
constexpr std::size_t kTrialSetDashes = 50;
// How many names of one second a save tries before it gives up: far more
// than the sets any number of copies can save in a second.
constexpr int kTrialSetNameTries = 100000;
// The reader lets window events run once per this many lines.
constexpr std::size_t kTrialSetLinesPerPump = 500;

// --- characters (names may hold any UTF-8 text)

bool fhrIsContinuationByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In 'é' (0xC3 0xA9) only 0xA9 matches, so
    // counting the other bytes counts characters.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte at which the character numbered `index` (from 0) starts; the end of
// the text when it has fewer characters.
std::size_t fhrByteOfCharacter(std::string_view text, std::size_t index) {
    // Counts lead bytes only. In "aé b", character 2 (the blank) starts at byte 3, because 'é'
    // takes bytes 1 and 2.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (fhrIsContinuationByte(text[i])) continue;
        if (count == index) return i;
        ++count;
    }
    return text.size();
}

// Up to `count` characters from the character numbered `start` (from 1).
std::string fhrMid(std::string_view text, std::size_t start, std::size_t count = std::string::npos) {
    // Positions count from 1, as the callers use them: fhrMid(line, 1, 2) is the first two
    // characters. Both ends fall on character boundaries, so a multi-byte name is never cut, and a
    // count running past the end stops at the end.
    const std::size_t from = fhrByteOfCharacter(text, start - 1);
    const std::size_t to =
        count == std::string::npos ? text.size() : fhrByteOfCharacter(text, start - 1 + count);
    return std::string(text.substr(from, to - from));
}

std::string fhrRight(std::string_view text, std::size_t count) {
    // Takes the last `count` characters, so "Trial 007" with 3 gives "007". A count at or above
    // the length returns the whole text.
    const std::size_t length = characterCount(text);
    return count >= length ? std::string(text) : fhrMid(text, length - count + 1);
}

std::string fhrDigitsFilled(std::int32_t number, long width) {
    // Asks StringPackOnLeftLSH to fill the digits on the left with "0" up to `width`. This gives
    // the fixed-width numbers of the Trial, Step and folder names.
    return StringPackOnLeftLSH(std::to_string(number), width, "0");
}

std::vector<std::string> fhrSplitAtCommas(std::string_view text) {
    // The reader's line types rest on how many fields this gives, which is why names holding
    // commas are refused before writing.
    return splitText(text, ",");
}

// A whole number written as an optional "-" and decimal digits, blanks around it allowed.
std::optional<std::int32_t> fhrWholeNumber(std::string_view text) {
    const std::string trimmed = trimSpaces(text);
    if (trimmed.empty()) return std::nullopt;
    std::int32_t value = 0;
    const char* first = trimmed.data();
    const char* last = first + trimmed.size();
    // from_chars accepts only an optional '-' and digits, and the whole text must be used. So " 12
    // " gives 12, while "+5", "12a" and numbers past the int32 range give nothing.
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) return std::nullopt;
    return value;
}

bool fhrIsObjectIdentifier(std::string_view id) {
    // libraryKind's result is dereferenced unchecked, so both kind words must be known to it.
    return isRecordIdentifier(*libraryKind("OBJECTS"), id);
}
bool fhrIsPropertyIdentifier(std::string_view id) {
    return isRecordIdentifier(*libraryKind("PROPERTIES"), id);
}

// --- the folder tree

std::vector<std::vector<std::string>> folderTreeFixedParts() {
    // Path parts under the data root, 68 lists in all, with parents before their children wherever
    // both are listed. The empty list comes first and gives dataPath no parts.
    std::vector<std::vector<std::string>> parts = {
        {}, {"Error Log"}, {"Factory"}, {"Factory", "Archives"}, {"Factory", "Methods"}};
    // Each of the 4 report folders gets its own entry and the 3 shelves: 16 entries.
    for (const char* report : {"Pool", "Progress", "Success", "Success Summary"}) {
        parts.push_back({"Factory", "Methods", report});
        for (const char* shelf : {"History", "Interesting", "Used in Library"}) {
            parts.push_back({"Factory", "Methods", report, shelf});
        }
    }
    parts.push_back({"Factory", "Movies"});
    parts.push_back({"Factory", "Movies", "History"});
    for (int folder = 1; folder <= 10; ++folder) {
        parts.push_back({"Factory", "Movies", "History", "Folder " + fhrDigitsFilled(folder, 2)});
    }
    for (int folder = 1; folder <= 5; ++folder) {
        parts.push_back({"Factory", "Movies", "Interesting", "Folder " + fhrDigitsFilled(folder, 2)});
    }
    parts.push_back({"Factory", "Scripts"});
    parts.push_back({"Factory", "Scripts", "History"});
    // Script class folders get two-digit numbers ("Class 01"), while the problem folders below use
    // std::to_string ("Class 1").
    for (int methodClass : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34}) {
        parts.push_back({"Factory", "Scripts", "Interesting", "Class " + fhrDigitsFilled(methodClass, 2)});
    }
    parts.push_back({"Factory", "Trials"});
    for (const char* folder : {"", "Archives", "Environments", "Methods", "Objects"}) {
        // The empty name stands for the Library folder itself.
        parts.push_back(*folder ? std::vector<std::string>{"Library", folder}
                                : std::vector<std::string>{"Library"});
    }
    for (const char* problems : {"Problems Standard", "Problems User"}) {
        parts.push_back({"Library", problems});
        for (int methodClass = 1; methodClass <= 3; ++methodClass) {
            parts.push_back({"Library", problems, "Class " + std::to_string(methodClass)});
        }
    }
    parts.push_back({"Library", "Properties"});
    parts.push_back({"Tools"});
    return parts;
}

// --- writing trial sets

std::function<std::time_t()>& trialSetClock() {
    // Empty until setTrialSetClock sets it, in which case trialSetNow uses std::time. Every save's
    // stamp goes through it.
    static std::function<std::time_t()> clock;
    return clock;
}

std::time_t trialSetNow() {
    return trialSetClock() ? trialSetClock()() : std::time(nullptr);
}

const std::string& fhrEntryOrEmpty(const std::vector<std::string>& list, std::size_t index) {
    static const std::string empty;
    // The name lists may be shorter than the identifier lists. A missing name reads as empty text,
    // returned as a reference to a static that lives for the whole program.
    return index < list.size() ? list[index] : empty;
}

// True when the text can stand in a comma-separated field of one line.
bool fitsTrialSetField(std::string_view text) {
    // Commas separate fields, and TAB, CR and LF are stripped or split lines when reading. A name
    // holding any of them would not read back as written.
    return text.find_first_of(",\t\r\n") == std::string_view::npos;
}

bool trialSetWritesProperty(const TrialSetNames& names, std::size_t property) {
    // Only properties whose identifier is exactly 11 characters are checked and written. All
    // others are skipped by both the checks and trialSetAppendObjectBlock.
    return characterCount(names.strPropertyIDs[property]) == 11;
}

void trialSetRequireWritableName(const std::string& name) {
    if (!fitsTrialSetField(name)) {
        raiseError(800,
                   "The name '" + name +
                       "' cannot be written to a trial set, since it holds a comma, a TAB or a line break.",
                   "113");
    }
}

void trialSetRequireWritableContent(std::int32_t firstTrial, std::int32_t lastTrial,
                                    std::int32_t lastKeptStep, std::int32_t steps, const TrialSetNames& names,
                                    const TrialSetHeader& header) {
    // Every check runs before any text is built or folder made, so a refused set leaves nothing on
    // disk.
    if (firstTrial < 0 || lastTrial > engine::TRIALS_MAX || steps < 0 || steps > engine::STEPS_MAX ||
        lastKeptStep < 0 || lastKeptStep > engine::STEPS_MAX) {
        raiseError(800,
                   "A trial set holds trials 0 to 20 and steps 0 to 100, so trials " +
                       std::to_string(firstTrial) + " to " + std::to_string(lastTrial) + " of " +
                       std::to_string(steps) + " steps (the last kept step " + std::to_string(lastKeptStep) +
                       ") cannot be written.",
                   "113");
    }
    // Index 0 of each list is not used (the loops start at 1), so MAX + 1 entries are allowed.
    if (names.strObjectIDs.size() > static_cast<std::size_t>(engine::OBJECTS_MAX) + 1 ||
        names.strPropertyIDs.size() > static_cast<std::size_t>(engine::PROPERTIES_MAX) + 1) {
        raiseError(800, "A trial set holds at most 7 objects and 32 properties.", "113");
    }
    // The method ID shares its line with a comma already. Another comma would give the line three
    // fields, and the reader would take it for a property line.
    trialSetRequireWritableName(header.strMethodID);
    for (std::size_t object = 1; object < names.strObjectIDs.size(); ++object) {
        if (!fhrIsObjectIdentifier(names.strObjectIDs[object])) {
            raiseError(800, "The Object ID " + names.strObjectIDs[object] + " is NOT valid", "113");
        }
        trialSetRequireWritableName(fhrEntryOrEmpty(names.strObjectNames, object));
    }
    for (std::size_t property = 1; property < names.strPropertyIDs.size(); ++property) {
        if (!trialSetWritesProperty(names, property)) continue;
        if (!fhrIsPropertyIdentifier(names.strPropertyIDs[property])) {
            raiseError(800, "The Property ID " + names.strPropertyIDs[property] + " is NOT valid", "113");
        }
        trialSetRequireWritableName(fhrEntryOrEmpty(names.strPropertyNames, property));
    }
}

void trialSetAppendLine(std::string& text, std::string_view line) {
    text += line;
    text += kTrialSetLineBreak;
}

void trialSetAppendObjectBlock(std::string& text, const TrialSetNames& names, std::int32_t object,
                               std::int32_t trial, std::int32_t valueStep) {
    const auto o = static_cast<std::size_t>(object);
    // Object line "NN name, ID". The reader takes the number from the first two characters and the
    // name from character 4 of the first field. It recognises the line by its two fields and the
    // blank at character 3.
    trialSetAppendLine(text, fhrDigitsFilled(object, 2) + " " + fhrEntryOrEmpty(names.strObjectNames, o) +
                                 ", " + names.strObjectIDs[o]);
    for (std::size_t p = 1; p < names.strPropertyIDs.size(); ++p) {
        if (!trialSetWritesProperty(names, p)) continue;
        const double value = dblTrialValuesGP(object, p, trial, valueStep);
        if (!std::isfinite(value)) {
            raiseError(800,
                       "The value of object " + std::to_string(object) + ", property " + std::to_string(p) +
                           ", trial " + std::to_string(trial) + " is not a number and cannot be written.",
                       "113");
        }
        // Property line: the number in two characters, the name with its comma padded to 9, then
        // the ID and the value, giving three comma fields. The reader takes the number from
        // characters 1 and 2 and the name from character 3.
        trialSetAppendLine(text, paddedOnLeft(std::to_string(p), 2) + " " +
                                     paddedOnRight(fhrEntryOrEmpty(names.strPropertyNames, p) + ", ", 9) +
                                     names.strPropertyIDs[p] + ", " + trialValueText(value));
    }
    // Two blank lines close each object block; the reader files them as blank lines.
    text += kTrialSetLineBreak;
    text += kTrialSetLineBreak;
}

std::string trialSetText(std::int32_t firstTrial, std::int32_t lastTrial, std::int32_t lastKeptStep,
                         std::int32_t steps, const TrialSetNames& names, const TrialSetHeader& header) {
    // Header: a blank line, the method ID, both colours and another blank line. The reader refuses
    // a file that lacks either colour line.
    const std::string dashes(kTrialSetDashes, '-');
    std::string text;
    trialSetAppendLine(text, "");
    trialSetAppendLine(text, "From Method ID,    " + header.strMethodID);
    trialSetAppendLine(text, "Background Colour, " + std::to_string(header.lngBackgroundColour));
    trialSetAppendLine(text, "Foreground Colour, " + std::to_string(header.lngForegroundColour));
    trialSetAppendLine(text, "");
    for (std::int32_t trial = firstTrial; trial <= lastTrial; ++trial) {
        trialSetAppendLine(text, dashes);
        // Each step repeats the dash line, the Trial and Step lines and every object block. A
        // trial of 3 steps with 2 objects therefore writes 6 object blocks.
        for (std::int32_t step = 1; step <= steps; ++step) {
            trialSetAppendLine(text, dashes);
            // Three digits keep "Trial 007" and "Step  007" at exactly 9 characters, the length
            // TypeOfLineReadPFHR requires for both.
            trialSetAppendLine(text, "Trial " + fhrDigitsFilled(trial, 3));
            trialSetAppendLine(text, "Step  " + fhrDigitsFilled(step, 3));
            trialSetAppendLine(text, "");
            // Steps past the last kept step repeat its values. With 5 steps and lastKeptStep 3,
            // steps 4 and 5 carry step 3's values; with lastKeptStep 0, every step reads step 0.
            const std::int32_t valueStep = std::min(step, lastKeptStep);
            for (std::int32_t object = 1; object < static_cast<std::int32_t>(names.strObjectIDs.size());
                 ++object) {
                trialSetAppendObjectBlock(text, names, object, trial, valueStep);
            }
        }
    }
    return text;
}

// "<stamp> <nameRest>" for the first set of a second, "<stamp> (n) <nameRest>"
// for the n-th.
std::string trialSetStampedName(const std::string& stamp, int number, const std::string& nameRest) {
    // Numbers 0 and 1 give the plain name. With stamp S and the name "run", number 3 gives "S (3)
    // run".
    return number <= 1 ? stamp + " " + nameRest : stamp + " (" + std::to_string(number) + ") " + nameRest;
}

// The number each name of a folder takes next within the present second, so
// that a burst of saves under one name does not try every name before.
struct TrialSetNameCounters {
    // Guards both fields, so the saves of this process take names one at a time. Copies in other
    // processes are met by the rename's refusal to replace a file.
    std::mutex mutex;
    // The second the counters belong to; a new stamp clears them.
    std::string stamp;
    std::map<std::filesystem::path, int> next;  // folder / nameRest
};

// The stamp of the present second, which a new set's name begins with.
std::string trialSetStampNow() {
    // Goes through trialSetNow, so a clock set by setTrialSetClock decides the stamp.
    const DateTime moment = DateTime::fromTimeT(trialSetNow());
    return DateAsYearMonthDayTimeLT(moment, moment, true);
}

// The first name of the stamp's second that no file holds: the name the set
// is saved as unless another copy takes it first, and the one a failed save names.
std::filesystem::path trialSetFirstFreeName(const std::filesystem::path& folder, const std::string& nameRest,
                                            const std::string& stamp) {
    // Tries (1), (2) and so on up to kTrialSetNameTries; past that, it returns the last name tried
    // even if that name exists. Another copy may still take the name before the rename, which
    // trialSetPublishUnderFreeStamp handles.
    int number = 1;
    while (number < kTrialSetNameTries && FileExistsLF(folder / trialSetStampedName(stamp, number, nameRest)))
        ++number;
    return folder / trialSetStampedName(stamp, number, nameRest);
}

// Moves the finished file from its hidden staging name to the first free name
// of the stamp's second, never over an existing file.
std::filesystem::path trialSetPublishUnderFreeStamp(const std::filesystem::path& folder,
                                                    const std::string& nameRest, const std::string& stamp,
                                                    const std::filesystem::path& staged) {
    // One set of counters serves every save of this process and stays locked for the whole
    // publish, renames included.
    static TrialSetNameCounters counters;
    const std::lock_guard lock(counters.mutex);
    // A new second begins every name at 1 again, because the stamp inside the names has changed.
    if (counters.stamp != stamp) {
        counters.stamp = stamp;
        counters.next.clear();
    }
    // A new entry starts at 0, which the next line turns into 1. After "S run" and "S (2) run",
    // next is 3; deleting "S (2) run" sends it back to 1.
    int& next = counters.next[folder / nameRest];
    // A folder emptied meanwhile offers its first name again.
    if (next <= 1 || !FileExistsLF(folder / trialSetStampedName(stamp, next - 1, nameRest))) next = 1;
    for (int tries = 0; tries < kTrialSetNameTries; ++tries) {
        const std::filesystem::path target = folder / trialSetStampedName(stamp, next++, nameRest);
        try {
            // The rename is refused when the target exists, so a name taken by another copy after
            // the check is never overwritten. Other failures leave through the rethrow.
            renameWithoutReplacing(staged, target);
            return target;
        } catch (const RaisedError& error) {
            if (error.number() != 58) throw;  // another copy took the name a moment ago
        }
    }
    // Reached only after kTrialSetNameTries refused names. The saver's handler then removes the
    // staged file.
    raiseError(800, "Every name for the trial set '" + nameRest + "' in this second is taken.", "113");
}

void requireTrialSetName(const std::string& nameRest) {
    if (!isSafePathComponent(nameRest)) {
        raiseError(800, "The trial set name '" + nameRest + "' cannot be used as a file name.", "113");
    }
}

void requireTrialSetFolder(const std::filesystem::path& folder) {
    if (folder.empty() || !isUnderDataRoot(folder)) {
        raiseError(800, "The folder '" + folder.string() + "' is not inside the QUOVIX folder.", "113");
    }
    // Made here, so that a disk that refuses the folder is said once, by the save, in the system's words.
    makeFolders(folder);
}

// --- reading trial sets

// What a file gives, kept apart until the whole file has been read. A trial
// begins at its Trial line; its objects and their properties follow a Step
// line of that trial.
struct TrialSetReading {
    // Starts as a copy of the caller's names. Lines for numbers past the end of its lists extend
    // them.
    TrialSetNames names;
    // Offsets into the trial value array, each with its value. applyTrialSet writes them there
    // only once the whole file is accepted, so a refused file changes nothing.
    std::vector<std::pair<std::size_t, double>> values;
    // Stays empty until a colour line is read. trialSetRequireWholeSet refuses the file if either
    // colour stays empty.
    std::optional<std::int32_t> background;
    std::optional<std::int32_t> foreground;
    // The object that the next property lines belong to. It is 0 after each Trial and Step line
    // until an object line comes.
    std::int32_t object = 0;
    // The numbers of the latest Trial and Step lines; at the end they become the caller's trials
    // and steps.
    std::int32_t trial = 0;
    std::int32_t step = 0;
    // The trial announced last, so a trial with several Step lines is announced and counted only
    // once.
    std::int32_t announced = 0;
    // How many trials were announced; this count is added to the caller's trial counter.
    std::int32_t trialsBegun = 0;
    std::size_t trialLine = 0;  // the line of the trial being read, 0 before the first
    // Whether the current trial has had a Step line. An object line needs one, and so does the
    // previous trial when the next Trial line or the end of the file comes.
    bool trialHasStep = false;
    // Told the kind and number of every line, and the line count at the end.
    TrialSetLayout layout;
};

[[noreturn]] void trialSetRefuse(const std::string& reason) {
    // Thrown with the reason alone. trialSetRefusalReason then falls back to the line being read
    // when the fault gives no line.
    throw TrialSetContentFault(reason);
}

// The refusal's words: "Line 12 of the trial set file: " and the reason, or
// the reason alone for the file as a whole.
std::string trialSetRefusalReason(const TrialSetContentFault& fault, std::size_t lineBeingRead) {
    if (fault.line() == std::size_t{0}) return fault.what();
    return "Line " + std::to_string(fault.line().value_or(lineBeingRead)) +
           " of the trial set file: " + fault.what();
}

std::int32_t trialSetWholeNumberOrRefuse(std::string_view text, std::string_view what) {
    const std::optional<std::int32_t> number = fhrWholeNumber(text);
    // A Trial line ending in "0x7" gives the Trial Number "0x7". from_chars stops after the "0",
    // so the text is refused.
    if (!number)
        trialSetRefuse("the " + std::string(what) + " " + trialSetQuoted(text) + " is not a whole number.");
    return *number;
}

std::string cleanedTrialSetLine(std::string_view raw) {
    std::string line;
    line.reserve(raw.size());
    for (const char c : raw) {
        // Drops every TAB, CR and LF anywhere in the line, not only at its ends, then trims
        // blanks. The CR of a CRLF ending goes this way, because lines are split at LF.
        if (c != '\t' && c != '\r' && c != '\n') line += c;
    }
    return trimSpaces(line);
}

// Keeps the identifier and name of an object or property numbered past the end of its lists.
void trialSetExtendNamedLists(std::vector<std::string>& ids, std::vector<std::string>& names,
                              std::int32_t number, const std::string& id, const std::string& name) {
    const auto index = static_cast<std::size_t>(number);
    // Acts only on numbers beyond the names list. The file's first line for such a number sets its
    // identifier and name; later lines, and numbers already in the caller's lists, change nothing.
    // With 3 names, property 5 resizes names to 6 and ids to at least 6, leaving entries 3 and 4
    // empty.
    if (index < names.size()) return;
    ids.resize(std::max(ids.size(), index + 1));
    names.resize(index + 1);
    ids[index] = id;
    names[index] = name;
}

void trialSetReadPropertyLine(const std::string& line, std::size_t lineNumber, TrialSetReading& reading) {
    // reading.object is reset by every Trial and Step line, so a property needs an object line in
    // the same step.
    if (reading.object == 0) {
        trialSetRefuse("the property line " + trialSetQuoted(line) + " comes before the line of its object.");
    }
    // TypeOfLineReadPFHR sends only lines of exactly three fields here, so fields[0] to fields[2]
    // exist.
    const std::vector<std::string> fields = fhrSplitAtCommas(line);
    const std::string numberText = trimSpaces(fhrMid(line, 1, 2));
    const std::int32_t property = trialSetWholeNumberOrRefuse(numberText, "Property Number");
    if (property < 1 || property > engine::PROPERTIES_MAX) {
        trialSetRefuse("the Property Number " + numberText + " is NOT valid; properties are numbered 1 to " +
                       std::to_string(engine::PROPERTIES_MAX) + ".");
    }
    // The name runs from character 3 of the first field up to its comma, trimmed.
    const std::string name = trimSpaces(fhrMid(fields[0], 3));
    const std::string id = trimSpaces(fields[1]);
    if (!fhrIsPropertyIdentifier(id))
        trialSetRefuse("the Property ID " + trialSetQuoted(id) + " is NOT valid.");
    const std::optional<double> value = numericTextValue(fields[2]);
    if (!value) trialSetRefuse("the value " + trialSetQuoted(trimSpaces(fields[2])) + " is not a number.");
    reading.layout.propertyLine(lineNumber, property, line);

    trialSetExtendNamedLists(reading.names.strPropertyIDs, reading.names.strPropertyNames, property, id,
                             name);
    // Trials above TRIALS_MAX are read and checked in full, but their values are dropped. Object,
    // property and step are already within range.
    if (reading.trial <= engine::TRIALS_MAX) {
        reading.values.emplace_back(
            TrialValueArray::offset({reading.object, property, reading.trial, reading.step}), *value);
    }
}

void trialSetReadObjectLine(const std::string& line, std::size_t lineNumber, TrialSetReading& reading) {
    // Every Trial line resets trialHasStep, so an object line needs a Step line in its own trial.
    if (!reading.trialHasStep) {
        trialSetRefuse("the object line " + trialSetQuoted(line) +
                       " comes before the Step line of its trial.");
    }
    // Only two-field lines with a blank at character 3 come here, so fields[1] exists.
    const std::vector<std::string> fields = fhrSplitAtCommas(line);
    const std::string numberText = trimSpaces(fhrMid(line, 1, 2));
    const std::int32_t object = trialSetWholeNumberOrRefuse(numberText, "Object Number");
    if (object < 1 || object > engine::OBJECTS_MAX) {
        trialSetRefuse("the Object Number " + numberText + " is NOT valid; objects are numbered 1 to " +
                       std::to_string(engine::OBJECTS_MAX) + ".");
    }
    // The name starts at character 4, after "NN ". "03 Ball, ID" gives number 3 and the name
    // "Ball".
    const std::string name = trimSpaces(fhrMid(fields[0], 4));
    const std::string id = trimSpaces(fields[1]);
    if (!fhrIsObjectIdentifier(id)) trialSetRefuse("the Object ID " + trialSetQuoted(id) + " is NOT valid.");
    reading.layout.objectLine(lineNumber, object);
    trialSetExtendNamedLists(reading.names.strObjectIDs, reading.names.strObjectNames, object, id, name);
    // The property lines that follow in this step belong to this object.
    reading.object = object;
}

// Refused at the trial's own line.
[[noreturn]] void trialSetRefuseTrialWithoutStep(const TrialSetReading& reading) {
    throw TrialSetContentFault("Trial " + fhrDigitsFilled(reading.trial, 3) + " has no Step line.",
                               reading.trialLine);
}

void trialSetReadTrialLine(const std::string& line, std::size_t lineNumber, TrialSetReading& reading) {
    // The number is the last three characters, so "Trial 007" gives 7. Only the lower bound is
    // checked here; the values of trials past TRIALS_MAX are dropped by the property lines.
    const std::string numberText = fhrRight(line, 3);
    const std::int32_t trial = trialSetWholeNumberOrRefuse(numberText, "Trial Number");
    if (trial < 1)
        trialSetRefuse("the Trial Number " + numberText + " is NOT valid; trials are numbered from 1.");
    // The previous trial must have had a step. This is checked after the new number is read, so a
    // bad number is refused first, and this fault points at the previous Trial line.
    if (reading.trialLine != 0 && !reading.trialHasStep) trialSetRefuseTrialWithoutStep(reading);
    reading.layout.trialLine(lineNumber, trial);
    reading.trial = trial;
    reading.trialLine = lineNumber;
    reading.trialHasStep = false;
    // A new trial needs its own Step and object lines before any property line.
    reading.object = 0;
}

void trialSetReadStepLine(const std::string& line, std::size_t lineNumber, TrialSetReading& reading,
                          const TrialAnnouncement& announce) {
    if (reading.trialLine == 0) trialSetRefuse("a Step line comes before the first Trial line.");
    const std::string numberText = fhrRight(line, 3);
    const std::int32_t step = trialSetWholeNumberOrRefuse(numberText, "Step Number");
    if (step < 1 || step > engine::STEPS_MAX) {
        trialSetRefuse("the Step Number " + numberText + " is NOT valid; steps are numbered 1 to " +
                       std::to_string(engine::STEPS_MAX) + ".");
    }
    reading.layout.stepLine(lineNumber, step);
    reading.step = step;
    reading.trialHasStep = true;
    reading.object = 0;
    // A trial is announced at its first Step line unless it is the trial announced last, so Steps
    // 1 to 5 of trial 3 announce it once. Announcements happen while reading, before the file is
    // accepted or refused.
    if (reading.trial == reading.announced) return;
    reading.announced = reading.trial;
    ++reading.trialsBegun;
    if (announce) announce(reading.trial);
}

// "Background Colour, 16777215".
std::int32_t trialSetColourFrom(const std::string& line) {
    const std::vector<std::string> fields = fhrSplitAtCommas(line);
    // A colour line needs two fields. Three fields would have made it a property line, and a bare
    // "Background Colour" has only one.
    if (fields.size() < 2) trialSetRefuse("the colour line " + trialSetQuoted(line) + " gives no colour.");
    return trialSetWholeNumberOrRefuse(trimSpaces(fields[1]), "colour");
}

void readTrialSetLine(const std::string& line, std::size_t lineNumber, TrialSetReading& reading,
                      const TrialAnnouncement& announce) {
    // The codes are those of TypeOfLineReadPFHR; 3 (blank) and 4 (dashes) fall to default.
    // trialSetRefuse never returns, so case 0 does not run into case 1.
    switch (TypeOfLineReadPFHR(line)) {
        case 0:
            trialSetRefuse("the line " + trialSetQuoted(line) + " is not a line a trial set holds.");
        case 1:
            trialSetReadPropertyLine(line, lineNumber, reading);
            break;
        case 2:
            trialSetReadObjectLine(line, lineNumber, reading);
            break;
        case 5:
            trialSetReadTrialLine(line, lineNumber, reading);
            break;
        case 6:
            trialSetReadStepLine(line, lineNumber, reading, announce);
            break;
        case 7:  // the Method carries nothing to keep
            reading.layout.methodLine(lineNumber);
            break;
        case 8:
            reading.background = trialSetColourFrom(line);
            reading.layout.otherLine(lineNumber, false);
            break;
        case 9:
            reading.foreground = trialSetColourFrom(line);
            reading.layout.otherLine(lineNumber, false);
            break;
        default:  // blank and separator lines
            reading.layout.otherLine(lineNumber, line.empty());
            break;
    }
}

// At the end of the file: at least one trial, and a step in the last, laid out
// as the writer lays them out, and both colours, which the display would
// otherwise take from whatever it showed before.
void trialSetRequireWholeSet(TrialSetReading& reading, std::size_t lines) {
    if (reading.trialLine == 0) throw TrialSetContentFault("The trial set file holds no trial.", 0);
    if (!reading.trialHasStep) trialSetRefuseTrialWithoutStep(reading);
    reading.layout.end(lines);
    if (!reading.background)
        throw TrialSetContentFault("The trial set file holds no Background Colour line.", 0);
    if (!reading.foreground)
        throw TrialSetContentFault("The trial set file holds no Foreground Colour line.", 0);
}

void applyTrialSet(TrialSetReading& reading, std::int32_t& trials, std::int32_t& steps,
                   std::int32_t& trialCounter, TrialSetNames& names, TrialSetHeader& header) {
    double* values = dblTrialValuesGP.data();
    // Only now, with the file accepted, are the collected values written into the global array,
    // each at the offset worked out while reading.
    for (const auto& [offset, value] : reading.values) values[offset] = value;
    names = std::move(reading.names);
    if (reading.background) header.lngBackgroundColour = *reading.background;
    if (reading.foreground) header.lngForegroundColour = *reading.foreground;
    // These are the numbers of the last Trial and Step lines, not counts. A file ending in Trial
    // 004, Step 010 gives 4 and 10.
    trials = reading.trial;
    steps = reading.step;
    // Added to the caller's counter, not replacing it.
    trialCounter += reading.trialsBegun;
}

// --- file names

std::string trialSetNameBeforeExtension(const std::string& fileName) {
    // Cuts at the first ".qpkt" anywhere, so "a.qpkt.bak" gives "a". A name without it is returned
    // whole.
    const std::size_t extension = fileName.find(kTrialSetExtension);
    return extension == std::string::npos ? fileName : fileName.substr(0, extension);
}

std::string fhrJoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line breaks go only between lines, none after the last.
        if (i > 0) text += kTrialSetLineBreak;
        text += lines[i];
    }
    return text;
}

void showTrialNameAdvice(const std::string& text, const std::string& reference) {
    // Unlike refuseUserFile, this advice also offers Error Log and uses number 111.
    hooks::advice(AdviceRequest{"Continue", "Error Log", "Print", text, 111, reference, false});
}

std::vector<std::string> trialSetDateStampFaults(const std::string& name) {
    std::vector<std::string> faults;
    const auto separator = [&](std::size_t position, const std::string& expected) {
        const std::string found = fhrMid(name, position, 1);
        if (found != expected) {
            faults.push_back("Character " + std::to_string(position) + " of the date should be '" + expected +
                             "' (not '" + found + "')");
        }
    };
    const auto field = [&](std::size_t start, std::size_t length, int low, int high,
                           const std::string& what) {
        std::string text = fhrMid(name, start, length);
        if (!NumericLimitsVetLUVB(text, low, high)) {
            faults.push_back("The " + what + " must be between " + std::to_string(low) + " and " +
                             std::to_string(high) + " (not '" + text + "')");
        }
    };
    separator(5, "-");
    separator(8, "-");
    separator(11, "@");
    separator(14, ".");
    separator(17, ".");
    field(1, 4, 0, 9999, "YEAR");
    field(6, 2, 1, 12, "MONTH");
    field(9, 2, 1, 31, "DAY");
    field(12, 2, 0, 23, "HOUR");
    field(15, 2, 0, 59, "MINUTE");
    field(18, 2, 0, 59, "SECOND");
    return faults;
}

}  // namespace

// --- the folder tree

std::vector<std::filesystem::path> dataFolderTree() {
    std::vector<std::filesystem::path> folders;
    // Each part list becomes a full path through dataPath, in the order of folderTreeFixedParts.
    for (const std::vector<std::string>& parts : folderTreeFixedParts()) folders.push_back(dataPath(parts));
    return folders;
}

namespace {

// Makes each folder that is missing. The first that cannot be made (a full or read-only disk) is said once,
// as a save the disk refused is, a serious problem in the system's words and never a fatal one; the others
// are still tried. False then.
bool foldersMade(const std::vector<std::filesystem::path>& folders, std::string_view procedure) {
    // Keeps only the first failure. The loop goes on, so every folder that can be made is made.
    std::exception_ptr firstFailure;
    for (const std::filesystem::path& folder : folders) {
        try {
            makeFolders(folder);
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (!firstFailure) return true;
    try {
        // Rethrown and caught so that reportFailedSave runs while that failure is the exception
        // being handled. It is reported once, however many folders failed.
        std::rethrow_exception(firstFailure);
    } catch (...) {
        reportFailedSave(procedure, kFileHandlingModule);
    }
    return false;
}

// The nine trial folders of the Environment; a short name that cannot name a folder is raised (112).
std::vector<std::filesystem::path> trialFoldersOrRaise(std::string_view shortName) {
    // Unlike environmentTrialFolders, which returns an empty list for such a name, this raises so
    // the caller reports the name.
    if (!isSafePathComponent(shortName)) {
        raiseError(800,
                   "The Environment short name '" + std::string(shortName) +
                       "' cannot name a folder, so its trial folders have not been made.",
                   "112");
    }
    return environmentTrialFolders(shortName);
}

}  // namespace

void FolderCheckerPFHR() {
    try {
        // The result is not needed, because foldersMade has already reported any failure.
        foldersMade(dataFolderTree(), "FolderCheckerPFHR");
    } catch (...) {
        reportCurrentException("FolderCheckerPFHR", kFileHandlingModule);
    }
}

std::vector<std::filesystem::path> environmentTrialFolders(std::string_view shortName) {
    std::vector<std::filesystem::path> folders;
    // A name that isSafePathComponent rejects gives an empty list.
    if (!isSafePathComponent(shortName)) return folders;
    // Three kinds, each with Interesting and History below it: nine folders, each kind folder
    // listed before its children.
    for (const char* kind : {"Static", "Dynamic", "Simulation"}) {
        folders.push_back(dataPath({"Factory", "Trials", shortName, kind}));
        folders.push_back(dataPath({"Factory", "Trials", shortName, kind, "Interesting"}));
        folders.push_back(dataPath({"Factory", "Trials", shortName, kind, "History"}));
    }
    return folders;
}

bool makeEnvironmentTrialFolders(std::string_view shortName) {
    try {
        // False when the short name is refused (reported here) or when a folder could not be made
        // (reported by foldersMade).
        return foldersMade(trialFoldersOrRaise(shortName), "makeEnvironmentTrialFolders");
    } catch (...) {
        reportCurrentException("makeEnvironmentTrialFolders", kFileHandlingModule);
        return false;
    }
}

void CheckEnvironmentFoldersPL() {
    try {
        const LibraryKindInfo& environments = *libraryKind("ENVIRONMENTS");
        std::vector<std::string> files;
        FilesInFolderLF(libraryRecordFolder("Library", environments), files);
        // Every Environment's folders in one go, so that a disk that refuses them is said once.
        std::vector<std::filesystem::path> folders;
        // Index 0 of the file list is skipped. Each other file name gives an identifier, and its
        // short name supplies the folders.
        for (std::size_t i = 1; i < files.size(); ++i) {
            const std::string id = identifierFromFileName(files[i]);
            try {
                for (std::filesystem::path& folder :
                     trialFoldersOrRaise(FileShortNameFromID_PL("Library", environments.kindWord, id)))
                    folders.push_back(std::move(folder));
            } catch (...) {
                // A bad short name is reported and skipped; the other Environments still get their
                // folders.
                reportCurrentException("makeEnvironmentTrialFolders", kFileHandlingModule);
            }
        }
        foldersMade(folders, "CheckEnvironmentFoldersPL");
    } catch (...) {
        reportCurrentException("CheckEnvironmentFoldersPL", kFileHandlingModule);
    }
}

// --- trial-set files

std::string ProcessTrialSetSaverPFHR(const std::filesystem::path& folder, const std::string& nameRest,
                                     std::int32_t firstTrial, std::int32_t lastTrial,
                                     std::int32_t lastKeptStep, std::int32_t steps,
                                     const TrialSetNames& names, const TrialSetHeader& header) {
    std::filesystem::path staged;
    try {
        // The name and content are checked and the text built before the folder is made, so a
        // refused set creates nothing.
        requireTrialSetName(nameRest);
        trialSetRequireWritableContent(firstTrial, lastTrial, lastKeptStep, steps, names, header);
        const std::string text = trialSetText(firstTrial, lastTrial, lastKeptStep, steps, names, header);
        requireTrialSetFolder(folder);
        // Staged under a hidden name of the atomic saves' naming, which the sweep below takes from a copy
        // killed before it published its set; a failure names the file the set is saved as (its stamp
        // taken now), not the hidden file.
        const std::string stamp = trialSetStampNow();
        staged =
            writeTemporaryBeside(trialSetFirstFreeName(folder, nameRest, stamp), fileBytesFromUtf8(text));
        const std::filesystem::path saved = trialSetPublishUnderFreeStamp(folder, nameRest, stamp, staged);
        // Once the set is published, leftover hidden files in the folder go through
        // removeStaleTemporaries.
        removeStaleTemporaries(folder);
        return "Successfully Saved Complete Trial Set in " + saved.string();
    } catch (...) {
        // reportFailedSave tells whether the disk refused the save. That case returns
        // kTrialSetRefusedByDiskAnswer; every other failure returns the fixed failure text.
        const bool refusedByDisk = reportFailedSave("ProcessTrialSetSaverPFHR", kFileHandlingModule);
        // `staged` is set only when writeTemporaryBeside succeeded. A remove that takes an
        // error_code does not throw, so a staged file that was already renamed only sets the
        // ignored error.
        if (!staged.empty()) {
            std::error_code ignored;
            std::filesystem::remove(staged, ignored);
        }
        return refusedByDisk ? std::string(kTrialSetRefusedByDiskAnswer) : "ProcessTrialSetSaverPFHR failed";
    }
}

bool ProcessTrialSetReaderPFHR(const TrialAnnouncement& announce, const std::filesystem::path& path,
                               std::int32_t& trials, std::int32_t& steps, std::int32_t& trialCounter,
                               TrialSetNames& names, TrialSetHeader& header) {
    try {
        // A missing file is neither refused nor reported; the function just returns false.
        if (!FileExistsLF(path)) return false;
        const std::string text = readTextFile(path);
        TrialSetReading reading;
        // Starts from the caller's names, so numbers already named keep their entries.
        reading.names = names;
        std::size_t start = 0;
        std::size_t lineNumber = 0;
        try {
            while (start < text.size()) {
                // Each line ends at an LF. A last line without one runs to the end of the text,
                // and a final LF starts no empty line.
                const std::size_t end = std::min(text.find('\n', start), text.size());
                const std::string line =
                    cleanedTrialSetLine(std::string_view(text).substr(start, end - start));
                start = end + 1;
                // Every 500th line lets window events run before that line is read.
                if (++lineNumber % kTrialSetLinesPerPump == 0) hooks::pumpEvents();
                readTrialSetLine(line, lineNumber, reading, announce);
            }
            trialSetRequireWholeSet(reading, lineNumber);
        } catch (const TrialSetContentFault& fault) {
            // Content faults become an advice that names the file and the line. Nothing has been
            // applied yet, so the caller's values, names and header stay as they were. The line
            // number was counted before the line was read, so it is the faulty line's.
            refuseUserFile("trial set", path.filename().string(), trialSetRefusalReason(fault, lineNumber),
                           kTrialSetRefusalReference);
            return false;
        }
        applyTrialSet(reading, trials, steps, trialCounter, names, header);
        return true;
    } catch (...) {
        // Any other failure is reported as an error of the program, and nothing is applied.
        reportCurrentException("ProcessTrialSetReaderPFHR", kFileHandlingModule);
        return false;
    }
}

int TypeOfLineReadPFHR(std::string_view line) {
    try {
        // The field count is checked first, so it wins. Three fields make a property line, and two
        // fields with a blank at character 3 make an object line ("03 Ball, ID"). "Background
        // Colour, 16777215" has 'c' there, so it reaches its own check.
        const std::size_t fields = fhrSplitAtCommas(line).size();
        if (fields == 3) return 1;
        if (fields == 2 && fhrMid(line, 3, 1) == " ") return 2;
        if (line.empty()) return 3;
        if (std::count(line.begin(), line.end(), '-') > 10) return 4;
        // Trial and Step lines must be exactly 9 characters, as "Trial 007" and "Step  007" are.
        const bool nineLong = characterCount(line) == 9;
        if (nineLong && line.starts_with("Trial")) return 5;
        if (nineLong && line.starts_with("Step")) return 6;
        if (line.starts_with("From Method ID")) return 7;
        if (line.starts_with("Background Colour")) return 8;
        if (line.starts_with("Foreground Colour")) return 9;
        return 0;  // the reader refuses the file, naming the line
    } catch (...) {
        reportCurrentException("TypeOfLineReadPFHR", kFileHandlingModule);
        return 0;
    }
}

bool FileNameStartsCorrectlyPFHR(const std::string& folder, const std::string& fileName) {
    try {
        const std::string name = trialSetNameBeforeExtension(fileName);
        // The first 19 characters of the name before its extension must form the stamp. Every
        // fault found goes into one advice.
        const std::vector<std::string> faults = trialSetDateStampFaults(name);
        if (faults.empty()) return true;
        const std::vector<std::string> lines = {
            "The file you have read has an incorrect Date Prefix as follows:",
            "",
            "File Path     :  " + folder,
            "File Name     :  " + fileName,
            "Date Prefix   :  " + fhrMid(name, 1, 19),
            "Typical Prefix:  " + std::string(kTrialSetTypicalPrefix),
            "",
            fhrJoinedLines(faults)};
        showTrialNameAdvice(fhrJoinedLines(lines), "WKUVWBUC");
        return false;
    } catch (...) {
        reportCurrentException("FileNameStartsCorrectlyPFHR", kFileHandlingModule);
        return false;
    }
}

bool FileNameEndsCorrectlyPFHR(const std::string& folder, const std::string& fileName) {
    try {
        // The rest of the name starts at character 21, after the 19-character stamp and its blank;
        // its last 5 characters must be " V" and three digits. "<stamp> run V017.qpkt" gives "
        // V017" and the version "017".
        const std::string ending = fhrRight(fhrMid(trialSetNameBeforeExtension(fileName), 21), 5);
        // A shorter ending leaves the version empty, which fails the length check.
        const std::string version = ending.size() == 5 ? ending.substr(2) : std::string();
        if (!ending.starts_with(" V") || !StringContainsOnlyLSH(version, "0123456789") ||
            version.size() != 3) {
            showTrialNameAdvice(
                fhrJoinedLines({"The file you have read SHOULD have an ending of the kind ' V017.qpkt'. "
                                "The details are as follows:",
                                "", "File Path:  " + folder, "File Name:  " + fileName}),
                "AEENLNVAWE");
            return false;
        }
        // V999 passes the pattern but is refused on its own; V000 is accepted.
        if (version == "999") {
            showTrialNameAdvice(
                fhrJoinedLines({"Have you REALLY saved 999 versions of this file as indicated by the "
                                "suffix ' V999.qpkt'?",
                                "", "Please change the version number of this file to less than 999"}),
                "AEVNUWLU");
            return false;
        }
        return true;
    } catch (...) {
        reportCurrentException("FileNameEndsCorrectlyPFHR", kFileHandlingModule);
        return false;
    }
}

std::string trialReadingCaption(std::int32_t trial) {
    return trialReadingTask(trial) + " being read from disk . . . . . . ";
}

std::string trialReadingTask(std::int32_t trial) {
    const std::string digits = std::to_string(trial);
    // At least two digits: 7 gives "Trial 07" and 123 gives "Trial 123".
    return "Trial " + (digits.size() < 2 ? "0" + digits : digits);
}

std::string trialValueText(double value) {
    // Non-finite values fall back to std::to_string, giving text such as "inf" or "nan". The saver
    // refuses them before this point.
    if (!std::isfinite(value)) return std::to_string(value);
    // Zero is handled apart, since its scientific form has no leading digit to place; -0 keeps its
    // sign.
    if (value == 0.0) return std::signbit(value) ? "-0" : "0";

    std::array<char, 64> buffer{};
    // The shortest scientific form that reads back to the same double gives the digits and the
    // exponent. 1234.5 is "1.2345e+03": digits "12345", exponent 3.
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    std::string text;
    if (scientific.front() == '-') {
        text = "-";
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

    // Exponents of 15 and above, or below -4, stay scientific, with an uppercase E and at least
    // two exponent digits. 1e20 gives "1E+20" and 1.5e-5 gives "1.5E-05".
    if (exponent >= 15 || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const std::string power = std::to_string(std::abs(exponent));
        text += std::string(exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
    } else if (exponent >= 0) {
        // The first exponent + 1 digits form the whole part, so 1234.5 gives "1234.5". 100
        // ("1e+02") has one digit for three places and is filled to "100".
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    } else {
        // Exponents -1 to -4 put -exponent - 1 zeros after the point. 0.00012 ("1.2e-04") gives
        // "0." + "000" + "12".
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return text;
}

std::string trialSetTitleCleaned(std::string_view title) {
    std::string cleaned;
    cleaned.reserve(title.size());
    for (const char c : title) {
        const auto byte = static_cast<unsigned char>(c);
        // Reserved file-name characters, control bytes below 0x20 and DEL become '_', so "a/b?c"
        // gives "a_b_c". Bytes from 0x80 up pass through, keeping UTF-8 text whole.
        const bool reserved = std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        cleaned += (reserved || byte < 0x20 || byte == 0x7F) ? '_' : c;
    }
    return cleaned;
}

void setTrialSetClock(std::function<std::time_t()> clock) {
    // An empty function brings back std::time, because trialSetNow checks whether one is set.
    trialSetClock() = std::move(clock);
}

}  // namespace quovix
