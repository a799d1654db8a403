#pragma once
// The Library storage module: record files and their identifiers, reading
// records by identifier, archive copies, kind texts, Method categories and
// the property value rule. The grid filler (LibraryGridFiller.h), format
// vetting (LibraryFormatVetting.h), content vetting (LibraryContentVetting.h)
// and the first-run Library (FirstRunLibrary.h) belong to the same module.
//
// An identifier is written NNN-NNN-NNN (for example 600-001-001); as a number
// it is its nine digits read as one decimal integer. An area is "Library" or
// "Factory"; a kind word is "METHODS", "OBJECTS", "PROPERTIES" or
// "ENVIRONMENTS", compared exactly.
//
// Paths: every record path is built by the path builder, and only from an
// identifier of the form DDD-DDD-DDD whose first digit is the kind's. A text
// that fails the test never reaches the disk: the reader treats it as a
// missing record.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/LibraryRecordFile.h"

namespace quovix {

// --- shared state

// Text that several advices of the Library append at their end; empty after
// start-up. The name rules keep their last refusal in it.
extern std::string strAdviceSuffixGP;
// A fatal error is pending: the Library editor's loading checks set it,
// content vetting clears it at its start and stops when it is set.
extern bool blnFatalErrorGP;
// The kind the Library editor works on ("METHODS", ... or empty).
extern std::string strLibraryModeGP;
// Back to the start-up values (tests).
void resetLibrarySharedState();

// The text returned for a missing record.
inline constexpr std::string_view kRecordNotFound = "Not Found";

// --- identifiers

// The number of an identifier text: 0 when the text is not 11 characters long,
// -1 when what remains without its hyphens is not all decimal digits (or
// does not fit, which is also reported). Hyphen positions are not examined.
std::int32_t FileLongIDfromStringPL(std::string_view identifier);

// The identifier text of a number: nine digits, zero-filled on the left, in
// three groups joined by "-" (7 gives 000-000-007). A number of more than nine
// characters is refused by the fill, which reports it, and gives "--".
std::string FileStringIDfromLongPL(std::int32_t number);

// True for exactly DDD-DDD-DDD (decimal digits, hyphens at places 4 and 8).
bool VetHyphenFormatGoodPL(std::string_view identifier);

// True when the identifier may name a record of the kind: the form above and
// the kind's first digit.
bool isRecordIdentifier(const LibraryKindInfo& kind, std::string_view identifier);

// --- record places

// The record folder: <root>/<area>/<kind folder>, and for Methods of the
// Factory <root>/Factory/Methods/Success. Empty (reported) for an area other
// than "Library" or "Factory".
std::filesystem::path libraryRecordFolder(std::string_view area, const LibraryKindInfo& kind);

// The record file; empty (reported as above) when the area is unknown or the
// identifier is not one of the kind (nothing is reported for that).
std::filesystem::path libraryRecordPath(std::string_view area, const LibraryKindInfo& kind,
                                        std::string_view id);

// A folder or a file as messages show it; a folder ends in "/".
std::string folderDisplayText(const std::filesystem::path& folder);

// Where a line of a stored record stands, as a refusal of the record names it:
// "line 7 of the Property file '<path>'", the file's own line (counted from 1)
// that holds line `index` (from 0) of section `section`. Without a readable
// file, or an identifier of the kind, the words name what is known: "the
// Property file '<path>'", or the identifier.
std::string recordLinePlace(std::string_view area, std::string_view kind, std::string_view id, long section,
                            std::size_t index);

// --- reading and writing records

// Section `section` of the record: its lines, each ended by a line break,
// blanks trimmed off both ends of the whole. A missing record gives
// kRecordNotFound after the fatal advice "QTCFPJSB"; a missing Virtual record
// an empty text after the fatal advice "QKJFCYSD". A section past the file's
// last is reported and gives an empty text.
std::string FileSectionFromID_PL(std::string_view area, std::string_view kind, long section,
                                 std::string_view id);

// The record's full name (line 2 of section 1); empty, reported, without one.
std::string FileDescriptionFromID_PL(std::string_view area, std::string_view kind, std::string_view id);

// The short name (line 3 of section 1, trimmed) of the first record of the
// folder, in listing order, whose first line is the identifier (letter case
// ignored); empty when none is.
std::string FileShortNameFromID_PL(std::string_view area, std::string_view kind, std::string_view id);

// Deletes the record file when it exists; a disk that refuses is said as a
// serious problem, never a fatal one. Callers that delete a record a user
// chose use deleteRecordAfterArchiving instead.
void DiskFileDeleterPL(std::string_view area, std::string_view kind, std::string_view id);

// True when an Object or Environment of the area refers to the record; `usage`
// is reset to its empty element 0 and gains one "Environment 100-000-003"
// style entry per user. Nothing refers to an Environment.
bool FindQuovInObjectOrEnvironmentPL(std::string_view area, std::string_view kind, std::string_view id,
                                     std::vector<std::string>& usage);

// Appends to `usage` every record of the folder ("Environments" or "Objects")
// whose section `section` holds `text` anywhere (letter case counting).
void FindIfFileUsedPL(std::string_view area, std::string_view folderName, long section, std::string_view text,
                      std::vector<std::string>& usage);

// One grid row: every element but the last, trimmed, each followed by a tab.
std::string GridRowFromSplitPL(const std::vector<std::string>& pieces);

// The whole record read exactly; nothing (reported) when it is missing,
// unreadable or out of layout.
std::optional<LibraryRecordFile> readLibraryRecord(std::string_view area, std::string_view kind,
                                                   std::string_view id);

// Writes the record whole (atomically), making its folder when missing. The
// record must carry the kind's number of sections and header lines and its
// first line must be the identifier. False after a reported failure, which a
// full disk or a folder that cannot be written never makes fatal; nothing
// partial is left.
bool saveLibraryRecord(std::string_view area, std::string_view kind, std::string_view id,
                       const LibraryRecordFile& record);

// --- archive copies and kind texts

// Keeps a numbered copy ("Method 600-000-001 003.qthd") of the record in the
// area's archive folder and describes what happened in `report`, shown as an
// advice when `showReport` is true. True only when the copy was written and
// read back equal; false when the record is missing (nothing to keep), the
// archive holds 999 copies of it, or the copy could not be made. A disk that
// refuses the copy is said once as a serious problem, `report` left empty.
bool MoveFileToArchivePL(std::string_view area, std::string_view kind, std::string_view id,
                         std::string& report, bool showReport);

// Deletes a record only after a verified archive copy (a missing record has
// nothing to keep and is simply absent). False, with `report` saying that
// nothing was deleted, when the copy could not be made; false with an empty
// report when the disk refused the copy or the deletion, which has been said
// once (a serious problem, never a fatal one), the record left as it was and
// the copy made for it removed again.
bool deleteRecordAfterArchiving(std::string_view area, std::string_view kind, std::string_view id,
                                std::string& report);

// Saves a record over an existing one only after a verified archive copy of
// it; a new record is saved at once. `report` holds the archive report (empty
// when nothing was archived) or the refusal. False when nothing was saved:
// with the refusal when no archive copy could be made; with an empty report
// when the save itself failed, which has been reported (a full disk or a
// folder that cannot be written as a serious problem, never a fatal one), and
// the archive copy made for it removed again.
bool saveRecordAfterArchiving(std::string_view area, std::string_view kind, std::string_view id,
                              const LibraryRecordFile& record, std::string& report);

// "a METHOD", "Methods", "PROPERTIES", "an Object", ...; "???????" for a text
// that is no kind word.
std::string QUOVTranslatorPL(std::string_view kind, bool withArticle, bool mixedCase, bool plural);

// The category text of a Method class ("Maths ONE Parameter" for 1, ...);
// empty for a number that is no class.
std::string MethodCategoryPL(std::int32_t methodClass);

// --- numbers in records

// The numeric test of the Library: the character rule of NumericVetLUVB and a
// complete reading as a number.
bool isLibraryNumber(std::string_view text);

// A double in general number form: up to 15 significant digits, no trailing
// zeros, "E+NN"/"E-NN" for very large or small values.
std::string generalNumberText(double value);

// --- property value rule

// Appends to `message` why the three texts are not an acceptable TYPICAL,
// Minimum and Maximum Value, one paragraph each, without a final line break;
// leaves it unchanged when they are.
void PropertyValuesAcceptablePL(const std::string& typical, const std::string& minimum,
                                const std::string& maximum, std::string& message);

}  // namespace quovix
