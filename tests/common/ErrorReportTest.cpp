/*
 * Tests two pieces of process-wide state: the error record with its replaceable sink and nested
 * gatherings, and the core hooks for advice, questions, event pumping, the advice level and the
 * user-input hold. A report goes to the newest live gathering, or else to an installed sink, or
 * else to the record that recordedErrors reads. Because all of this is global, each test clears
 * the record or resets the hooks first and puts the defaults back at the end. A sink that captures
 * a local vector is removed before that vector goes out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"

namespace quovix {
namespace {

TEST(ErrorReport, RaisedErrorIsReportedWithProcedureAndSource) {
    clearRecordedErrors();
    try {
        // The arguments are number, description and source. The catch turns the thrown error into
        // a report that names the procedure and the module.
        raiseError(800, "Text too long", "114");
    } catch (...) {
        reportCurrentException("StringPackOnLeftLSH", "libStringHandling");
    }
    ASSERT_EQ(recordedErrors().size(), 1u);
    const ErrorInfo& e = recordedErrors().front();
    EXPECT_EQ(e.number, 800);
    EXPECT_EQ(e.source, "114");
    // Without the third argument, the place is named as a Module in the text.
    EXPECT_EQ(e.handlerText(),
              "Error 800 (Text too long) in procedure StringPackOnLeftLSH of Module libStringHandling");
}

TEST(ErrorReport, InstalledSinkReceivesReportsInsteadOfTheRecord) {
    clearRecordedErrors();
    std::vector<ErrorInfo> seen;
    setErrorSink([&](const ErrorInfo& e) { seen.push_back(e); });
    try {
        throw std::out_of_range("index");
    } catch (...) {
        // The true flag makes handlerText name the place as a Form instead of a Module.
        reportCurrentException("Form_Load", "frmFactory", true);
    }
    setErrorSink(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    // A std::out_of_range that the program did not raise becomes error 9, described as Subscript
    // out of range.
    EXPECT_EQ(seen[0].number, 9);
    EXPECT_EQ(seen[0].handlerText(),
              "Error 9 (Subscript out of range) in procedure Form_Load of Form frmFactory");
    // With a sink installed, nothing reaches the record.
    EXPECT_TRUE(recordedErrors().empty());
}

TEST(ErrorReport, AGatheringKeepsReportsFromTheLoggerWhileItLives) {
    clearRecordedErrors();
    std::vector<ErrorInfo> seen;
    setErrorSink([&](const ErrorInfo& e) { seen.push_back(e); });
    {
        ErrorGathering outer;
        {
            ErrorGathering inner;
            // Both reports go to inner, the newest gathering; outer and the sink see neither.
            reportError({800, "first", "P", false, "M", "112", 0});
            reportError({800, "second", "P", false, "M", "112", 0});
            EXPECT_EQ(inner.errors().size(), 2u);
        }
        // Once inner is gone, outer is the newest gathering and takes the report.
        reportError({800, "third", "P", false, "M", "112", 0});
        ASSERT_EQ(outer.errors().size(), 1u);
        EXPECT_EQ(outer.errors()[0].description, "third");
    }
    // With no gathering left, the report reaches the sink.
    reportError({800, "fourth", "P", false, "M", "112", 0});
    setErrorSink(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].description, "fourth");
}

// A raised error keeps its source; a fault the program did not raise (a text
// a conversion refused, a bad subscript) is a serious problem and never
// fatal; only running out of memory is.
TEST(ErrorReport, AFaultNotRaisedIsSeriousAndOnlyLackOfMemoryIsFatal) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        long number;
        const char* source;
    };
    // Raised errors keep the number and source they were given. Faults not raised map by kind: no
    // number in a text or a non-std throw gives 5, an overflow 6 and a bad subscript 9, all with
    // source 113. std::bad_alloc alone gives 7 with 114.
    const Case cases[] = {
        {"raised as fatal", [] { raiseError(800, "fatal", "114"); }, 800, "114"},
        {"raised as trivial", [] { raiseError(800, "trivial", "111"); }, 800, "111"},
        {"a text no number", [] { (void)std::stol(".5E1"); }, 5, "113"},
        {"a subscript", [] { (void)std::vector<int>{}.at(1); }, 9, "113"},
        {"an overflow", [] { throw std::overflow_error("big"); }, 6, "113"},
        {"not a std exception", [] { throw 42; }, 5, "113"},
        {"out of memory", [] { throw std::bad_alloc(); }, 7, "114"},
    };
    for (const Case& c : cases) {
        clearRecordedErrors();
        try {
            c.fault();
        } catch (...) {
            reportCurrentException("chkLineNumbers_Click", "frmLaboratory", true);
        }
        ASSERT_EQ(recordedErrors().size(), 1u) << c.name;
        EXPECT_EQ(recordedErrors()[0].number, c.number) << c.name;
        EXPECT_EQ(recordedErrors()[0].source, c.source) << c.name;
        EXPECT_EQ(recordedErrors()[0].procedure, "chkLineNumbers_Click") << c.name;
    }
    clearRecordedErrors();
}

TEST(CoreHooks, DefaultsAnswerHarmlesslyAndInstalledHooksAreCalled) {
    hooks::resetAll();
    // With no hooks installed, advice answers 0 and a question answers vbCancel.
    EXPECT_EQ(hooks::advice({}), 0);
    EXPECT_EQ(hooks::question({}), vbCancel);
    int pumped = 0;
    hooks::setEventPump([&] { ++pumped; });
    // The sink answers vbYes only for the prompt Sure?, so the question below shows that the
    // request reaches it unchanged.
    hooks::setQuestionSink([](const QuestionRequest& q) { return q.prompt == "Sure?" ? vbYes : vbNo; });
    hooks::pumpEvents();
    EXPECT_EQ(pumped, 1);
    EXPECT_EQ(hooks::question({"Sure?", "QUOVIX", vbYesNo}), vbYes);
    hooks::resetAll();
}

TEST(CoreHooks, AGatheringKeepsAdviceUnshownAndTheNewestTakesIt) {
    std::vector<std::string> shown;
    hooks::setAdviceSink([&](const AdviceRequest& request) {
        shown.push_back(request.calledFrom);
        return 1;
    });
    {
        hooks::AdviceGathering outer;
        {
            hooks::AdviceGathering inner;
            // While a gathering lives, advice is kept in the newest one, is not shown and answers
            // 0, whatever the sink would answer.
            EXPECT_EQ(hooks::advice({"Continue", "", "", "first", 114, "ONE", true}), 0);
            ASSERT_EQ(inner.advices().size(), 1u);
            EXPECT_EQ(inner.advices()[0].calledFrom, "ONE");
        }
        hooks::advice({"Continue", "", "", "second", 0, "TWO", false});
        ASSERT_EQ(outer.advices().size(), 1u);
        EXPECT_EQ(outer.advices()[0].calledFrom, "TWO");
    }
    // After both gatherings end, advice reaches the sink again and returns its 1; only THREE was
    // ever shown.
    EXPECT_EQ(hooks::advice({"Continue", "", "", "third", 0, "THREE", false}), 1);
    EXPECT_EQ(shown, std::vector<std::string>{"THREE"});
    hooks::resetAll();
}

// Work's own level stands above the user's while it lives, the newest first,
// and never reaches the advice window; holds of the user's input nest and the
// window code is told once when the first begins and once when the last ends.
TEST(CoreHooks, WorkHoldsItsAdviceLevelAndTheUsersInputByScope) {
    int usersLevel = 1;
    std::vector<int> levelsSet;
    AdviceWindowState window;
    // The window state gives the user's level through level and would receive any change through
    // setLevel, which this test expects never to be called.
    window.level = [&] { return usersLevel; };
    window.setLevel = [&](int level) { levelsSet.push_back(level); };
    hooks::setAdviceWindowState(window);
    std::vector<bool> holds;
    hooks::setInputHold([&](bool held) { holds.push_back(held); });
    try {
        // Both guards are locals, so the exception below runs their destructors in reverse order,
        // restoring the level and letting go of the hold.
        const hooks::AdviceLevelForWork expert(2);
        const hooks::UserInputHold held;
        EXPECT_EQ(hooks::adviceLevel(), 2);
        {
            const hooks::AdviceLevelForWork users(0);
            // A nested hold does not tell the window code again; only the outermost begin and end
            // reach setInputHold.
            const hooks::UserInputHold again;
            EXPECT_EQ(hooks::adviceLevel(), 0);
            EXPECT_EQ(hooks::adviceLevelForWork(), 0);
        }
        EXPECT_EQ(hooks::adviceLevel(), 2);
        EXPECT_TRUE(hooks::userInputHeld());
        throw std::runtime_error("the work ends early");
    } catch (const std::runtime_error&) {
    }
    // With no work level left, adviceLevel falls back to the window's level, which is usersLevel,
    // 1.
    EXPECT_EQ(hooks::adviceLevel(), 1);
    EXPECT_EQ(hooks::adviceLevelForWork(), std::nullopt);
    EXPECT_TRUE(levelsSet.empty()) << "the advice window never saw the work's level";
    EXPECT_FALSE(hooks::userInputHeld());
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
    hooks::resetAll();
}

}  // namespace
}  // namespace quovix
