#include "factory_run/SuccessMethodFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include "common/CoreHooks.h"
#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/TextCodec.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "factory_run/RunErrorMessages.h"
#include "language/prjStringReturn.h"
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

// A hidden name in the Success folder that no other copy or call uses.
fs::path successTemporaryPath(const fs::path& folder) {
    static std::atomic<unsigned> counter{0};
    return folder / (".Method " + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp");
}

// Writes the bytes to this copy's temporary file (one a crashed copy of the
// same process number left behind is overwritten), flushed to the disk.
void writeSuccessTemporary(const fs::path& file, std::string_view bytes) {
    requireAbsolutePath(file);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) raiseFileError(errno, file);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            const int error = wrote < 0 ? errno : ENOSPC;
            ::close(fd);
            raiseFileError(error, file);
        }
        done += static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) raiseFileError(errno, file);
}

struct SuccessTemporaryFile {
    fs::path path;
    ~SuccessTemporaryFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

void adviseIdentifiersUsedUp(const fs::path& successFolder) {
    hooks::advice({"Continue", "Print", "",
                   std::string("The highest Method ID allowed is '699-999-999' and this has been found in ") +
                       "the following location:" + "\r\n\r\n" + folderDisplayText(successFolder) +
                       "\r\n\r\n" +
                       "Please remove this entry so that QUOVIX can generate IDs in the correct " +
                       "range and save Methods which are being currently found",
                   113, "FHSJDSSK", false});
}

// Tries to put the Method under `number` and the numbers after it; the
// result says which one it got.
SuccessMethodResult placeSuccessMethod(const SuccessMethodInput& input, const fs::path& folder,
                                       std::int32_t number) {
    SuccessMethodResult result;
    for (int attempt = 0; attempt < kSuccessMethodMaxCollisions; ++attempt, ++number) {
        if (number <= 0 || number > kLastSuccessMethodNumber) {
            result.status = SuccessMethodStatus::IdentifiersUsedUp;
            return result;
        }
        const std::string identifier = FileStringIDfromLongPL(number);
        const fs::path target = folder / successMethodFileName(identifier);
        // Gone when this pass ends: moved to its name, or deleted after a failure.
        const SuccessTemporaryFile temporary{successTemporaryPath(folder)};
        writeSuccessTemporary(temporary.path, windows1252FromUtf8(successMethodText(input, identifier)));
        try {
            // Never over an existing file: the name is taken only when it is free.
            renameWithoutReplacing(temporary.path, target);
        } catch (const RaisedError& error) {
            if (error.number() == 58) continue;  // another copy took this identifier
            throw;
        }
        result.status = SuccessMethodStatus::Written;
        result.identifier = identifier;
        result.path = target;
        return result;
    }
    raiseError(800, "No free Method identifier after repeated collisions", "113");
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
    const std::string& name = input.methodName.empty() ? strMethodNameGP : input.methodName;

    std::string text;
    appendSuccessLine(text, kSuccessMethodRule);
    appendSuccessLine(text, identifier);
    appendSuccessLine(text, name);
    appendSuccessLine(text, NameAbbreviatorLSH(name, 15));
    appendSuccessLine(text, MethodCategoryPL(input.methodClass));
    appendSuccessLine(text, std::to_string(input.methodClass));
    appendSuccessLine(text, DateAsYearMonthDayTimeLT(input.writtenAt, input.writtenAt, true));
    appendSuccessLine(text, "Generated by QUOVIX at " + DateExpandedLT(input.writtenAt, true));
    appendSuccessLine(text, kSuccessMethodRule);
    text += listing;
    appendSuccessLine(text, kSuccessMethodRule);
    return text;
}

SuccessMethodResult SaveFactoryMethodToFolder(const SuccessMethodInput& input, const fs::path& successFolder,
                                              const fs::path& historyFolder) {
    // Nothing saved until a file is in place: a trial set saved next must not
    // name the Method of an earlier success.
    strSavedMethodIDGP = kNoSavedMethodId;
    try {
        if (successFolder.empty()) raiseError(800, "No Success folder", "113");
        FolderCreateLF(successFolder);
        if (!isDirectory(successFolder)) raiseFileError(ENOENT, successFolder);
        std::int32_t highest = FileFindHighestID_PQ(successFolder);
        if (!historyFolder.empty()) highest = std::max(highest, FileFindHighestID_PQ(historyFolder));
        SuccessMethodResult result =
            placeSuccessMethod(input, successFolder, NextSuccessMethodNumber(highest));
        if (result.status == SuccessMethodStatus::IdentifiersUsedUp) adviseIdentifiersUsedUp(successFolder);
        if (result.written()) strSavedMethodIDGP = result.identifier;
        return result;
    } catch (...) {
        reportRunFileException("SaveFactoryMethodToDisk", kSuccessMethodModule, true);
        return {};
    }
}

SuccessMethodResult SaveFactoryMethodToDisk(const SuccessMethodInput& input) {
    return SaveFactoryMethodToFolder(input, successMethodFolder(), successHistoryFolder());
}

}  // namespace quovix
