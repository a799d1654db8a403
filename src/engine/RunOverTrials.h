#pragma once
// Running lines over the trials: a Method whose lines only go on runs for all its trials at once, a line at
// a time over the trials that reach it, two trials in the two lanes of a pair of the processor's paired
// instructions (Interpreter::runOverTrials, defined in RunOverTrials.cpp).

#include <array>
#include <bit>
#include <cstdint>

#include "engine/Constants.h"

namespace quovix::engine {

// The registers each trial ends with, and the lines it ran, when the trials run side by side.
struct TrialRegisters {
    std::array<std::array<double, TRIALS_MAX + 1>, 4> rows{};  // register r of trial t at rows[r][t]
    std::array<bool, 4> written{};                           // a register no line wrote is 0 in every trial
    std::array<std::int32_t, TRIALS_MAX + 1> lines{};        // lines run by trial t, where they differ
    std::int32_t everyTrialLines = -1;  // the lines each ran when all ran the same, else -1
    // Trials that stopped at a run error (bit t for trial t), each with its code, the line and the
    // registers there; their lines run include that line.
    struct Stop {
        double code = 0.0;
        std::int32_t line = 0;
        std::array<double, 4> registers{};
    };
    std::uint32_t stopped = 0;
    std::array<Stop, TRIALS_MAX + 1> stops{};
    // Whether lines called Library Methods; then the lines of called Methods that trial t ran (counted in
    // its lines too) at calleeLines[t].
    bool calls = false;
    std::array<std::int32_t, TRIALS_MAX + 1> calleeLines{};

    // The lines trial t ran.
    std::int32_t linesOf(int t) const {
        return everyTrialLines >= 0 ? everyTrialLines : lines[static_cast<std::size_t>(t)];
    }
    // The lines trial t ran of the Method run, not of those it called.
    std::int32_t ownLinesOf(int t) const {
        return linesOf(t) - (calls ? calleeLines[static_cast<std::size_t>(t)] : 0);
    }

    // Selected, not branched on: which registers a random page writes is as good as random to the
    // processor. (An unwritten row holds what an earlier page left, or 0.)
    double at(int r, int t) const {
        const std::uint64_t keep = 0 - static_cast<std::uint64_t>(written[static_cast<std::size_t>(r)]);
        return std::bit_cast<double>(
            std::bit_cast<std::uint64_t>(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(t)]) &
            keep);
    }
};

// True when R and S of trials 1..trials (r[t] and s[t]) are within the operand limits, as lines run over
// the trials side by side need them to be (a NaN is not).
bool trialInputsWithinLimits(std::int32_t trials, const double* r, const double* s);

}  // namespace quovix::engine
