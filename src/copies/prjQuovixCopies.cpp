/*
 * Writes key-stroke scripts to text files in the Factory's Scripts folder, renames them as the
 * run's mode becomes known, and reads them back for the player. ScriptRecorderPQC adds each user
 * action to ScriptRecordsGP, and ScriptSaveToDiskPQC appends it as a fixed-width line to the file
 * named from the start stamp and strScriptTitleGP. ScriptChangeFileNamePQC later moves that file,
 * and it takes its title back from the new name so that later saves follow it. A failed write sets
 * scriptWritingStopped and removes the partial file; nothing more is written until
 * scriptRecordingStarts. ScriptReadFromDiskPQC fills ScriptRecordsGP after an empty element 0 and
 * keeps the file line of each record for the advice texts. ScriptPlayWindow picks out the part of
 * the records that a partial play should play.
 */
#include "copies/prjQuovixCopies.h"

#include <algorithm>
#include <array>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"

namespace quovix {

// A file that was read puts an empty record at element 0 and the real records from element 1 on,
// and the player starts there.
std::vector<ScriptRecord> ScriptRecordsGP;
std::string strScriptTitleGP;
// The file being played, named in every advice text.
std::string strScriptNameGP;

namespace {

// The module name under which errors are reported.
constexpr const char* kScriptModule = "prjQuovixCopies";
// Line end for both the script files and the advice texts.
constexpr const char* kScriptCrlf = "\r\n";
// "Script ", the 19-character stamp and a blank.
constexpr std::size_t kScriptStampPrefixLength = 27;
// "Class NN" ends here; markers go after it.
constexpr std::size_t kScriptMarkerPosition = 36;
// Five characters long, which the renaming code relies on when it cuts off size()-5.
constexpr std::string_view kScriptExtension = ".qsct";

// Records made since the program started; never returns to 0.
long scriptRecordCount = 0;
// The file this copy last wrote to, so that a rename touches only it.
std::string scriptFileWritten;
// Set once the disk has refused this recording's script: that has been said, and nothing more of the
// recording is written until a new script is started.
bool scriptWritingStopped = false;
// The line of its file that each element of ScriptRecordsGP was read from (0 for none), so that an advice
// names the line an editor shows, blank lines counted.
std::vector<std::int32_t> scriptFileLinesRead;

std::string scriptBlankRunsReduced(std::string text) {
    // Applied to every file name and title built here, so that a name built twice in the same way
    // compares equal.
    return ReplaceMultipleCharactersLSH(text, " ", 1);
}

// A field and its comma, filled with blanks to width; a longer field is
// written whole (the reader splits at commas, so it reads back unchanged).
std::string scriptFieldFilled(const std::string& field, long width) {
    const std::string withComma = field + ",";
    // Width is counted in characters, not bytes. Example: "2" at width 5 becomes "2," and three
    // blanks.
    if (static_cast<long>(characterCount(withComma)) >= width) return withComma;
    return StringPackOnRightLSH(withComma, width, " ");
}

// A name within what a file system takes: a title of many characters beyond ASCII can pass the limit,
// which counts bytes. The cut falls between characters, before the extension.
std::string scriptFileNameFitted(const std::string& name) {
    // Only an over-long name that ends in the extension is cut; any other name comes back
    // unchanged.
    if (name.size() <= kFileNameMostBytes || !name.ends_with(kScriptExtension)) return name;
    const std::size_t stemEnd =
        characterBoundaryAtOrBefore(name, kFileNameMostBytes - kScriptExtension.size());
    return name.substr(0, stemEnd) + std::string(kScriptExtension);
}

std::string scriptMarker(std::int32_t mode) {
    static const std::array<const char*, 6> markers = {
        "", " REVIEW ", " Sequential ", " REVIEW Sequential ", " Simultaneous ", " REVIEW Simultaneous "};
    // Raises 800 for any mode outside 0 to 5; mode 0 has no marker.
    if (mode < 0 || mode > 5) raiseError(800, "Script file name mode out of range", "113");
    return markers[static_cast<std::size_t>(mode)];
}

std::filesystem::path scriptFilePath(const std::string& fileName) {
    // Callers do nothing when this comes back empty.
    return dataPath({"Factory", "Scripts", fileName});
}

std::string scriptFolderShown() {
    return scriptFolderPath().string() + "/";
}

void scriptFolderMake() {
    const std::filesystem::path folder = scriptFolderPath();
    // Only a folder that is missing gets Interesting and History made; an existing folder is left
    // as it is.
    if (folder.empty() || isDirectory(folder)) return;
    makeFolders(folder);
    makeFolders(folder / "Interesting");
    makeFolders(folder / "History");
}

// For the catch block of a write, move or delete of the script file: the failure is said once (a full or
// read-only disk as a serious problem, in the system's words, never a fatal one) and the recording writes
// nothing more, so that the Factory goes on without a script. A script the disk refused part of goes
// whole: replayed, it would walk only part of the road.
void scriptWritingRefused(std::string_view procedure) {
    // Set first: the advice's own buttons are recorded as well.
    scriptWritingStopped = true;
    const bool refusedByDisk = reportFailedSave(procedure, kScriptModule);
    // The partial file is removed only when the disk refused the write and a file was written. The
    // name is cleared first, so nothing later writes to it or renames it.
    if (!refusedByDisk || scriptFileWritten.empty()) return;
    const std::filesystem::path file = scriptFilePath(scriptFileWritten);
    scriptFileWritten.clear();
    std::error_code ignored;
    // A failed remove is ignored, because the failure has already been reported.
    std::filesystem::remove(file, ignored);
}

// The file a rename found taken holds a script of the same title recorded earlier in this run of the
// program: the records go on behind it, as every later record of this recording does, read and written
// as text so that the file keeps reading as one whatever each was written in.
void scriptAppendedBehind(const std::filesystem::path& from, const std::filesystem::path& to) {
    appendTextLocked(to, readTextFile(from), scriptRecordEnds);
    // The source file is removed only after its text has been appended to the target.
    removeFile(from);
}

ScriptRecord scriptRecordFromLine(const std::string& line) {
    // Everything after the fourth comma is the entry text, so entries that hold
    // commas read back as written.
    std::vector<std::string> fields = splitText(line, ",");
    ScriptRecord record;
    // at() throws when there are fewer than four fields; CommaCorrecter has already made sure
    // there are at least five.
    record.strFormName = trimSpaces(fields.at(0));
    record.strControlName = trimSpaces(fields.at(1));
    const std::optional<std::int32_t> index = wholeNumberFromText(fields.at(2));
    // An index that is not a whole number raises 13, which makes the read of the whole file fail.
    if (!index) raiseError(13, "Type mismatch", "114");
    record.lngIndex = *index;
    record.strValue = trimSpaces(fields.at(3));
    std::string text;
    // Example: "frmX, cboY, 0, 2, A, B" yields fields " A" and " B", which are joined to " A, B"
    // and trimmed to "A, B".
    for (std::size_t f = 4; f < fields.size(); ++f) text += (f > 4 ? "," : "") + fields[f];
    record.strText = trimSpaces(text);
    return record;
}

bool scriptLineFieldsAcceptable(std::string& line) {
    const std::vector<std::string> fields = splitText(line, ",");
    // Fewer than three commas is refused. A field counts as empty only when nothing at all stands
    // between its commas.
    if (fields.size() < 4) return false;
    if (fields.size() == 4) {
        if (fields[0].empty() || fields[1].empty() || fields[2].empty()) return false;
        // With exactly four fields the value may be empty. The appended " ," adds an empty text
        // field, so the line parses as five fields.
        line += " ,";
        return true;
    }
    for (std::size_t f = 0; f < 4; ++f)
        if (fields[f].empty()) return false;
    // A trailing comma stands for an empty text, which is allowed.
    if (line.back() == ',') return true;
    const std::size_t fourthComma = [&] {
        std::size_t position = 0;
        // Each find stops at the next comma and +1 steps past it; five or more fields guarantee
        // four commas.
        for (int c = 0; c < 4; ++c) position = line.find(',', position) + 1;
        return position;
    }();
    // When the text has no trailing comma, it must hold more than blanks.
    return !trimSpaces(std::string_view(line).substr(fourthComma)).empty();
}

}  // namespace

void resetScriptState() {
    ScriptRecordsGP.clear();
    strScriptTitleGP.clear();
    strScriptNameGP.clear();
    scriptRecordCount = 0;
    scriptFileWritten.clear();
    scriptWritingStopped = false;
    scriptFileLinesRead.clear();
}

void scriptRecordingStarts() {
    // Lets a new recording write again after the disk refused the previous one.
    scriptWritingStopped = false;
}

std::filesystem::path scriptFolderPath() {
    return dataPath({"Factory", "Scripts"});
}

std::string scriptTitleForFileName(std::string_view title) {
    std::string safe;
    forEachCodePoint(title, [&safe](char32_t codePoint, std::string_view bytes) {
        // Slashes, backslashes, malformed bytes and control characters each become "-". Example:
        // "A/B" becomes "A-B".
        const bool refused = codePoint == '/' || codePoint == '\\' || codePoint == kMalformedCodePoint ||
                             isControlCharacter(codePoint);
        safe += refused ? std::string_view("-") : bytes;
    });
    return scriptBlankRunsReduced(std::move(safe));
}

std::string scriptFileName() {
    // The name is "Script ", the start stamp, a blank, the title and the extension, with blank
    // runs reduced and cut to fit the file system.
    return scriptFileNameFitted(scriptBlankRunsReduced("Script " + strStartStampGP + " " +
                                                       scriptTitleForFileName(strScriptTitleGP) +
                                                       std::string(kScriptExtension)));
}

bool scriptFileNameHasStamp(std::string_view name) {
    // Checks bytes: the first 27 must all be ASCII, so that cutting the name at byte 27 never
    // splits a character, and the name must be long enough for the extension too.
    return name.size() >= kScriptStampPrefixLength + kScriptExtension.size() &&
           std::all_of(name.begin(), name.begin() + kScriptStampPrefixLength,
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string scriptRecordLine(const ScriptRecord& record) {
    // Form and control take 30 characters each, index and value 5 each; the text is not padded and
    // comes last, so any commas inside it read back as written.
    return scriptFieldFilled(record.strFormName, 30) + scriptFieldFilled(record.strControlName, 30) +
           scriptFieldFilled(std::to_string(record.lngIndex), 5) + scriptFieldFilled(record.strValue, 5) +
           record.strText;
}

bool scriptRecordEnds(std::string_view textUpToLineEnd) {
    // Passed to appendTextLocked. It is true when the one last line that lastLines yields from the
    // text holds something.
    const std::vector<std::string_view> lines = lastLines(textUpToLineEnd, 1);
    return lines.size() == 1 && !lines[0].empty();
}

std::string comboEntryText(std::string_view shownText) {
    // Used on both the recorded text and each combo row, so that comboScriptConsistency compares
    // like with like.
    return trimSpaces(SplitRightLSH(shownText, " "));
}

std::string renamedScriptFileName(const std::string& oldName, std::int32_t mode, const std::string& title) {
    const std::string marker = scriptMarker(mode);
    if (mode == 0)
        return scriptFileNameFitted(
            scriptBlankRunsReduced(oldName.substr(0, std::min(oldName.size(), kScriptStampPrefixLength)) +
                                   scriptTitleForFileName(title) + std::string(kScriptExtension)));
    // Never inside the extension, never inside a character.
    const std::size_t end = oldName.size() >= 5 ? oldName.size() - 5 : oldName.size();
    // Example: for the title "Class 12 notes", the cut falls at 36, after "Class 12 ". Inserting "
    // REVIEW " there and reducing the blanks gives "Class 12 REVIEW notes.qsct".
    const std::size_t at = characterBoundaryAtOrBefore(oldName, std::min(kScriptMarkerPosition, end));
    return scriptFileNameFitted(scriptBlankRunsReduced(oldName.substr(0, at) + marker + oldName.substr(at)));
}

void ScriptRecorderPQC(const std::string& formName, const std::string& controlName, std::int32_t index,
                       const std::string& value, const std::string& text) {
    try {
        // Records only while the script mode is 1.
        if (lngScriptModeGP != 1) return;
        ++scriptRecordCount;
        if (scriptRecordCount == 1) {
            // On the first record since start-up, the list is replaced by this one record at
            // element 0, and file lines read earlier are dropped. Later recordings in the same run
            // append to the list.
            ScriptRecordsGP.assign(1, ScriptRecord{});
            scriptFileLinesRead.clear();
        } else {
            ScriptRecordsGP.emplace_back();
        }
        ScriptRecord& record = ScriptRecordsGP.back();
        record.strFormName = formName;
        record.lngIndex = index;
        record.strControlName = controlName;
        record.strValue = value;
        // The text is kept in the same form that comboScriptConsistency compares rows in.
        record.strText = comboEntryText(text);
        // Every record goes to disk at once, so a crash loses at most the current one.
        ScriptSaveToDiskPQC();
    } catch (...) {
        reportCurrentException("ScriptRecorderPQC", kScriptModule);
    }
}

void ScriptSaveToDiskPQC() {
    try {
        if (ScriptRecordsGP.empty() || scriptWritingStopped) return;
        scriptFolderMake();
        // The cleaned title is stored back, so that scriptFileName and later renames work from the
        // same text.
        strScriptTitleGP = scriptTitleForFileName(strScriptTitleGP);
        const std::string name = scriptFileName();
        const std::filesystem::path file = scriptFilePath(name);
        if (file.empty()) return;
        std::string text;
        const std::size_t last = ScriptRecordsGP.size() - 1;
        // A blank line separates records from different windows; the reader skips it, but it is
        // counted in the file's line numbers.
        if (last > 0 && ScriptRecordsGP[last].strFormName != ScriptRecordsGP[last - 1].strFormName)
            text += kScriptCrlf;
        text += scriptRecordLine(ScriptRecordsGP[last]) + kScriptCrlf;
        appendTextLocked(file, text, scriptRecordEnds);
        // Only a successful append records the file name, so a refused first write leaves no name
        // to rename.
        scriptFileWritten = name;
    } catch (...) {
        scriptWritingRefused("ScriptSaveToDiskPQC");
    }
}

std::string scriptFileBeingRecorded() {
    return scriptFileWritten;
}

void ScriptChangeFileNamePQC(std::int32_t mode) {
    try {
        // Only validates the mode. An out-of-range mode raises before any file is touched and ends
        // in scriptWritingRefused.
        scriptMarker(mode);
        if (scriptWritingStopped || !FolderExistsLF(scriptFolderPath()) || scriptFileWritten.empty()) return;
        const std::filesystem::path from = scriptFilePath(scriptFileWritten);
        if (from.empty() || !isRegularFile(from)) return;
        const std::string newName = renamedScriptFileName(scriptFileWritten, mode, strScriptTitleGP);
        // An unchanged name means there is nothing to move.
        if (newName == scriptFileWritten) return;
        const std::filesystem::path to = scriptFilePath(newName);
        if (to.empty()) return;
        try {
            renameWithoutReplacing(from, to);
        } catch (const RaisedError& error) {
            // Error 58 is the case where the target name is taken; the records are then appended
            // behind that file. Any other failure goes on to the outer catch block.
            if (error.number() != 58) throw;
            scriptAppendedBehind(from, to);
        }
        scriptFileWritten = newName;
        // With a marker, the title becomes the part of the new name between the stamp prefix and
        // the extension, marker included, so that scriptFileName keeps giving the renamed file for
        // later records.
        if (mode != 0 && newName.size() >= kScriptStampPrefixLength + 5)
            strScriptTitleGP = scriptBlankRunsReduced(
                newName.substr(kScriptStampPrefixLength, newName.size() - kScriptStampPrefixLength - 5));
    } catch (...) {
        scriptWritingRefused("ScriptChangeFileNamePQC");
    }
}

bool scriptReplayable(const std::vector<ScriptRecord>& records) {
    // Element 0 is skipped, as the player skips it. Only a frmFactory record other than chkScript
    // makes a script worth replaying.
    return std::any_of(records.begin() + (records.empty() ? 0 : 1), records.end(),
                       [](const ScriptRecord& record) {
                           return record.strFormName == "frmFactory" && record.strControlName != "chkScript";
                       });
}

void ScriptDeleteWrittenFilePQC() {
    try {
        if (scriptFileWritten.empty()) return;
        const std::filesystem::path file = scriptFilePath(scriptFileWritten);
        // Cleared before the remove, so a failed delete is not tried again. Such a failure is
        // reported but does not stop writing.
        scriptFileWritten.clear();
        if (!file.empty()) removeFile(file);
    } catch (...) {
        reportFailedSave("ScriptDeleteWrittenFilePQC", kScriptModule);
    }
}

bool ScriptReadFromDiskPQC(const std::string& fileName) {
    try {
        const std::filesystem::path file = scriptFilePath(fileName);
        // A missing file gives false without an advice.
        if (file.empty() || !isRegularFile(file)) return false;
        const std::string content = readTextFile(file);
        // No click may choose a script again while this one is half read.
        const hooks::UserInputHold held;
        ScriptRecordsGP.assign(1, ScriptRecord{});
        // Element 0 is an empty record with no line, which keeps records and file lines aligned by
        // position.
        scriptFileLinesRead.assign(1, 0);
        std::int32_t fileLine = 0;
        for (std::string line : splitText(content, "\n")) {
            // Every line is counted, blank ones too, so the number matches what an editor shows.
            ++fileLine;
            hooks::pumpEvents();
            // A file written with CRLF line ends splits at "\n", leaving a "\r" at the end of each
            // line.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            line = trimSpaces(line);
            if (line.empty()) continue;
            std::string lower = line;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // "exit" in any case ends the script; the lines after it are ignored.
            if (lower == "exit") break;
            // CommaCorrecter trims the line and may append to it. When a line is refused, the
            // records read so far stay in ScriptRecordsGP but false is returned.
            if (!CommaCorrecter(line, fileLine)) return false;
            ScriptRecordsGP.push_back(scriptRecordFromLine(line));
            scriptFileLinesRead.push_back(fileLine);
        }
        return true;
    } catch (...) {
        reportCurrentException("ScriptReadFromDiskPQC", kScriptModule);
        return false;
    }
}

std::vector<std::int32_t> scriptRecordFileLines() {
    return scriptFileLinesRead;
}

std::int32_t scriptRecordLineShown(const std::vector<std::int32_t>& fileLines, std::int32_t element) {
    const bool read = element > 0 && static_cast<std::size_t>(element) < fileLines.size() &&
                      fileLines[static_cast<std::size_t>(element)] > 0;
    // Example: with fileLines {0, 3, 5}, element 2 gives 5. An element that was not read from a
    // file gives its own number.
    return read ? fileLines[static_cast<std::size_t>(element)] : element;
}

bool CommaCorrecter(std::string& line, std::int32_t lineNumber) {
    try {
        // The caller's line is changed in place: it is trimmed, and " ," is appended when it has
        // exactly four fields.
        line = trimSpaces(line);
        if (scriptLineFieldsAcceptable(line)) return true;
        hooks::advice(
            AdviceRequest{"Continue", "Print", "", scriptLineAdviceText(line, lineNumber), 114, "CRSPRAK"});
        return false;
    } catch (...) {
        reportCurrentException("CommaCorrecter", kScriptModule);
        return false;
    }
}

bool isScriptWindowAllowed(std::string_view formName) {
    static const std::array<std::string_view, 7> allowed = {
        "frmFactory",        "frmQuovix", "frmQuovixState", "frmProcessControl", "frmPropertyAssociations",
        "frmSimulatorSetup", "frmAdvice"};
    // The match is exact and case-sensitive.
    return std::find(allowed.begin(), allowed.end(), formName) != allowed.end();
}

std::string scriptButtonOperation(std::string_view controlName) {
    if (controlName == "cmdContinue" || controlName == "cmd1" || controlName == "cmd2" ||
        controlName == "cmd3")
        return std::string(controlName) + "_Click";
    return {};
}

int scriptCheckValue(const std::string& value) {
    const std::optional<std::int32_t> number = wholeNumberFromText(value);
    // A value that is not a number raises 380 here, not 13.
    if (!number || *number < 0 || *number > 2) raiseError(380, "Invalid property value", "114");
    return *number;
}

int scriptComboRow(const std::string& value, int rowCount) {
    const std::optional<std::int32_t> number = wholeNumberFromText(value);
    if (!number) raiseError(13, "Type mismatch", "114");
    // With an empty list, every row raises 380.
    if (*number < 0 || *number >= rowCount) raiseError(380, "Invalid property value", "114");
    return *number;
}

ComboConsistency comboScriptConsistency(const ScriptRecord& record, const std::vector<std::string>& rows) {
    ComboConsistency result;
    const std::string text = trimSpaces(record.strText);
    // A record with no text cannot be checked and comes back as the default result.
    if (text.empty()) return result;
    // A value that is not a number becomes -1, which no row matches, so any entry found is a
    // mismatch.
    const std::int32_t row = wholeNumberFromText(trimSpaces(record.strValue)).value_or(-1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (comboEntryText(rows[r]) != text) continue;
        if (static_cast<std::int32_t>(r) == row) return result;
        // When the entry is not at the recorded row, the last other row holding it is kept.
        // Example: rows A, B, A with text A and value 1 give foundRow 2.
        result.foundRow = static_cast<int>(r);
    }
    result.consistent = false;
    return result;
}

std::string scriptLineAdviceText(const std::string& line, std::int32_t lineNumber) {
    const std::string p = kScriptCrlf;
    return "You are currently playing the following script:" + p + p + scriptFolderShown() + strScriptNameGP +
           p + p + "Line " + std::to_string(lineNumber) + " of this Script reads as follows:" + p + p + line +
           p + p +
           "Please note that all of the lines in a script MUST be in one of the following formats:" + p + p +
           "frmForm,                      cntControl,                   2,    " + p +
           "frmForm,                      cntControl,                   2,   7" + p +
           "frmForm,                      cntControl,                   2,   7," + p +
           "frmForm,                      cntControl,                   2,   7, AE  V" + p + p +
           "So, please make a backup copy of this script and then open it by just "
           "clicking on it in your file manager (QUOVIX then offers to open it as text), "
           "and change entries as necessary. Spaces in a script are NOT "
           "critical EXCEPT within a particular value. So, in the example above, if you "
           "change 'AE  V' to 'AE V' this would cause a failure!" +
           p + p +
           "If clicking on the script does not work, please open the script in a plain "
           "text editor (word processors may cause problems with formatting or "
           "special characters). " +
           p + p + "Please correct this error right NOW to avoid future confusion!";
}

std::string comboMismatchAdviceText(std::int32_t lineNumber, const ScriptRecord& record,
                                    const std::optional<int>& foundRow) {
    const std::string p = kScriptCrlf;
    const std::string line = std::to_string(lineNumber);
    std::string text = "You are currently playing the following script:" + p + p + scriptFolderShown() +
                       strScriptNameGP + p + p + "In line " + line +
                       ", this Script refers to a combo box entry which is as follows" + p + p + "\"" +
                       trimSpaces(record.strText) + "\"" + p + p + "as being in row " + record.strValue +
                       " of the combo box using the convention that the FIRST row is row ZERO. ";
    // Without a found row, the advice says the entry is missing, and the correction text below
    // changes to match.
    text += foundRow ? "In fact, this entry actually appears to be in row " + std::to_string(*foundRow) +
                           " of the combo box using the same numbering convention. "
                     : std::string("In fact, this entry CANNOT be found anywhere in the combo box. ");
    text += p + p +
            "So, please make a backup copy of this script and then open it by just "
            "clicking on it in your file manager (QUOVIX then offers to open it as text), "
            "and change ";
    text += foundRow ? "\"" + record.strValue + "\" to \"" + std::to_string(*foundRow) +
                           "\" in the fourth column of line " + line + " and save it. "
                     : std::string(
                           " entries as necessary. Please be careful and take care with any spaces "
                           "which lie within the quote marks.");
    return text + p + p +
           "If clicking on the script does not work, please open the script in a plain "
           "text editor (word processors may cause problems with formatting or "
           "special characters). " +
           p + p + "Please correct this error right NOW to avoid future confusion! ";
}

std::string scriptWindowRefusedAdviceText(const std::string& formName) {
    // The file name from the command line is added only when the program was started by clicking a
    // file.
    if (!blnStartedByFileClickGP)
        return "The form '" + formName +
               "' referred to in the Script is NOT permitted. Please correct and try again!";
    const std::string p = kScriptCrlf;
    return "The form '" + formName + "' referred to in the Script ... " + p + p + CommandLineFile() + p + p +
           "... is NOT permitted. Please correct and try again!";
}

std::string scriptEndMessageText() {
    return std::string("This is the end of the Script and no further Key Strokes ") + kScriptCrlf +
           "will be recorded" + kScriptCrlf;
}

ScriptPlayWindow::ScriptPlayWindow(bool partial, std::string formName, std::string startControl,
                                   std::string endControl, std::int32_t startIndex)
    : partial_(partial),
      formName_(std::move(formName)),
      startControl_(std::move(startControl)),
      endControl_(std::move(endControl)),
      startIndex_(startIndex) {}

bool ScriptPlayWindow::plays(const ScriptRecord& record, const std::string& formName,
                             const std::string& controlName) {
    if (!partial_) return true;
    // The start record switches playing on and is played itself; a second start record later
    // switches it on again.
    if (formName == formName_ && controlName == startControl_ && record.lngIndex == startIndex_) flag_ = true;
    // The end record switches playing off in the same call, so it is not played. When startControl
    // and endControl are the same, even the start record is skipped.
    if (flag_ && formName == formName_ && controlName == endControl_) flag_ = false;
    return flag_;
}

}  // namespace quovix
