#pragma once
// The Success Method file: a page that reached the success score saved as a new
// Method, named by the next free identifier of the Factory's Success folder and
// laid out like a Library record file, so the Library reader finds it by its
// identifier.
//
// Several copies of the program may save into one Success folder at once. A
// file is therefore written whole under a hidden temporary name and then moved
// to its final name without replacing anything: a name another copy took in
// the meantime moves the file on to the next identifier, and a failed write
// leaves no file behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/libTime.h"
#include "language/PageListingWriter.h"

namespace quovix {

// The identifier of the last Success Method written, for the trial set a
// successful simulation saves next; "None" when the last success wrote no file.
extern std::string strSavedMethodIDGP;
inline constexpr std::string_view kNoSavedMethodId = "None";

// The numbers Success Methods may take (600-001-001 to 699-999-999).
inline constexpr std::int32_t kFirstSuccessMethodNumber = 600001001;
inline constexpr std::int32_t kLastSuccessMethodNumber = 699999999;

// What the file is made of. The listing (header, lines, footer) is written by
// the page listing writer, which also reads the current Environment and the
// current class as the listings of the run do.
struct SuccessMethodInput {
    Page page{};                   // the page saved (pool entry 1); words 1 to `lines`
    std::int32_t lines = 1;        // lngProgLinesFP
    std::int32_t methodClass = 0;  // lngMethodClassGP
    std::string methodName;        // strMethodNameGP; empty: derived now from the run title
    std::int32_t language = 1;     // listing language (1 Basic, 2 C)
    std::int32_t instructionFormat = 1;
    DateTime writtenAt = DateTime::now();
};

enum class SuccessMethodStatus {
    Written,            // the file is in place under `path`
    IdentifiersUsedUp,  // 699-999-999 already taken: the advice naming its folder was shown, nothing written
    Failed,             // the write failed (logged); nothing is left on disk
};

struct SuccessMethodResult {
    SuccessMethodStatus status = SuccessMethodStatus::Failed;
    std::string identifier;      // e.g. "600-001-001"; empty unless written
    std::filesystem::path path;  // the file written; empty unless written
    bool written() const { return status == SuccessMethodStatus::Written; }
};

// Where a run's next Success Method number is looked for: the Success folder,
// its History and its Refused folder (where the start-up check moves the
// Methods it refuses, which keep their numbers; a file refused for a number
// past 699-999-999 keeps none). The folders are listed at
// the run's first save only (which also sweeps the Success folder of what a
// killed copy left), so that a save costs the same with 50,000 files as with
// 10; after that the count goes on from the last number taken. A number
// another copy took meanwhile is passed over by looking for its file in
// those folders, and the exclusive create still settles a race between two
// copies. Once the numbers are used up each save lists the folders again, so
// that it finds the numbers the user has freed since.
class SuccessMethodNumbering {
public:
    // The first number to try.
    std::int32_t next(const std::filesystem::path& successFolder, const std::filesystem::path& historyFolder);
    // The number a file was written under; the count goes on after it.
    void taken(std::int32_t number) { next_ = number + 1; }
    // Forgets the count: the next save lists the folders again.
    void forget() { next_ = 0; }

private:
    std::int32_t next_ = 0;  // 0: not yet looked for
};

// Saves the page as a new Success Method and sets strSavedMethodIDGP (to the
// identifier, or to "None" when nothing was written). Never throws. Without a
// numbering the folders are listed for this save alone.
SuccessMethodResult SaveFactoryMethodToDisk(const SuccessMethodInput& input,
                                            SuccessMethodNumbering* numbering = nullptr);

// The same into another folder pair (tests; the History folder is optional; the
// Success folder's Refused sub-folder counts as well).
SuccessMethodResult SaveFactoryMethodToFolder(const SuccessMethodInput& input,
                                              const std::filesystem::path& successFolder,
                                              const std::filesystem::path& historyFolder,
                                              SuccessMethodNumbering* numbering = nullptr);

// <root>/Factory/Methods/Success and its History sub-folder.
std::filesystem::path successMethodFolder();
std::filesystem::path successHistoryFolder();

// The number that follows the highest one found: 600-001-001 below 600-000-999,
// else one more; 0 when the highest is 699-999-999 or more (no number left).
std::int32_t NextSuccessMethodNumber(std::int32_t highestFound);

// "Method " + identifier + ".qthd".
std::string successMethodFileName(std::string_view identifier);

// The whole file as text (UTF-8 in memory, every line ended by CR LF): the
// record's head lines, the page listing and the closing line of hyphens.
std::string successMethodText(const SuccessMethodInput& input, std::string_view identifier);

}  // namespace quovix
