/*
 * Tests two Method-class routines: the mapping from a general and a specific choice to a class
 * number, and the search for Methods that end up calling themselves. The CallCycle fixture builds
 * a small call graph in a MethodInstructionTable, where a line of Type 7 names its callee in the
 * Method field. It also gives the current Environment IDs and names, and records each advice the
 * search shows, so a test can read the reports in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "engine/Words.h"
#include "language/CurrentEnvironment.h"
#include "language/prjMethodClasses.h"

namespace quovix {
namespace {

TEST(MethodClassFinder, MapsBothChoicesToTheClassNumber) {
    // Rows are the general choice and columns the specific one; -1 marks a pair with no class,
    // such as general 3 with specific 1.
    const std::int32_t expected[4][4] = {{1, 2, 3, -1}, {11, 12, 13, 14}, {21, 22, 23, 24}, {30, -1, -1, 34}};
    for (int general = 0; general < 4; ++general) {
        for (int specific = 0; specific < 4; ++specific)
            EXPECT_EQ(MethodClassFinderPG(general, specific), expected[general][specific]);
    }
    // A general choice past 3 or a negative specific choice gives 0 rather than a class.
    EXPECT_EQ(MethodClassFinderPG(4, 0), 0);
    EXPECT_EQ(MethodClassFinderPG(0, -1), 0);
}

class CallCycle : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentEnvironment();
        hooks::setAdviceSink([this](const AdviceRequest& request) {
            advices.push_back(request);
            return 1;
        });
        CurrentQuosGP.strMethodIDs = {"600-000-000", "600-000-001", "600-000-002", "600-000-003",
                                      "600-000-004"};
        // Slot 0 keeps an empty name, so the test Methods use slots 1 to 4 with the names A to D.
        CurrentQuosGP.strMethodNames = {"", "A", "B", "C", "D"};
        lineCounts.assign(5, 0);
    }
    void TearDown() override {
        hooks::resetAll();
        resetCurrentEnvironment();
    }

    // Method `from` gets a call line for each callee, plus one plain line.
    void calls(std::int32_t from, std::vector<std::int32_t> callees) {
        std::int32_t line = 0;
        methods.at(engine::fieldType, ++line, from) = 0;
        for (std::int32_t callee : callees) {
            ++line;
            methods.at(engine::fieldType, line, from) = 7;
            methods.at(engine::fieldMethod, line, from) = callee;
        }
        lineCounts[from] = line;
    }

    static std::string listing(std::vector<const char*> entries) {
        std::string text;
        for (const char* e : entries) text += e + std::string("\r\n");
        return text;
    }

    MethodInstructionTable methods;
    std::vector<std::int32_t> lineCounts;
    std::vector<AdviceRequest> advices;
};

TEST_F(CallCycle, NoCallsNoAdvice) {
    calls(1, {});
    calls(2, {1});
    // Method 2 calls Method 1, which calls nothing, so no chain leads back to its start; Methods 3
    // and 4 have no lines.
    MethodNonCircularityPG(methods, 4, lineCounts);
    EXPECT_TRUE(advices.empty());
}

TEST_F(CallCycle, TwoMethodsCallingEachOtherAreEachReportedOnceWithTheWholeList) {
    calls(1, {2, 2});
    calls(2, {1});
    MethodNonCircularityPG(methods, 2, lineCounts);
    // A calls B twice but is reported once, and B's own check then reports the same cycle starting
    // from B.
    ASSERT_EQ(advices.size(), 2u);
    EXPECT_EQ(advices[0].type, 113);
    EXPECT_EQ(advices[0].calledFrom, "RLILSIETNVWI");
    EXPECT_EQ(
        advices[0].text,
        "The Method 600-000-001 known as 'A', ultimately calls ITSELF which we do NOT currently allow. "
        "\r\n\r\nThe calls in the sequence are as follows\r\n\r\n" +
            listing({"600-000-001  A", "600-000-002  B", "600-000-001  A"}) +
            "Please correct this error in the Library by opening the Library of Methods and finding the "
            "problem.\r\n\r\nNote: Iteration is a well known technique in programming but in this context "
            "will almost always result in an infinite loop.\r\n");
    EXPECT_NE(advices[1].text.find(listing({"600-000-002  B", "600-000-001  A", "600-000-002  B"})),
              std::string::npos);
}

TEST_F(CallCycle, ACycleFoundWhileTheListGrowsIsReportedInEveryPass) {
    calls(1, {2});
    calls(2, {1, 3});
    calls(3, {4});
    calls(4, {});
    MethodNonCircularityPG(methods, 4, lineCounts);
    // Method 1's check: pass 2 lists A, B, A, C; pass 3 lists A, B, A, C, D. Then B's own check.
    ASSERT_GE(advices.size(), 3u);
    EXPECT_NE(
        advices[0].text.find(
            listing({"600-000-001  A", "600-000-002  B", "600-000-001  A", "600-000-003  C"}) + "Please"),
        std::string::npos);
    EXPECT_NE(advices[1].text.find(listing({"600-000-001  A", "600-000-002  B", "600-000-001  A",
                                            "600-000-003  C", "600-000-004  D"})),
              std::string::npos);
    EXPECT_NE(advices[2].text.find("The Method 600-000-002 known as 'B'"), std::string::npos);
}

TEST_F(CallCycle, CallsOutsideTheTableAreWalkedSafely) {
    // Callees -1 and 500 are outside the five named Methods. Only the call from Method 1 back to
    // itself closes a cycle, so exactly one advice is expected.
    calls(1, {-1, 500, 1});
    lineCounts[2] = 99;  // more lines than a page holds
    MethodNonCircularityPG(methods, 200, lineCounts);
    ASSERT_EQ(advices.size(), 1u);
}

}  // namespace
}  // namespace quovix
