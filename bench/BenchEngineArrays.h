#pragma once
// The caller's arrays the engine scores from, sized as the program keeps them,
// shared by the scoring benchmarks. Each benchmark fills them with its own world.

#include <cstdint>
#include <vector>

#include "engine/Scorer.h"

namespace quovix::engine::bench {

struct BenchEngineArrays {
    std::vector<std::int32_t> table =
        std::vector<std::int32_t>(kRecordStride * kLinesPerMethod * kMethodSlots);
    std::vector<std::int32_t> lines = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(METHODS_MAX);
    std::vector<double> values = std::vector<double>(kTrialBlock * (TRIALS_MAX + 1) * (STEPS_MAX + 1));
    std::vector<double> inputs = std::vector<double>(6 * (TRIALS_MAX + 1));
    std::vector<double> targets = std::vector<double>(kTrialBlock * (TRIALS_MAX + 1));

    // The record of line l of Method slot m.
    std::int32_t* record(int m, int l) { return table.data() + kRecordStride * (l + kLinesPerMethod * m); }
    // Object o's property p in trial t at step s.
    double& value(int o, int p, int t, int s) { return values[o + 8 * (p + 33 * (t + 21 * s))]; }

    // Slot 0 scored over `trials` trials at step 1.
    ScoreRequest request(std::int32_t trials) const {
        ScoreRequest q;
        q.trialValues = values.data();
        q.methodTable = table.data();
        q.methodLines = lines.data();
        q.methodClasses = classes.data();
        q.trialInputs = inputs.data();
        q.trialTargets = targets.data();
        q.trials = trials;
        q.step = 1;
        return q;
    }
};

}  // namespace quovix::engine::bench
