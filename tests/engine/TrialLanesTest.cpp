// The trials' errors are worked out by two builds, for baseline x86-64 and for AVX2 (TrialPairs.h): both
// must give the very same bits, and the baseline is tested on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "engine/Random.h"
#include "engine/TrialPairs.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

// Puts back the build chosen at start-up after each test.
class TrialLanes : public ::testing::Test {
protected:
    void TearDown() override { setTrialLanesWide(wideAtStart_); }

    // The wide build, or a skip where this processor or build has none.
    bool wideOrSkip() {
        if (!trialLanesWideAvailable()) return false;
        return setTrialLanesWide(true);
    }

private:
    bool wideAtStart_ = trialLanesWide();
};

bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult sameScore(const ScoreResult& a, const ScoreResult& b) {
    const bool same =
        a.code == b.code && a.linesRun == b.linesRun && sameBits(a.score, b.score) &&
        a.abandoned == b.abandoned && a.lastRun.code == b.lastRun.code &&
        a.lastRun.lineReached == b.lastRun.lineReached && a.lastRun.linesRun == b.lastRun.linesRun &&
        sameBits(a.lastRun.result, b.lastRun.result) &&
        std::memcmp(a.lastRun.registers.data(), b.lastRun.registers.data(), sizeof(double) * 4) == 0;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "code " << a.code << " / " << b.code << ", score " << a.score << " / " << b.score << ", lines "
           << a.linesRun << " / " << b.linesRun;
}

// Slot 0 scored from its records, from its words, and from its words drawn afresh, by the build chosen
// now; each scorer starts afresh, so neither build sees what the other kept.
std::array<ScoreResult, 3> scoreSlotZero(EngineArrays& a, const ScoreRequest& base) {
    std::vector<Word> words(kLinesPerMethod);
    for (int l = 1; l <= a.lines[0]; ++l) {
        InstructionRecord rec{};
        std::copy(a.record(0, l), a.record(0, l) + kRecordStride, rec.begin());
        words[static_cast<std::size_t>(l)] = InstructionsToCurrency(rec);
    }
    std::array<ScoreResult, 3> results;
    for (int way = 0; way < 3; ++way) {
        PageScorer scorer;
        ScoreRequest q = base;
        q.pageWords = way == 0 ? nullptr : words.data();
        q.freshPage = way == 2;
        results[static_cast<std::size_t>(way)] = scorer.score(q);
    }
    return results;
}

// Scores slot 0 by both builds, which must agree to the last bit.
void expectBothBuildsAgree(EngineArrays& a, const ScoreRequest& q, int page) {
    setTrialLanesWide(false);
    const auto narrow = scoreSlotZero(a, q);
    ASSERT_TRUE(setTrialLanesWide(true));
    const auto wide = scoreSlotZero(a, q);
    for (std::size_t way = 0; way < 3; ++way)
        ASSERT_TRUE(sameScore(narrow[way], wide[way]))
            << "page " << page << ", " << q.trials << " trials, way " << way;
}

TEST_F(TrialLanes, TheBuildIsChosenAtStartUpAndCanBeForced) {
    struct Case {
        bool available;
        const char* setting;
        bool wide;
    };
    for (const Case& c : {Case{true, nullptr, true}, Case{true, "baseline", false}, Case{true, "", true},
                          Case{true, "wide", true}, Case{false, nullptr, false}, Case{false, "wide", false}})
        EXPECT_EQ(trialLanesWideAtStart(c.available, c.setting), c.wide)
            << c.available << " " << (c.setting == nullptr ? "(none)" : c.setting);
    // What this process chose at start-up follows its environment (a ctest runs these with "baseline").
    EXPECT_EQ(trialLanesWide(),
              trialLanesWideAtStart(trialLanesWideAvailable(), std::getenv("QUOVIX_TRIAL_LANES")));
    EXPECT_FALSE(setTrialLanesWide(false));
    EXPECT_FALSE(trialLanesWide());
    EXPECT_EQ(setTrialLanesWide(true), trialLanesWideAvailable());
    EXPECT_EQ(trialLanesWide(), trialLanesWideAvailable());
}

// Every trial count (so every split into groups of four, a pair and one alone), answers exact in all, some
// or none of a group's lanes, targets whose inverse is exact or not, of 0 (measured absolutely) and at the
// ends of the range, with and without abandonment.
TEST_F(TrialLanes, BothBuildsJudgeEveryGroupOfTrialsAlike) {
    if (!wideOrSkip()) GTEST_SKIP() << "no AVX2 build on this processor";
    const double targets[] = {3.0, 0.5, 1024.0, -8.0, 0.1, 0x1p-1022, 0x1p-1070, 1e140, -7.25, 1e-300};
    for (const std::int32_t c : {1, 11}) {
        EngineArrays a;
        a.setMethod(0, c, {assign(ax, c == 1 ? codeR : two, plus, ax)});
        for (int pattern = 0; pattern < 4; ++pattern) {
            for (int n = 1; n <= TRIALS_MAX; ++n) {
                for (int t = 1; t <= n; ++t) {
                    const double target = c == 11 && t % 5 == 0 ? 0.0 : targets[t % 10];
                    const bool exact =
                        pattern == 0 || (pattern == 1 && t % 3 != 0) || (pattern == 2 && t % 7 == 0);
                    const double answer = c == 1 ? (exact ? target : target * 1.5 + 0.25) : 2.0;
                    a.setTrial(t, c == 1 ? answer : 1.0, c == 1 ? 0.0 : 2.0,
                               c == 1  ? target
                               : exact ? 2.0
                                       : target);
                }
                for (const double weakest : {0.0, 1.0, 1e20}) {
                    expectBothBuildsAgree(a, a.request(n, weakest), pattern * 100 + n);
                    if (HasFatalFailure()) return;
                }
            }
        }
    }
}

// Random pages of every shape, scored by both builds over every trial count, their inputs at and beyond the
// edges of the operand limits (a result beyond them, a divisor too small, a NaN), so that pages run with
// all their trials at once, meet the limits and stop at a run error, are abandoned, or run one by one.
TEST_F(TrialLanes, BothBuildsScoreEveryPageAlike) {
    if (!wideOrSkip()) GTEST_SKIP() << "no AVX2 build on this processor";
    Xoshiro256 rng(std::uint64_t{39003});
    auto pick = [&rng](std::int32_t n) {
        return static_cast<std::int32_t>(rng.next() % static_cast<std::uint64_t>(n));
    };
    const double limit = kOperandLimit;
    const double smallest = 1.0 / kOperandLimit;
    const double inputs[] = {0.0,
                             -0.0,
                             1.0,
                             0.5,
                             3.0,
                             -2.0,
                             1e6,
                             1e75,
                             1e100,
                             -1e149,
                             limit,
                             -limit,
                             std::nextafter(limit, 0.0),
                             std::nextafter(limit, HUGE_VAL),
                             smallest,
                             std::nextafter(smallest, 0.0),
                             -smallest,
                             1e-160,
                             std::numeric_limits<double>::quiet_NaN()};
    const std::int32_t classes[] = {1, 2, 3, 11, 13, 21};
    EngineArrays a;
    for (int page = 0; page < 6000; ++page) {
        const std::int32_t c = classes[pick(page % 4 == 0 ? 6 : 3)];
        const std::int32_t lines = 1 + pick(page % 3 == 0 ? 12 : 5);
        for (int l = 1; l <= lines; ++l) {
            const std::int32_t roll = pick(20);
            Line line = assign(pick(4), pick(8), pick(4), pick(8), std::array{0, 1, 4, 5}[pick(4)]);
            if (roll >= 13) {
                // Mostly forward; now and then back or to its own line, which the loops give back.
                const std::int32_t target = roll == 19 ? 1 + pick(l) : l + 1 + pick(lines - l + 2);
                line = jump(std::array{2, 3, 6}[pick(3)], pick(4), pick(8), pick(4), pick(8), target);
            }
            a.setMethod(99, c, {line});
            std::copy(a.record(99, 1), a.record(99, 1) + kRecordStride, a.record(0, l));
        }
        a.lines[0] = lines;
        a.classes[0] = c;
        const int trials = 1 + page % TRIALS_MAX;
        // Mostly plain inputs, so that most pages run; in some pages one trial, or every trial, at an edge.
        const int edges = page % 5;
        for (int t = 1; t <= trials; ++t) {
            const bool edge = edges == 0 || (edges == 1 && pick(trials) == 0);
            const double r = edge ? inputs[pick(19)] : inputs[pick(7)] + pick(4);
            const double s = edge ? inputs[pick(19)] : inputs[pick(7)] - pick(4);
            a.setTrial(t, c >= 11 ? 1 + pick(7) : r, c >= 11 ? 1 + pick(7) : s, 1.0 + pick(9) * 0.5);
        }
        expectBothBuildsAgree(a, a.request(trials, page % 4 == 0 ? 0.0 : std::array{0.5, 3.0, 1e9}[pick(3)]),
                              page);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quovix::engine
