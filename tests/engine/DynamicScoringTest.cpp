#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/BuiltinMethods.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

constexpr int kNextStepSlot = 3;
constexpr int kConstantSlot = 4;

// Three objects, two properties; property 1 is the one that counts unless a test says otherwise.
struct Dynamic {
    EngineArrays a;
    BuiltinTable table;
    std::vector<std::int32_t> flags = {0, 1, 0, 0};  // elements 0..P+1
    std::vector<double> env = std::vector<double>(ENV_PROPERTIES_MAX + 1);
    PageScorer scorer;

    Dynamic() {
        std::vector<std::string> names(10);
        names[kNextStepSlot] = "NextStep";
        names[kConstantSlot] = "Constant";
        table.setNames(names);
        scorer.setBuiltins(&table);
        a.setMethod(kNextStepSlot, 1, {});
        a.setMethod(kConstantSlot, 1, {});
    }
    // Object o, property p of trial t: `now` at step s, and the target the caller derived from step s+1.
    void set(int o, int p, int t, int s, double now, double target) {
        a.value(o, p, t, s) = now;
        a.targets[static_cast<std::size_t>(o + 8 * (p + 33 * t))] = target;
    }
    ScoreRequest request(std::int32_t trials, int step = 1) {
        ScoreRequest q = a.request(trials);
        q.step = step;
        q.objects = 3;
        q.properties = 2;
        q.propertyTargets = flags.data();
        q.propertyTargetCount = static_cast<std::int32_t>(flags.size());
        q.envProperties = env.data();
        q.envPropertyCount = 2;
        return q;
    }
};

Line nextStep(std::int32_t lhs, std::int32_t object, std::int32_t prop) {
    Line l = call(lhs, kNextStepSlot, object);
    l.prop1 = prop;
    return l;
}

Line readProp(std::int32_t lhs, std::int32_t object, std::int32_t prop, std::int32_t opr, std::int32_t b) {
    Line l = assign(lhs, object, opr, b);
    l.prop1 = prop;
    return l;
}

TEST(DynamicScoring, APredictionIsMeasuredAgainstTheChangeTheTargetAsksFor) {
    struct Case {
        const char* what;
        std::vector<Line> code;
        double errorPerTrial;
    };
    // Object R (2) moves property 1 from 10 to 12; property 2 (not flagged) from 5 to 9.
    const Case cases[] = {
        {"does nothing", {}, 1.0},
        {"exact", {readProp(ax, codeR, 1, plus, two), nextStep(ax, codeR, 1)}, 1e-16},
        {"half way", {readProp(ax, codeR, 1, plus, one), nextStep(ax, codeR, 1)}, 0.5},
        {"overshoots by the change",
         {readProp(ax, codeR, 1, plus, two), assign(ax, ax, plus, two), nextStep(ax, codeR, 1)},
         1.0},
        {"a property that does not count", {nextStep(ax, codeR, 2)}, 1.0},
    };
    for (const Case& c : cases) {
        Dynamic d;
        for (int t = 1; t <= 4; ++t) {
            d.a.setTrial(t, 2.0, 0.0, 0.0);
            d.set(2, 1, t, 1, 10.0, 12.0);
            d.set(2, 2, t, 1, 5.0, 9.0);
            d.set(1, 1, t, 1, 3.0, 7.0);  // not the primary object: does not count in class 21
        }
        d.a.setMethod(0, 21, {});
        for (const Line& l : c.code) {
            d.a.setMethod(9, 1, {l});
            std::copy(d.a.record(9, 1), d.a.record(9, 1) + kRecordStride, d.a.record(0, ++d.a.lines[0]));
        }
        const ScoreResult r = d.scorer.score(d.request(4));
        EXPECT_EQ(r.code, kScoreRan) << c.what;
        EXPECT_DOUBLE_EQ(r.score, scoreFromErrors(4, 4 * c.errorPerTrial)) << c.what;
    }
}

TEST(DynamicScoring, EachClassScoresItsOwnObjectsAtTheGivenStep) {
    // Step 6. Objects 1..3 of the environment; object 4 lies beyond it and never counts.
    Dynamic d;
    d.a.setTrial(1, 2.0, 3.0, 0.0);
    d.set(1, 1, 1, 6, 4.0, 8.0);  // moves
    d.set(2, 1, 1, 6, 5.0, 5.0);  // stays: measured against its value
    d.set(3, 1, 1, 6, 0.0, 0.0);  // stays at 0: measured absolutely
    d.set(4, 1, 1, 6, 1.0, 100.0);
    d.a.setMethod(0, 23, {});
    EXPECT_DOUBLE_EQ(d.scorer.score(d.request(1, 6)).score, scoreFromErrors(1, 1.0 / 3.0));
    d.a.setMethod(0, 24, {});  // the primary object R = 2 is the one that stays
    EXPECT_DOUBLE_EQ(d.scorer.score(d.request(1, 6)).score, scoreFromErrors(1, 1.0 / 3.0));
    d.a.setMethod(0, 22, {});  // only R = 2 counts, and it stays
    EXPECT_DOUBLE_EQ(d.scorer.score(d.request(1, 6)).score, scoreFromErrors(1, 1e-16));

    // Class 23 doubling every object's property: dx counts the objects, cx holds each in turn (code 2 reads
    // cx.1, the property of the object in cx).
    d.a.setMethod(0, 23,
                  {assign(dx, dx, plus, one), assign(cx, dx, times, one), readProp(ax, cx, 1, times, two),
                   nextStep(ax, cx, 1), jump(2, dx, one, plus, two, 1)});
    d.set(1, 1, 1, 6, 4.0, 8.0);
    d.set(2, 1, 1, 6, 5.0, 10.0);
    d.set(3, 1, 1, 6, 3.0, 6.0);
    const ScoreResult exact = d.scorer.score(d.request(1, 6));
    EXPECT_EQ(exact.code, kScoreRan);
    EXPECT_DOUBLE_EQ(exact.score, scoreFromErrors(1, 1e-16));
}

// A page that computes nothing (no lines, a register that is not the answer, a jump to the end) answers 0
// or predicts no change: every trial that asks for an answer or a change is missed by the whole of it, so
// the page scores exactly the number of trials, in every class the scorer scores. The run's pool refuses
// that score as a page that computes nothing.
TEST(DynamicScoring, APageThatComputesNothingScoresTheNumberOfTrials) {
    const std::vector<std::vector<Line>> nothing = {
        {}, {assign(bx, one, plus, two)}, {jump(2, ax, one, plus, one, 3)}};
    for (std::int32_t methodClass : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24}) {
        for (std::int32_t trials : {1, 7, 10, 20}) {
            Dynamic d;
            for (int t = 1; t <= trials; ++t) {
                d.a.setTrial(t, 2.0, 3.0, 1.5 * t - 40.0);  // R and S are objects 2 and 3
                for (int o = 1; o <= 3; ++o) d.set(o, 1, t, 1, 10.0 * o + t, 10.0 * o + 2.0 * t + 5.0);
            }
            for (const std::vector<Line>& code : nothing) {
                d.a.setMethod(0, methodClass, {});
                for (const Line& l : code) d.a.setMethod(0, methodClass, {l});
                const ScoreResult r = d.scorer.score(d.request(trials));
                EXPECT_EQ(r.code, kScoreRan) << methodClass << " " << trials;
                EXPECT_EQ(r.score, static_cast<double>(trials))
                    << "class " << methodClass << ", " << trials << " trials, " << code.size() << " lines";
            }
        }
    }
    // Only where a trial asks for nothing does such a page score more: a target of 0 in the object classes,
    // a value asked to stay in the dynamic ones.
    Dynamic d;
    d.a.setTrial(1, 2.0, 3.0, 0.0);
    d.a.setTrial(2, 2.0, 3.0, 5.0);
    d.set(2, 1, 1, 1, 10.0, 10.0);
    d.set(2, 1, 2, 1, 10.0, 12.0);
    for (std::int32_t methodClass : {11, 21}) {
        d.a.setMethod(0, methodClass, {});
        EXPECT_EQ(d.scorer.score(d.request(2)).score, scoreFromErrors(2, 1e-16 + 1.0)) << methodClass;
    }
}

TEST(DynamicScoring, FlagsAndZeroTargetsFollowTheScoringOptions) {
    Dynamic d;
    d.a.setTrial(1, 2.0, 0.0, 0.0);
    d.set(2, 1, 1, 1, 3.0, 0.0);  // the target is 0
    d.a.setMethod(0, 21, {});
    ScoreRequest q = d.request(1);
    EXPECT_EQ(d.scorer.score(q).code, kScoreRan);  // D falls back to the change, 3
    EXPECT_DOUBLE_EQ(d.scorer.score(q).score, 1.0);
    q.strict = true;
    EXPECT_EQ(d.scorer.score(q).code, kScoreZeroTargetDynamic);

    // No flag set, or the static "no flags" mark: nothing to compare, refused whole.
    q.strict = false;
    d.flags = {0, 0, 0, 0};
    EXPECT_EQ(d.scorer.score(d.request(1)).code, kScoreInconsistent);
    d.flags = {0, 999};
    EXPECT_EQ(d.scorer.score(d.request(1)).code, kScoreInconsistent);
    // A flag beyond the count the caller gives is never read.
    d.flags = {0, 0, 1, 0};
    q = d.request(1);
    q.propertyTargetCount = 2;
    EXPECT_EQ(d.scorer.score(q).code, kScoreInconsistent);

    // Class 11: a target of 0 is measured absolutely, or refused when strict.
    Dynamic s;
    s.a.setMethod(0, 11, {assign(ax, one, plus, one)});
    s.a.setTrial(1, 2.0, 0.0, 0.0);
    q = s.request(1);
    EXPECT_EQ(s.scorer.score(q).code, kScoreRan);
    EXPECT_DOUBLE_EQ(s.scorer.score(q).score, 0.5);
    q.strict = true;
    EXPECT_EQ(s.scorer.score(q).code, kScoreZeroTargetObjects);

    // Strict object range: R = 5 is an object, but not one of this environment's 3.
    s.a.setTrial(1, 5.0, 0.0, 1.0);
    q = s.request(1);
    EXPECT_EQ(s.scorer.score(q).code, kScoreRan);
    q.strict = true;
    EXPECT_EQ(s.scorer.score(q).code, kScoreObjectOutOfRange);
    s.a.setTrial(1, 2.0, 0.0, 1.0);
    s.a.setMethod(0, 13, {assign(cx, two, plus, two), readProp(ax, cx, 1, plus, one)});  // cx.1 of object 4
    q = s.request(1);
    EXPECT_EQ(s.scorer.score(q).code, kScoreRan);
    q.strict = true;
    EXPECT_EQ(s.scorer.score(q).code, kRunObjectCxFirst);
}

TEST(DynamicScoring, TheClassicCallPassesEnvironmentFlagsAndCounts) {
    Dynamic d;
    std::vector<std::string> names(10);
    names[kNextStepSlot] = "NextStep";
    names[kConstantSlot] = "Constant";
    BuildMethodNameArray(names);
    d.env[2] = 2.0;
    d.a.setTrial(1, 2.0, 0.0, 0.0);
    d.set(2, 1, 1, 1, 10.0, 12.0);
    Line constant = call(bx, kConstantSlot);
    constant.eprp = 2;
    d.a.setMethod(0, 21, {constant, readProp(ax, codeR, 1, plus, bx), nextStep(ax, codeR, 1)});
    std::int32_t lines = 0;
    double score = 0.0;
    const double code =
        Scorer(d.a.values.data(), d.env.data(), 2, d.a.table.data(), d.a.lines.data(), 0, d.a.classes.data(),
               1, d.a.inputs.data(), d.a.targets.data(), lines, 3, 2, d.flags.data(), 1, 1, 0.0, score);
    EXPECT_EQ(code, kScoreRan);
    EXPECT_EQ(lines, 3);
    EXPECT_DOUBLE_EQ(score, 1e16);

    // The static classes pass the flags as loaded, (0, 999): two elements only.
    const std::vector<std::int32_t> asLoaded = {0, 999};
    d.a.setMethod(0, 1, {assign(ax, codeR, plus, one)});
    d.a.setTrial(1, 2.0, 0.0, 3.0);
    EXPECT_EQ(
        Scorer(d.a.values.data(), d.env.data(), 2, d.a.table.data(), d.a.lines.data(), 0, d.a.classes.data(),
               0, d.a.inputs.data(), d.a.targets.data(), lines, 3, 2, asLoaded.data(), 1, 1, 0.0, score),
        kScoreRan);
    EXPECT_DOUBLE_EQ(score, 1e16);
    BuildMethodNameArray({});
}

TEST(DynamicScoring, AReviewOfATrialBeyondThoseScoredReadsNothingOutOfRange) {
    Dynamic d;
    d.a.setTrial(1, 2.0, 0.0, 0.0);
    d.set(2, 1, 1, 1, 10.0, 12.0);
    d.a.setTrial(9, 1e9, 0.0, 0.0);  // never scored: only one trial is
    d.a.setMethod(0, 21, {readProp(ax, codeR, 1, plus, two), nextStep(ax, codeR, 1)});
    d.scorer.setReview(ReviewSettings{9, 3, 5, 0, 0, 1});
    const ScoreResult r = d.scorer.score(d.request(1));
    EXPECT_EQ(r.code, kRunObjectR);  // the stopped run's error: R is no object
    EXPECT_EQ(d.scorer.lastState().lineReached, 1);
}

}  // namespace
}  // namespace quovix::engine
