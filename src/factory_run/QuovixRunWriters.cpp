#include "factory_run/QuovixRunWriters.h"

#include <memory>
#include <optional>
#include <string_view>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "factory_run/RunStatistics.h"
#include "factory_run/SuccessMethodFile.h"
#include "services/prjMainState.h"

namespace quovix {

namespace {

constexpr const char* kRunWritersModule = "frmQuovix";

StatisticsContext runWritersStatistics(const RunFilesContext& files) {
    StatisticsContext context;
    context.methodClass = files.methodClass;
    context.copyNumber = lngCopyNumberGP;
    context.problemDescription = files.runTitle;
    context.startDate = strStartDateGP;
    context.secondsSinceStart = files.secondsRunning ? files.secondsRunning() : 0;
    return context;
}

// What failed to be written during one run. Each writer says its first failure (a full disk, a folder
// that cannot be written) as usual; its later failures are gathered, not said again, so that the run goes
// on without the same advice at every success. So are the Method identifiers used up: said at the first
// success that finds no number left. The run window counts the successes not saved.
struct RunWriteFailures {
    bool progress = false;
    bool successMethod = false;
    bool successSummary = false;
    bool identifiersUsedUp = false;
};

// Runs `write` (true when it wrote); after an earlier failure of the same writer, quietly.
template <typename Write>
void saidOnce(bool& failedBefore, Write write) {
    if (!failedBefore) {
        failedBefore = !write();
        return;
    }
    const ErrorGathering quiet;
    write();
}

// Writes one of the run's reports, said once as above; true when it was written.
void writeRunReport(bool& failedBefore, RunReports& reports, std::int32_t mode, const RunState& state,
                    const RunFilesContext& files, std::string_view procedure) {
    saidOnce(failedBefore, [&] {
        try {
            return !reports.SummaryToDisk(mode, runReportContext(state, files)).empty();
        } catch (...) {
            reportCurrentException(procedure, kRunWritersModule);
            return false;
        }
    });
}

}  // namespace

RunReportContext runReportContext(const RunState& state, const RunFilesContext& files) {
    RunReportContext run;
    run.runTitle = files.runTitle;
    run.startStamp = files.startStamp;
    run.lines = state.lngProgLinesFP;
    run.language = files.language;
    run.instructionFormat = files.instructionFormat;
    run.parentOne = state.lngParent1;
    run.parentTwo = state.lngParent2;
    run.successFound = state.blnSuccess;
    const std::int32_t population = state.poolPopulation();
    for (std::int32_t entry = 1; entry <= population; ++entry) {
        ReportPoolEntry pool;
        pool.page = state.poolEntryPage(entry);
        pool.score = state.dblPoolScores[static_cast<std::size_t>(entry)];
        pool.averageLines = state.sngPoolAverageLines[static_cast<std::size_t>(entry)];
        pool.book = state.lngPoolBook[static_cast<std::size_t>(entry)];
        pool.chapter = state.lngPoolChapter[static_cast<std::size_t>(entry)];
        pool.pageNumber = state.lngPoolPage[static_cast<std::size_t>(entry)];
        if (static_cast<std::size_t>(entry) < state.poolOrigin.size())
            pool.origin = state.poolOrigin[static_cast<std::size_t>(entry)];
        run.pool.push_back(pool);
    }
    // The statistics are read when the report is written, from the state as it stands then.
    const StatisticsContext statistics = runWritersStatistics(files);
    run.mainStatistics = [&state, statistics](std::int32_t lhs, std::int32_t rhs, std::int32_t section) {
        return MainStatistics(state, statistics, lhs, rhs, section);
    };
    return run;
}

RunWriters quovixRunWriters(RunReports& reports, const RunFilesContext& files) {
    RunWriters writers;
    const auto failures = std::make_shared<RunWriteFailures>();
    writers.progressReport = [&reports, files, failures](const RunState& state) {
        writeRunReport(failures->progress, reports, kReportProgress, state, files, "progressReport");
    };
    // The run numbers its Methods on from the highest found at its first save.
    const auto numbering = std::make_shared<SuccessMethodNumbering>();
    writers.successMethod = [files, failures, numbering](const RunState& state) {
        SuccessWrite write;
        // Once said, the advice that no identifier is left is kept back at the later successes.
        std::optional<hooks::AdviceGathering> usedUpSaidBefore;
        if (failures->identifiersUsedUp) usedUpSaidBefore.emplace();
        saidOnce(failures->successMethod, [&] {
            try {
                SuccessMethodInput input;
                input.page = state.poolEntryPage(1);
                input.lines = state.lngProgLinesFP;
                input.methodClass = files.methodClass;
                input.language = files.language;
                input.instructionFormat = files.instructionFormat;
                const SuccessMethodResult result = SaveFactoryMethodToDisk(input, numbering.get());
                write.written = result.written();
                write.methodID = result.written() ? result.identifier : std::string(kNoSavedMethodId);
                write.path = result.path.string();
                // The identifiers used up are said once on their own; only a failed write is a failure here.
                if (result.status == SuccessMethodStatus::IdentifiersUsedUp)
                    failures->identifiersUsedUp = true;
                return result.status != SuccessMethodStatus::Failed;
            } catch (...) {
                reportCurrentException("successMethod", kRunWritersModule);
                return false;
            }
        });
        return write;
    };
    writers.successSummary = [&reports, files, failures](const RunState& state, const SuccessWrite&) {
        writeRunReport(failures->successSummary, reports, kReportSuccessSummary, state, files,
                       "successSummary");
    };
    return writers;
}

}  // namespace quovix
