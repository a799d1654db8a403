#pragma once
// A headless search as the program runs it (the engine's scoring of the run, the search loop, the
// program's run settings), on a small fixture, shared by the search benchmarks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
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

// The class-21 set: 10 trials of Red Ball (object 1, R) stepping towards Blue Ball (object 2) at its
// Speed, its next XAxis and YAxis the properties that count; the Library's built-in Methods; 8-line pages.
struct BenchChase {};
inline constexpr std::int32_t kBenchChaseClass = 21;
inline constexpr std::int32_t kBenchChaseLines = 8;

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
    // Class 1, trials x = firstX .. firstX + trials - 1 and their polynomial as targets.
    explicit BenchFixture(const BenchTarget& target, std::int32_t trials = kBenchTrials) {
        library(1);
        for (int t = 1; t <= trials; ++t) {
            const double x = target.firstX + t - 1;
            inputs(1, t) = x;
            targets(0, 0, t) = target.y(x);
        }
    }

    explicit BenchFixture(BenchChase) {
        constexpr int kRed = 1, kBlue = 2, kX = 1, kY = 2, kSpeed = 3;
        environment.strObjectNames = {"", "RedBall", "BluBall", "GrnBall"};
        environment.strPropertyNames = {"", "XAxis", "YAxis", "Speed"};
        environment.lngPropertyTargets = {0, 1, 1, 0, 0};
        environment.dblEnvPropertyValues = {0.0, 270.0};
        // The built-in Methods every Library holds, in slots 1 onward, with the classes the Library gives.
        const std::vector<std::pair<const char*, std::int32_t>> builtins = {{"Constant", 1},
                                                                            {"NextStep", 1},
                                                                            {"Reset", 3},
                                                                            {"ObjectNumber", 1},
                                                                            {"RandomInteger", 2},
                                                                            {"CurrentStep", 3},
                                                                            {"NumberOfObjects", 3},
                                                                            {"Wait", 21},
                                                                            {"Sin", 1},
                                                                            {"Cos", 1},
                                                                            {"ATan", 1},
                                                                            {"10ToPower32", 3},
                                                                            {"AnglSbtnddBy2Ob", 12}};
        environment.strMethodNames.assign(kMethodSlots, "");
        environment.lngMethodLines.assign(kMethodSlots, 0);
        environment.lngMethodClasses.assign(kMethodSlots, 0);
        for (std::size_t m = 0; m < builtins.size(); ++m) {
            environment.strMethodNames[m + 1] = builtins[m].first;
            environment.lngMethodClasses[m + 1] = builtins[m].second;
        }
        for (int t = 1; t <= kBenchTrials; ++t) {
            inputs(1, t) = kRed;
            for (int o = 1; o <= 3; ++o) {
                values(o, kX, t, 1) = 40.0 * o * o - 13.0 * t;
                values(o, kY, t, 1) = 25.0 * t - 30.0 * o;
                values(o, kSpeed, t, 1) = 3.0 + (t + o) % 4;
            }
            const double x = values(kRed, kX, t, 1);
            const double y = values(kRed, kY, t, 1);
            const double bearing =
                engine::AngleAbsolute(x, y, values(kBlue, kX, t, 1), values(kBlue, kY, t, 1));
            const double speed = values(kRed, kSpeed, t, 1);
            targets(kRed, kX, t) = x + speed * engine::sinDegrees(bearing);
            targets(kRed, kY, t) = y + speed * engine::cosDegrees(bearing);
            targets(kRed, kSpeed, t) = speed;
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

// Keeps every page scored and the weakest pool score it was scored against.
class RecordingScoring : public PageScoring {
public:
    explicit RecordingScoring(PageScoring& inner) : inner_(inner) {}
    PageScore scorePage(const RunPage& page, std::int32_t lines, double weakest) override {
        pages.push_back(page);
        weakestScores.push_back(weakest);
        return inner_.scorePage(page, lines, weakest);
    }
    engine::BreedingRules breedingRules() const override { return inner_.breedingRules(); }
    std::vector<RunPage> pages;
    std::vector<double> weakestScores;

private:
    PageScoring& inner_;
};

// The value below which a share p of the values lie (p = 0.5: the lower median).
inline double benchPercentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size()))) - 1;
    return values[std::min(at, values.size() - 1)];
}

inline EnginePageScoring benchScoring(const BenchFixture& f, std::int32_t methodClass,
                                      std::int32_t trials = kBenchTrials) {
    return EnginePageScoring({methodClass, trials, 1, {}}, f.environment, f.methods, f.values, f.inputs,
                             f.targets);
}

}  // namespace quovix::bench
