/*
 * Reads a problem file into trials of R, S and an answer, one per comma-separated line, with a
 * label field that is left unread. Processing starts with parseProblemFile on the text, while
 * readProblemFile checks the file first. A read either holds every trial or holds only a refusal
 * that gives the first faulty line and field. commitProblemTrials then copies accepted trials into
 * the engine's global trial arrays.
 */
#include "factory/ProblemFile.h"

#include <cmath>
#include <optional>

#include "common/libFilehandling.h"
#include "common/libStringHandling.h"
#include "engine/Constants.h"
#include "library/TrialData.h"

namespace quovix {

namespace {

constexpr int kProblemFields = 4;
const char* const kProblemFieldNames[] = {"label", "R", "S", "answer"};

// The file's lines, CR LF or LF, without the blank lines after the last one that holds something.
std::vector<std::string> problemLines(std::string_view text) {
    std::string normal;
    normal.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when an LF follows it, so CR LF and LF files split the same way,
        // while a lone CR stays in the line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        normal += text[i];
    }
    std::vector<std::string> lines = splitText(normal, "\n");
    while (!lines.empty() && trimSpaces(lines.back()).empty()) lines.pop_back();
    return lines;
}

std::optional<double> problemNumber(const std::string& field) {
    const std::optional<double> value = numberFromText(trimSpaces(field));
    // Infinity and NaN are refused, so only finite values reach the trials.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The trial of one line, or the reason the line cannot be one.
std::string problemTrialFromLine(const std::string& line, std::size_t lineNumber, ProblemTrial& trial) {
    const std::vector<std::string> fields = splitText(line, ",");
    const std::string where = "Line " + std::to_string(lineNumber) + " of the problem file";
    // More than four fields is accepted, and the extras are ignored.
    if (fields.size() < kProblemFields) {
        return where + " has " + std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
               " where four are needed (label, R, S, answer).";
    }
    // The label field, index 0, has no target, which lines up the other indexes with their fields.
    double* values[] = {nullptr, &trial.r, &trial.s, &trial.answer};
    for (int f = 1; f < kProblemFields; ++f) {
        const std::optional<double> value = problemNumber(fields[static_cast<std::size_t>(f)]);
        if (!value) {
            // The field is given from 1, so a bad R value reads as "field 2 (R)".
            return where + ": field " + std::to_string(f + 1) + " (" + kProblemFieldNames[f] + ") '" +
                   trimSpaces(fields[static_cast<std::size_t>(f)]) + "' is not a number.";
        }
        *values[f] = *value;
    }
    // An empty reason means every number parsed.
    return {};
}

}  // namespace

ProblemFileRead parseProblemFile(std::string_view text) {
    ProblemFileRead read;
    std::vector<std::string> lines = problemLines(text);
    // Lines after the limit are cut before parsing, so faults in them are never reported.
    if (lines.size() > static_cast<std::size_t>(engine::TRIALS_MAX)) lines.resize(engine::TRIALS_MAX);
    if (lines.empty()) {
        read.refusal = "The problem file holds no trial.";
        return read;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ProblemTrial trial;
        read.refusal = problemTrialFromLine(lines[i], i + 1, trial);
        if (!read.ok()) {
            // A refusal comes with no trials, so the caller never receives part of a file.
            read.trials.clear();
            return read;
        }
        read.trials.push_back(trial);
    }
    return read;
}

ProblemFileRead readProblemFile(const std::filesystem::path& file) {
    // An empty path is refused here without any lookup.
    if (file.empty() || !FileExistsLF(file)) {
        ProblemFileRead missing;
        missing.refusal = "The problem file cannot be found.";
        return missing;
    }
    return parseProblemFile(FileEntireContentAsStringLF(file));
}

void commitProblemTrials(const std::vector<ProblemTrial>& trials) {
    std::int32_t t = 0;
    for (const ProblemTrial& trial : trials) {
        // Trial numbers start at 1, and any trials beyond the limit are left out.
        if (++t > engine::TRIALS_MAX) break;
        dblTrialInputsGP(1, t) = trial.r;
        dblTrialInputsGP(2, t) = trial.s;
        dblTrialTargetsGP(0, 0, t) = trial.answer;
    }
    // Three trials set the count to 3, and an empty list sets it to 0.
    lngTrialsGP = std::min<std::int32_t>(t, engine::TRIALS_MAX);
}

}  // namespace quovix
