#include "factory_run/SuccessMethodFile.h"

#include <limits>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "factory_run/RunErrorMessages.h"
#include "language/prjStringReturn.h"
#include "library/LibraryFormatVetting.h"
#include "library/prjGridVetting.h"
#include "library/prjLibrary.h"

namespace quovix {

std::string strSavedMethodIDGP{kNoSavedMethodId};

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuccessMethodModule = "frmQuovix";
constexpr std::string_view kSuccessMethodCrLf = "\r\n";
constexpr std::string_view kSuccessMethodRule = "----------";
// Collisions with other copies in a row before the save gives up.
constexpr int kSuccessMethodMaxCollisions = 1000;

void appendSuccessLine(std::string& text, std::string_view line) {
    text += line;
    text += kSuccessMethodCrLf;
}

// The folders whose Methods hold Success numbers: the Success folder, its History (optional) and the
// folder the start-up check moves refused Methods into, so that a refused Method moved back never meets
// another under its name.
struct SuccessNumberFolders {
    fs::path success;
    fs::path history;
    fs::path refused;
};

SuccessNumberFolders successNumberFolders(const fs::path& successFolder, const fs::path& historyFolder) {
    return {successFolder, historyFolder, successFolder / kRefusedMethodsFolder};
}

// True when a file (or anything else) already bears the number's name in the folder.
bool numberTakenIn(const fs::path& folder, std::string_view identifier) {
    if (folder.empty()) return false;
    std::error_code error;
    return fs::symlink_status(folder / successMethodFileName(identifier), error).type() !=
           fs::file_type::not_found;
}

bool numberTaken(const SuccessNumberFolders& folders, std::string_view identifier) {
    return numberTakenIn(folders.success, identifier) || numberTakenIn(folders.history, identifier) ||
           numberTakenIn(folders.refused, identifier);
}

// Tries to put the Method under `number` and the numbers after it, passing
// over those whose names are taken in any of the folders; the result says
// which one it got.
SuccessMethodResult placeSuccessMethod(const SuccessMethodInput& input, const SuccessNumberFolders& folders,
                                       std::int32_t number) {
    const fs::path& folder = folders.success;
    SuccessMethodResult result;
    for (int collisions = 0; collisions < kSuccessMethodMaxCollisions; ++number) {
        if (number <= 0 || number > kLastSuccessMethodNumber) {
            result.status = SuccessMethodStatus::IdentifiersUsedUp;
            return result;
        }
        const std::string identifier = FileStringIDfromLongPL(number);
        if (numberTaken(folders, identifier)) continue;
        const fs::path target = folder / successMethodFileName(identifier);
        try {
            // Never over an existing file: the name is taken only when it is free.
            saveBytesWithoutReplacing(target, fileBytesFromUtf8(successMethodText(input, identifier)),
                                      TemporarySweep::leaveToCaller);
        } catch (const RaisedError& error) {
            if (error.number() != 58) throw;
            ++collisions;  // another copy took this identifier since the look
            continue;
        }
        result.status = SuccessMethodStatus::Written;
        result.identifier = identifier;
        result.path = target;
        return result;
    }
    raiseError(800, "No free Method identifier after repeated collisions", "113");
}

// The highest number the folders hold and the folder that holds it (the first of them on a tie). A file
// the start-up check refused for a number beyond the last one can never come back as a Success Method: in
// Refused such numbers take none from the run.
struct HighestNumberFound {
    std::int32_t number = 0;
    fs::path folder;
};

HighestNumberFound highestNumberFound(const SuccessNumberFolders& folders) {
    HighestNumberFound found{FileFindHighestID_PQ(folders.success), folders.success};
    const auto look = [&found](const fs::path& folder, std::int32_t ceiling) {
        if (folder.empty()) return;
        const std::int32_t number = FileFindHighestID_PQ(folder, ceiling);
        if (number > found.number) found = {number, folder};
    };
    look(folders.history, std::numeric_limits<std::int32_t>::max());
    look(folders.refused, kLastSuccessMethodNumber);
    return found;
}

// The number after the highest one the folders hold.
std::int32_t listedNextNumber(const SuccessNumberFolders& folders) {
    return NextSuccessMethodNumber(highestNumberFound(folders).number);
}

// Names the folder where the file that holds the last number is, for the user to remove it.
void adviseIdentifiersUsedUp(const SuccessNumberFolders& folders) {
    hooks::advice({"Continue", "Print", "",
                   std::string("The highest Method ID allowed is '699-999-999' and this has been found in ") +
                       "the following location:" + "\r\n\r\n" +
                       folderDisplayText(highestNumberFound(folders).folder) + "\r\n\r\n" +
                       "Please remove this entry so that QUOVIX can generate IDs in the correct " +
                       "range and save Methods which are being currently found",
                   113, "FHSJDSSK", false});
}

}  // namespace

fs::path successMethodFolder() {
    return dataPath({"Factory", "Methods", "Success"});
}

fs::path successHistoryFolder() {
    return dataPath({"Factory", "Methods", "Success", "History"});
}

std::int32_t NextSuccessMethodNumber(std::int32_t highestFound) {
    if (highestFound >= kLastSuccessMethodNumber) return 0;
    // Library Methods (600-000-nnn) never pull a Success number below the range;
    // a found 600-000-999 is followed by 600-001-000 all the same.
    if (highestFound < 600000999) return kFirstSuccessMethodNumber;
    return highestFound + 1;
}

std::string successMethodFileName(std::string_view identifier) {
    return "Method " + std::string(identifier) + ".qthd";
}

std::string successMethodText(const SuccessMethodInput& input, std::string_view identifier) {
    // The listing first: its header derives the Method's name from the run title.
    std::string listing;
    PageSaveToDiskPFHR(listing, input.page, input.lines, true, input.language, input.instructionFormat,
                       input.writtenAt);
    const FoundMethodNames names =
        foundMethodNames(input.methodName.empty() ? strMethodNameGP : input.methodName);

    std::string text;
    appendSuccessLine(text, kSuccessMethodRule);
    appendSuccessLine(text, identifier);
    appendSuccessLine(text, names.complete);
    appendSuccessLine(text, names.shortName);
    appendSuccessLine(text, MethodCategoryPL(input.methodClass));
    appendSuccessLine(text, std::to_string(input.methodClass));
    appendSuccessLine(text, DateAsYearMonthDayTimeLT(input.writtenAt, input.writtenAt, true));
    appendSuccessLine(text, "Generated by QUOVIX at " + DateExpandedLT(input.writtenAt, true));
    appendSuccessLine(text, kSuccessMethodRule);
    text += listing;
    appendSuccessLine(text, kSuccessMethodRule);
    return text;
}

std::int32_t SuccessMethodNumbering::next(const fs::path& successFolder, const fs::path& historyFolder) {
    if (next_ == 0) {
        removeStaleTemporaries(successFolder);
        next_ = listedNextNumber(successNumberFolders(successFolder, historyFolder));
    }
    return next_;
}

SuccessMethodResult SaveFactoryMethodToFolder(const SuccessMethodInput& input, const fs::path& successFolder,
                                              const fs::path& historyFolder,
                                              SuccessMethodNumbering* numbering) {
    // Nothing saved until a file is in place: a trial set saved next must not
    // name the Method of an earlier success.
    strSavedMethodIDGP = kNoSavedMethodId;
    try {
        if (successFolder.empty()) raiseError(800, "No Success folder", "113");
        makeFolders(successFolder);
        SuccessMethodNumbering single;
        SuccessMethodNumbering& count = numbering ? *numbering : single;
        const SuccessNumberFolders folders = successNumberFolders(successFolder, historyFolder);
        SuccessMethodResult result =
            placeSuccessMethod(input, folders, count.next(successFolder, historyFolder));
        if (result.status == SuccessMethodStatus::IdentifiersUsedUp) {
            // The next save looks again: the user may have freed numbers since, as the advice asks.
            count.forget();
            adviseIdentifiersUsedUp(folders);
        }
        if (result.written()) {
            strSavedMethodIDGP = result.identifier;
            count.taken(FileLongIDfromStringPL(result.identifier));
        }
        return result;
    } catch (...) {
        reportFailedSave("SaveFactoryMethodToDisk", kSuccessMethodModule, true);
        return {};
    }
}

SuccessMethodResult SaveFactoryMethodToDisk(const SuccessMethodInput& input,
                                            SuccessMethodNumbering* numbering) {
    return SaveFactoryMethodToFolder(input, successMethodFolder(), successHistoryFolder(), numbering);
}

}  // namespace quovix
