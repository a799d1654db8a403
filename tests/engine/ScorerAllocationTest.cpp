/*
 * Checks that scoring a page makes no heap allocation once one warm-up score has run. Each test
 * scores a request once, clears the gAllocCount counter, raises gAllocWatching, scores the same
 * request 1000 times and expects the count still zero. The first test's page calls a Library
 * Method inside a loop. The second adds built-ins found by name through a BuiltinTable, plus
 * property targets.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "EngineFixture.h"

namespace quovix::engine {
namespace {

using namespace quovix::engine::testing;

TEST(ScorerAllocation, ScoringAllocatesNothingAfterWarmUp) {
    EngineArrays a;
    a.setMethod(1, 2, {assign(ax, codeR, times, codeS)});
    a.setMethod(0, 2, {call(bx, 1, codeR, codeS), assign(ax, bx, plus, one), jump(2, ax, ax, minus, one, 4)});
    for (int t = 1; t <= 10; ++t) a.setTrial(t, t, 2.0, 3.0 * t);
    auto scorer = std::make_unique<PageScorer>();
    const ScoreRequest request = a.request(10, 0.5);
    // Warm-up call: anything the scorer sets up on first use happens here, outside the watched
    // window.
    scorer->score(request);
    gAllocCount = 0;
    gAllocWatching = true;
    double sum = 0.0;
    // Summing the scores shows that each call really scored.
    for (int i = 0; i < 1000; ++i) sum += scorer->score(request).score;
    gAllocWatching = false;
    EXPECT_EQ(gAllocCount.load(), 0);
    EXPECT_GT(sum, 0.0);
}

TEST(ScorerAllocation, DynamicPagesAndBuiltinsAllocateNothingEither) {
    EngineArrays a;
    std::vector<std::string> names(4);
    names[1] = "NextStep";
    names[2] = "RandomInteger";
    BuiltinTable table;
    table.setNames(names);
    a.setMethod(1, 1, {});
    a.setMethod(2, 2, {});
    Line next = call(ax, 1, codeR);
    next.prop1 = 1;
    Line read = assign(ax, codeR, plus, bx);
    read.prop1 = 1;
    a.setMethod(0, 21, {call(bx, 2, one, two), read, next});
    for (int t = 1; t <= 10; ++t) {
        a.setTrial(t, 1 + t % 7, 0.0, 0.0);
        // Target index is o + 8 * (p + 33 * t) for object o, property p, trial t; for t = 1 that
        // is object 2, property 1, index 274.
        a.targets[static_cast<std::size_t>(1 + t % 7 + 8 * (1 + 33 * t))] = 2.0;
    }
    std::vector<std::int32_t> flags = {0, 1, 0};
    ScoreRequest request = a.request(10, 0.5);
    request.propertyTargets = flags.data();
    request.propertyTargetCount = 3;
    auto scorer = std::make_unique<PageScorer>();
    scorer->setBuiltins(&table);
    scorer->score(request);
    gAllocCount = 0;
    gAllocWatching = true;
    double sum = 0.0;
    for (int i = 0; i < 1000; ++i) sum += scorer->score(request).score;
    gAllocWatching = false;
    EXPECT_EQ(gAllocCount.load(), 0);
    EXPECT_GT(sum, 0.0);
}

}  // namespace
}  // namespace quovix::engine
