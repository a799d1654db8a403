#pragma once
// What the run window hands the search for its files: the Success Method
// writer, the Success Summary and the Progress report, and the report
// context of a run state (also what Pool Save writes).

#include <cstdint>
#include <functional>
#include <string>

#include "factory_run/RunReports.h"
#include "factory_run/RunState.h"
#include "factory_run/SearchRunner.h"

namespace quovix {

// What the reports read besides the run state.
struct RunFilesContext {
    std::int32_t methodClass = 0;
    std::string runTitle;    // strProblemDescriptionGP
    std::string startStamp;  // strStartStampGP
    std::int32_t language = 1;
    std::int32_t instructionFormat = 1;
    // Whole seconds the run has gone, pauses left out; unset: 0.
    std::function<std::int64_t()> secondsRunning;
};

// The report context of a run state: its pool best first, the parents of
// the last mix and whether the state holds a success.
RunReportContext runReportContext(const RunState& state, const RunFilesContext& files);

// The writers of a run: the Success Method file from pool entry 1, then the
// Success Summary, and the Progress report, all through `reports` (which
// must outlive the run).
RunWriters quovixRunWriters(RunReports& reports, const RunFilesContext& files);

}  // namespace quovix
