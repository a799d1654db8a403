#pragma once
// A headless search as the program runs it (the engine's scoring of the run, the search loop, the
// program's run settings), on a small fixture, shared by the search benchmarks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "factory_run/EnginePageScoring.h"
#include "factory_run/SearchRunner.h"

namespace quovix::bench {

// The polynomials of the time to a solution, each in x of its trials.
struct BenchTarget {
    const char* name;
    double firstX;  // trials are x = firstX .. firstX + 9
    double (*y)(double);
};
inline const BenchTarget kBenchTargets[] = {
    {"x^2+x", 1, [](double x) { return x * x + x; }},
    {"x^3+x^2+x", 1, [](double x) { return x * x * x + x * x + x; }},
    {"x^4+x^3+x^2+x", 1, [](double x) { return x * x * x * x + x * x * x + x * x + x; }},
    {"x^6-2x^4+x^2", 2, [](double x) { return std::pow(x, 6) - 2 * std::pow(x, 4) + x * x; }},
};
inline constexpr std::int32_t kBenchTrials = 10;
inline constexpr std::int32_t kBenchLines = 4;
inline constexpr std::int64_t kBenchPageCap = 300000;  // a Chapter that keeps finding entries is cut here
// The strictest success the run window offers (15 decimal places): only an exact answer on every trial,
// which scores 1e17 over ten trials, reaches it.
inline constexpr double kBenchSuccessScore = 1e15;

// Fixture data: slot 1 holds a Library Method of the class (ax = R * R), the trials a problem whose
// target is 2R (class 1) or an object property (static class 11, R an object number).
struct BenchFixture {
    CurrentQuosRecord environment;
    MethodInstructionTable methods;
    TrialValueArray values;
    TrialInputArray inputs;
    TrialTargetArray targets;

    explicit BenchFixture(std::int32_t methodClass) {
        library(methodClass);
        for (int t = 1; t <= kBenchTrials; ++t) {
            const int object = 1 + t % 7;
            inputs(1, t) = methodClass == 1 ? t : object;
            for (int o = 1; o <= 7; ++o) {
                for (int p = 1; p <= 3; ++p) values(o, p, t, 1) = 10.0 * o + p + 0.5 * t;
            }
            targets(0, 0, t) = methodClass == 1 ? 2.0 * t : values(object, 2, t, 1) * 2 + 1;
        }
    }
    // Class 1, trials x = firstX .. firstX + 9 and their polynomial as targets.
    explicit BenchFixture(const BenchTarget& target) {
        library(1);
        for (int t = 1; t <= kBenchTrials; ++t) {
            const double x = target.firstX + t - 1;
            inputs(1, t) = x;
            targets(0, 0, t) = target.y(x);
        }
    }

private:
    void library(std::int32_t methodClass) {
        environment.lngMethodLines.assign(kMethodSlots, 0);
        environment.lngMethodClasses.assign(kMethodSlots, 0);
        environment.lngMethodLines[1] = 1;
        environment.lngMethodClasses[1] = methodClass;
        methods.at(engine::fieldType, 1, 1) = 0;
        methods.at(engine::fieldLHS, 1, 1) = 0;
        methods.at(engine::fieldRHS1, 1, 1) = 4;
        methods.at(engine::fieldOpr, 1, 1) = 2;
        methods.at(engine::fieldRHS2, 1, 1) = 4;
        methods.at(engine::fieldProp1, 1, 1) = 1;
        methods.at(engine::fieldProp2, 1, 1) = 1;
    }
};

// One Chapter of a class's search with the program's own run settings, ending at its end or at its first
// success; 4-line pages, no window.
inline SearchSettings benchSearchSettings(std::int32_t methodClass) {
    SearchSettings settings;
    settings.methodClass = methodClass;
    settings.pageLines = kBenchLines;
    settings.trials = kBenchTrials;
    settings.successScore = kBenchSuccessScore;
    settings.stopAfterFirstSuccess = true;
    settings.seed = 1234;
    settings.run = RunSettings::forClass(methodClass);
    settings.maxChapters = 1;
    settings.maxPages = kBenchPageCap;
    settings.pumpEvents = false;
    settings.onNotice = [](const std::string&) {};
    return settings;
}

// The value below which a share p of the values lie (p = 0.5: the lower median).
inline double benchPercentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

inline EnginePageScoring benchScoring(const BenchFixture& f, std::int32_t methodClass) {
    return EnginePageScoring({methodClass, kBenchTrials, 1, {}}, f.environment, f.methods, f.values, f.inputs,
                             f.targets);
}

}  // namespace quovix::bench
