#pragma once
// Key-stroke scripts without windows: the records, the in-memory script, the
// script file (writer, renamer, reader and the check of a line's fields) and
// the rules the player applies to what it reads from a script.
//
// The script mode lngScriptModeGP is start-up state (services/prjMainState.h);
// it is included here because every user of scripts reads it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/prjMainState.h"

namespace quovix {

// One recorded user action.
struct ScriptRecord {
    std::string strFormName;     // the window's Name, e.g. "frmFactory"
    std::int32_t lngIndex = 0;   // index within the control array; 0 for a single control
    std::string strControlName;  // e.g. "cmdContinue"
    std::string strValue;        // the control's state after the action, as text
    std::string strText;         // a chosen combo row's entry text; empty otherwise

    bool operator==(const ScriptRecord&) const = default;
};

// The script in memory. Element 0 is never played.
extern std::vector<ScriptRecord> ScriptRecordsGP;
// The title in the script file's name; empty until the Factory's Continue.
extern std::string strScriptTitleGP;
// The file name of the script being played (quoted in the reader's advice).
extern std::string strScriptNameGP;

// Empties the script, the titles and the recorder's count (tests; a fresh start).
void resetScriptState();

// --- recording and the script file

// Records one user action while a new script is recorded (lngScriptModeGP 1):
// appends it to ScriptRecordsGP and to the script file. The window layer's
// overload (ScriptPlayer.h) also stays silent while the user walks back.
void ScriptRecorderPQC(const std::string& formName, const std::string& controlName, std::int32_t index,
                       const std::string& value, const std::string& text);

// Appends the last element of ScriptRecordsGP to the current script file. A
// file the disk refuses (full, read-only) is said once, as a serious problem;
// what this recording wrote goes, and the recording writes nothing more (its
// records stay in memory) until scriptRecordingStarts.
void ScriptSaveToDiskPQC();

// A new script is recorded from now on (the Factory's tick): its file is
// written again after a refusal of the last one.
void scriptRecordingStarts();

// The name of the script file this copy records to, as last written or
// renamed; empty before the first record.
std::string scriptFileBeingRecorded();

// Renames the script file this copy is writing: mode 0 puts the current title
// behind the stamp; modes 1 to 5 insert a marker after the class number and
// update strScriptTitleGP. Nothing happens when that file does not exist. A
// new name taken by a script of the same title recorded earlier in this run
// of the program: the records go on behind that script's. A disk that
// refuses the move stops the recording's writing as the writer's refusal does.
void ScriptChangeFileNamePQC(std::int32_t mode);

// True when a whole play, which starts on the Factory, would replay anything:
// the script holds a Factory record other than its script tick (a play never
// replays the tick, and every later window is reached through the Factory).
bool scriptReplayable(const std::vector<ScriptRecord>& records);

// Removes the file this copy's recording wrote, and forgets it. A disk that
// refuses is said once, as a serious problem.
void ScriptDeleteWrittenFilePQC();

// Reads the named file of the script folder into ScriptRecordsGP. True when
// the whole file was read; false when it is missing (the script stays as it
// was), when its name is not a bare file name, or when a line was refused
// (the records before it stand). Only a true read should be played.
bool ScriptReadFromDiskPQC(const std::string& fileName);

// The line of its file, as an editor numbers them (blank lines too), that
// each element of ScriptRecordsGP was read from; 0 for element 0 and for a
// record the recorder made.
std::vector<std::int32_t> scriptRecordFileLines();
// The line an advice names for an element of a script with those file lines:
// the line a user finds in an editor, or the element's own number for a
// record not read from a file.
std::int32_t scriptRecordLineShown(const std::vector<std::int32_t>& fileLines, std::int32_t element);

// Checks the fields of one line (trimming it, and completing a four-field
// line with " ,"). Shows the "CRSPRAK" advice, naming the line by
// lineNumber, and answers false for a line that is not acceptable.
bool CommaCorrecter(std::string& line, std::int32_t lineNumber);

// The folder of the script files (<root>/Factory/Scripts).
std::filesystem::path scriptFolderPath();
// The name of the file this copy records to: "Script ", the start stamp, a
// blank, the title and ".qsct", the title cut (between characters) where the
// name would pass the 255 bytes a file system takes in a name. The renamer's
// names are cut alike.
std::string scriptFileName();
// True for a name that opens as the writer's names do, with 27 characters
// of ASCII ("Script ", the stamp and a blank), and is long enough to carry a
// title behind them and ".qsct"; any other name is its own title.
bool scriptFileNameHasStamp(std::string_view name);
// A record as one line of a script file, without its line end.
std::string scriptRecordLine(const ScriptRecord& record);
// Where a record of a script file ends (the entry test of its locked appends):
// after its line, which is never empty; the empty line that may stand before
// a record is no record's end.
bool scriptRecordEnds(std::string_view textUpToLineEnd);
// The entry text of a combo row's shown text: the part after its first blank,
// blanks around it removed; empty when the text holds no blank.
std::string comboEntryText(std::string_view shownText);
// A title as it may stand in a file name: runs of blanks reduced to one, and
// path separators, control characters (C0, DEL, C1, the line and paragraph
// separators) and malformed bytes replaced by "-"; every other character of
// any alphabet stays.
std::string scriptTitleForFileName(std::string_view title);
// The file name a rename gives to oldName (modes 0 to 5).
std::string renamedScriptFileName(const std::string& oldName, std::int32_t mode, const std::string& title);

// --- what the player applies

// The windows a script may drive.
bool isScriptWindowAllowed(std::string_view formName);
// The window operation a recorded button press calls ("cmdContinue_Click",
// "cmd1_Click" ...); empty for a button the player never presses.
std::string scriptButtonOperation(std::string_view controlName);

// A check-box value read from a script: 0, 1 or 2; anything else raises an error.
int scriptCheckValue(const std::string& value);
// A combo row read from a script: a whole number from 0 to rowCount - 1;
// anything else raises an error.
int scriptComboRow(const std::string& value, int rowCount);

// How a combo record agrees with the list it is played on.
struct ComboConsistency {
    bool consistent = true;       // nothing to compare, or found in the recorded row
    std::optional<int> foundRow;  // the (last) other row holding the entry
};
ComboConsistency comboScriptConsistency(const ScriptRecord& record, const std::vector<std::string>& rows);

// The advice texts; lineNumber is the line the advice names.
std::string scriptLineAdviceText(const std::string& line, std::int32_t lineNumber);
std::string comboMismatchAdviceText(std::int32_t lineNumber, const ScriptRecord& record,
                                    const std::optional<int>& foundRow);
std::string scriptWindowRefusedAdviceText(const std::string& formName);
// "This is the end of the Script ..." shown at an "EnderLUVB" record.
std::string scriptEndMessageText();

// The partial-play window: decides, record by record, whether a record is
// played. A whole play plays everything.
class ScriptPlayWindow {
public:
    ScriptPlayWindow(bool partial, std::string formName, std::string startControl, std::string endControl,
                     std::int32_t startIndex);
    bool plays(const ScriptRecord& record, const std::string& formName, const std::string& controlName);

private:
    bool partial_;
    std::string formName_;
    std::string startControl_;
    std::string endControl_;
    std::int32_t startIndex_;
    bool flag_ = false;
};

}  // namespace quovix
