// The engine's scorer fed random pages (random words, hand-made fields, calls
// of the built-in Methods, line counts and classes out of range) on random
// trial data (huge, tiny and zero values, targets of 0): every page ends in a
// code the run-code table knows, never a crash or a sanitizer report.

#include <gtest/gtest.h>

#include <iomanip>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/Random.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

constexpr int kFuzzPages = 3000;

double randomTrialValue(Xoshiro256& rng) {
    static constexpr double kExtremes[] = {0.0,    -0.0,     1e300,        -1e300,
                                           1e-300, 4.9e-324, 2147483648.0, -2147483649.0};
    if (rng.next() % 8 == 0) return kExtremes[rng.next() % std::size(kExtremes)];
    return static_cast<double>(static_cast<std::int64_t>(rng.next() % 2001) - 1000) / 8.0;
}

// Values and targets anywhere; inputs mostly object numbers, for the classes that take them.
void randomTrialData(EngineArrays& a, Xoshiro256& rng) {
    for (double& v : a.values) v = randomTrialValue(rng);
    for (double& v : a.inputs)
        v = rng.next() % 4 == 0 ? randomTrialValue(rng) : static_cast<double>(rng.next() % 9);
    for (double& v : a.targets) v = rng.next() % 10 == 0 ? 0.0 : randomTrialValue(rng);
}

TEST(FuzzScorer, RandomPagesOnRandomTrialDataEndInAKnownCode) {
    // Every code a page can end with is one the run-code table reports in words.
    std::set<std::int64_t> topLevel;
    std::set<std::int64_t> lineLevel;
    for (const RunCodeText& e : topLevelRunTexts()) topLevel.insert(e.number);
    for (const RunCodeText& e : lineLevelRunTexts()) lineLevel.insert(e.number);
    auto known = [&](double code) {
        if (code == kScoreRan) return true;
        if (isTopLevelRunCode(code)) return topLevel.count(static_cast<std::int64_t>(code)) == 1;
        const std::int64_t c = lineLevelRunNumber(code);
        return c != 111 && lineLevel.count(c) == 1 && code == lineLevelRunCode(static_cast<std::int32_t>(c));
    };
    const std::int32_t classes[] = {0, 1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24, 34, 99, -5};
    Xoshiro256 rng(std::uint64_t{20260101});
    EngineArrays a;
    for (double& v : a.values) v = static_cast<double>(rng.next() % 17) - 3.0;
    // Object numbers in range, but for the last trial; targets rarely 0, so most pages run.
    for (double& v : a.inputs) v = static_cast<double>(1 + rng.next() % 7);
    a.setTrial(TRIALS_MAX, -2.0, 9.0, 1.0);
    for (double& v : a.targets) v = static_cast<double>(rng.next() % 500);
    std::vector<double> env(ENV_PROPERTIES_MAX + 1, 2.5);
    std::vector<std::int32_t> flags(PROPERTIES_MAX + 2);
    // Some slots are the built-in Methods, at the places and in the case a Library may give them.
    std::vector<std::string> names(METHODS_MAX);
    const char* builtins[] = {"VirtualMethod",   "constant",  "NextStep",      "Reset",
                              "ObjectNumber",    "Simulator", "RandomInteger", "CURRENTSTEP",
                              "NumberOfObjects", "Wait"};
    for (int i = 0; i < 10; ++i) names[static_cast<std::size_t>(5 + 11 * i)] = builtins[i];
    BuiltinTable table;
    table.setNames(names);
    PageScorer scorer;
    scorer.setBuiltins(&table);
    for (int page = 0; page < kFuzzPages; ++page) {
        if (page % 50 == 0) randomTrialData(a, rng);
        for (int m = 0; m < METHODS_MAX; m += page % 2 ? 9 : 11) {
            a.lines[m] = static_cast<std::int32_t>(rng.next() % 40) - 4;  // some out of range
            a.classes[m] = classes[rng.next() % std::size(classes)];
            for (int l = 1; l <= METHOD_LINES_MAX; ++l) {
                InstructionRecord rec{};
                InstructionsFromCurrency(rec, static_cast<Word>(rng.next()), 1);
                if (rng.next() % 8 == 0) rec[fieldGoto] = static_cast<std::int32_t>(rng.next());  // hand-made
                if (rng.next() % 8 == 0) rec[fieldProp1] = static_cast<std::int32_t>(rng.next());
                if (rng.next() % 8 == 0) rec[fieldEPrp] = static_cast<std::int32_t>(rng.next());
                if (rng.next() % 4 == 0)
                    rec[fieldMethod] = 5 + 11 * static_cast<std::int32_t>(rng.next() % 10);
                std::copy(rec.begin(), rec.end(), a.record(m, l));
            }
        }
        a.classes[0] = classes[1 + rng.next() % 11];
        for (std::int32_t& f : flags) f = rng.next() % 3 == 0 ? 1 : 0;
        if (page % 5 == 0) flags[1] = 999;
        ScoreRequest q = a.request(static_cast<std::int32_t>(rng.next() % 24) - 2, page % 2 ? 0.5 : 0.0);
        q.envProperties = env.data();
        q.envPropertyCount = static_cast<std::int32_t>(rng.next() % 40) - 4;  // some beyond the array's 32
        q.objects = static_cast<std::int32_t>(rng.next() % 10) - 1;
        q.propertyTargets = flags.data();
        q.propertyTargetCount = 1 + static_cast<std::int32_t>(rng.next() % flags.size());
        q.step = static_cast<std::int32_t>(rng.next() % 110) - 3;
        q.strict = page % 3 == 0;
        const ScoreResult r = scorer.score(q);
        ASSERT_TRUE(known(r.code)) << std::setprecision(17) << r.code;
        ASSERT_LE(r.linesRun, LRM_PER_TRIALS);
        ASSERT_GE(r.score, 0.0);
    }
}

}  // namespace
}  // namespace quovix::engine
