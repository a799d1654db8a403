// The program's advices and questions name what this program does on this
// platform: its own text window, the file manager, the settings store, the
// data root it uses; never a tool of another system. And every message box
// carries one title, the name the windows' captions begin with.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/CoreHooks.h"
#include "common/ErrorReport.h"
#include "copies/prjQuovixCopies.h"
#include "platform/FakeServices.h"
#include "platform/PlatformServices.h"
#include "services/libUtilitiesVB.h"
#include "services/prjMainState.h"
#include "startup/AdviceText.h"
#include "startup/frmQualityControl.h"
#include "support/QtTestSupport.h"
#include "ui/ModalHelper.h"
#include "ui/QuovixForm.h"
#include "ui/ToolkitHooks.h"

namespace quovix::test {
namespace {

// Words for tools and places this program neither uses nor has.
const char* const kForeignWords[] = {"notepad",  "wordpad",     "my computer", "windows", "task bar",
                                     "registry", "courier new", "uninstall",   "c:\\"};

// Takes the text by value so lowercasing leaves the caller's string alone; the cast to unsigned
// char keeps tolower defined for bytes above 127. Matching is by substring, so a word counts
// inside longer words too, each word is listed at most once and in table order, and an empty text
// gives an empty list.
std::vector<std::string> foreignWordsIn(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> found;
    for (const char* word : kForeignWords) {
        if (text.find(word) != std::string::npos) found.push_back(word);
    }
    return found;
}

// Gathers every advice and question text the program builds, each with a label that names it in a
// failure message.
TEST(PlatformTexts, NoAdviceOrQuestionNamesAToolOfAnotherSystem) {
    ScriptRecord record;
    // The record fed to both list-entry advices; the third argument of comboMismatchAdviceText is
    // a position in one case and nullopt in the other.
    record.strText = "1    Playground";
    record.strValue = "3";
    const struct {
        const char* what;
        std::string text;
    } texts[] = {
        {"the question for a Method file", commandLineQuestion(CommandLineKind::Method)},
        {"the question for a trial set", commandLineQuestion(CommandLineKind::TrialSet)},
        {"the question for a script", commandLineQuestion(CommandLineKind::Script)},
        {"the exit question", exitWarningText()},
        {"the file editing advice", FileEditingAdvice()},
        {"a script line refused", scriptLineAdviceText("frmFactory, cmdGo", 3)},
        {"a script's list entry elsewhere", comboMismatchAdviceText(4, record, 1)},
        {"a script's list entry missing", comboMismatchAdviceText(4, record, std::nullopt)},
        {"a problem's explanation", adviceDocument(AdviceKind::Problem, "A problem.", "Continue")},
        {"an error log not shown", errorLogNotShownText("/home/u/QUOVIX/Error Log/Error Log.qtxt")},
    };
    for (const auto& [what, text] : texts) {
        // Comparing with an empty list makes a failure print the words found, followed by the
        // label and the whole text.
        EXPECT_EQ(foreignWordsIn(text), std::vector<std::string>{}) << what << ":\n" << text;
    }
    // What the texts say instead.
    EXPECT_NE(commandLineQuestion(CommandLineKind::Method).find("its own text window"), std::string::npos);
    // Besides naming no foreign tool, each text must name the platform's own one in the words
    // checked here.
    EXPECT_NE(adviceDocument(AdviceKind::Problem, "A problem.", "Continue").find("QUOVIX's own text window"),
              std::string::npos);
    EXPECT_NE(scriptLineAdviceText("x", 1).find("your file manager"), std::string::npos);
    EXPECT_NE(exitWarningText().find("settings store"), std::string::npos);
}

TEST(PlatformTexts, AMissingSystemRandomSourceIsReportedInThisSystemsWords) {
    // The fakes are reset before and after, so the missing seed stays within this test.
    platform::reset();
    clearRecordedErrors();
    platform::fakes().system.seed = std::nullopt;
    // With no seed, the key read returns 0 and records exactly one error with source "111" instead
    // of failing outright.
    EXPECT_EQ(ReadCryptographyKeyLUVB(), 0);
    ASSERT_EQ(recordedErrors().size(), 1u);
    EXPECT_EQ(recordedErrors()[0].description,
              "Cannot read the system's random source - we have used other methods so this can be ignored!");
    EXPECT_EQ(recordedErrors()[0].source, "111");
    clearRecordedErrors();
    platform::reset();
}

TEST(PlatformTexts, EveryMessageBoxOfTheProgramHasTheWindowsTitle) {
    hooks::resetAll();
    ui::installToolkitHooks();
    ui::clearModalScript();
    // Three boxes reach the toolkit in three ways: a hook message with no title, a question that
    // passes none, and one given kMessageBoxTitle; each must end up with the same title.
    hooks::message("A message without a title of its own.");
    MBYesNoLUVB("A yes or no question?");
    MBYesNoCancelLUVB("A question?", kMessageBoxTitle);
    ASSERT_EQ(ui::modalTranscript().size(), 3u);
    for (const ui::ModalRecord& box : ui::modalTranscript()) {
        EXPECT_EQ(box.title, QStringLiteral(u"QUOVIX\u00AE")) << box.text.toStdString();
        // The title must also be the start of the Reception's caption, so boxes and windows share
        // one name.
        EXPECT_TRUE(ui::patternCaption(QStringLiteral("frmReception")).startsWith(box.title));
    }
    ui::clearModalScript();
    hooks::resetAll();
}

}  // namespace
}  // namespace quovix::test
