// Every page the engine lets a search keep is one that the program's own compiler reads back, in the run's
// Environment and class, as the very page that was scored; and the pages it refuses are pages that the
// compiler refuses or reads as another page. Random words, biased towards calls of the Environment's
// Methods and towards properties at the edges, in the example Environment and in one holding only the
// required Methods and the built-in functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LanguageEnvFixture.h"
#include "common/ErrorReport.h"
#include "common/libStringHandling.h"
#include "engine/Interpreter.h"
#include "engine/PageRules.h"
#include "engine/RunCodes.h"
#include "engine/Words.h"
#include "language/CompilerText.h"
#include "language/CurrentEnvironment.h"
#include "language/EnvironmentService.h"
#include "language/prjCompiler.h"
#include "language/prjStringReturn.h"

namespace quovix {
namespace {

using engine::InstructionRecord;
using engine::Word;

constexpr std::int32_t kPageLines = 4;

// The current Environment as the engine reads it.
struct EngineCopy {
    std::vector<std::int32_t> table;
    std::vector<std::int32_t> lines = std::vector<std::int32_t>(engine::METHODS_MAX + 1);
    std::vector<std::int32_t> classes = std::vector<std::int32_t>(engine::METHODS_MAX + 1);
    engine::BuiltinTable builtins;
    std::vector<double> envValues = std::vector<double>(engine::ENV_PROPERTIES_MAX + 1);
    std::int32_t properties = 0;
    std::int32_t envProperties = 0;
    std::int32_t objects = 0;
    std::int32_t methods = 0;  // slots in use, 1..methods

    explicit EngineCopy(std::int32_t methodClass)
        : table(lngMethodInstructionsGP.data(),
                lngMethodInstructionsGP.data() + MethodInstructionTable::kSize) {
        const CurrentQuosRecord& q = CurrentQuosGP;
        for (std::size_t m = 1; m < q.lngMethodClasses.size() && m < classes.size(); ++m) {
            classes[m] = q.lngMethodClasses[m];
            lines[m] = q.lngMethodLines[m];
            if (classes[m] != 0) methods = static_cast<std::int32_t>(m);
        }
        classes[0] = methodClass;
        lines[0] = kPageLines;
        builtins.setNames(q.strMethodNames);
        builtins.setPositionProperties({1, 2});  // the example's XAxis and YAxis
        properties = static_cast<std::int32_t>(q.strPropertyNames.size()) - 1;
        envProperties = static_cast<std::int32_t>(q.strEnvPropertyNames.size()) - 1;
        objects = static_cast<std::int32_t>(q.strObjectNames.size()) - 1;
        for (int e = 1; e <= engine::ENV_PROPERTIES_MAX; ++e)
            envValues[static_cast<std::size_t>(e)] = 3.0 + e;
    }

    // Slot 0 holding the compiled records of a page.
    void setPage(const InstructionTable& records) {
        for (std::int32_t l = 1; l <= kPageLines; ++l)
            for (int f = 0; f < engine::kRecordStride; ++f)
                table[MethodInstructionTable::index(f, l, 0)] =
                    records[static_cast<std::size_t>(l)][static_cast<std::size_t>(f)];
    }
};

// A word of random bits whose fields lean towards what can be told apart: calls of slots in use and just
// beyond, properties around the Environment's counts.
Word biasedWord(std::mt19937_64& random, const EngineCopy& copy) {
    const auto upTo = [&random](std::int32_t n) { return static_cast<std::int32_t>(random() % (n + 1)); };
    InstructionRecord r{};
    r[engine::fieldType] = random() % 2 == 0 ? 7 : upTo(6);
    r[engine::fieldLHS] = upTo(3);
    r[engine::fieldEPrp] = random() % 4 == 0 ? upTo(31) : upTo(copy.envProperties + 1);
    r[engine::fieldOpr] = upTo(3);
    r[engine::fieldRHS1] = upTo(7);
    r[engine::fieldProp1] = random() % 4 == 0 ? upTo(31) : upTo(copy.properties + 1);
    r[engine::fieldRHS2] = upTo(7);
    r[engine::fieldProp2] = random() % 4 == 0 ? upTo(31) : upTo(copy.properties + 1);
    r[engine::fieldGoto] = upTo(15);
    r[engine::fieldMethod] = random() % 8 == 0 ? upTo(127) : upTo(copy.methods + 1);
    r[engine::fieldSteps] = upTo(127);
    // Spare bits carry anything in a word of random bits.
    constexpr std::uint64_t kSpare = ~std::uint64_t{0xECF99FE7F9E7F0FE};
    return static_cast<Word>(static_cast<std::uint64_t>(engine::InstructionsToCurrency(r)) |
                             (random() & kSpare));
}

// What a page does when it runs, in enough trials to tell two pages apart; a refused page is run all the
// same, to compare what it would do.
std::string behaviour(EngineCopy& copy, const Word* words, std::uint64_t seed, std::int32_t methodClass) {
    auto running = std::make_unique<engine::Interpreter>();
    engine::Interpreter& interpreter = *running;
    interpreter.setPageRulesChecked(false);
    interpreter.attach(copy.table.data(), copy.lines.data(), copy.classes.data());
    interpreter.setBuiltins(&copy.builtins);
    if (words != nullptr) interpreter.setPageWords(words, kPageLines, methodClass);
    std::mt19937_64 random(seed);
    std::vector<double> values(engine::kTrialBlock);
    std::vector<double> next(engine::kTrialBlock);
    std::ostringstream out;
    out.precision(17);
    for (int trial = 0; trial < 6; ++trial) {
        for (double& v : values) v = static_cast<double>(random() % 41) - 20.0;
        std::fill(next.begin(), next.end(), 0.0);
        engine::TrialView view;
        view.values = values.data();
        view.next = engine::isDynamicClass(methodClass) ? next.data() : nullptr;
        view.envProperties = copy.envValues.data();
        view.envPropertyCount = copy.envProperties;
        view.objects = copy.objects;
        view.properties = copy.properties;
        const bool objectsIn = engine::hasObjectParams(methodClass);
        view.paramR = objectsIn ? 1.0 + static_cast<double>(random() % 7) : static_cast<double>(random() % 9);
        view.paramS = objectsIn ? 1.0 + static_cast<double>(random() % 7) : static_cast<double>(random() % 9);
        interpreter.seedRandom(seed);
        interpreter.setTotalBudget(engine::LRM_PER_TRIALS);
        const engine::RunOutcome run = interpreter.run(0, view);
        // A jump of Type 6 to its own line reads back as Type 2, whose run error has its own number.
        const double code = run.code == engine::kRunSelfJumpLessShown ? engine::kRunSelfJumpLess : run.code;
        out << code << ' ' << run.result << ' ' << run.lineReached << ' ' << run.linesRun;
        for (double r : run.registers) out << ' ' << r;
        if (view.next != nullptr) {
            for (std::size_t i = 0; i < next.size(); ++i)
                if (next[i] != 0.0) out << " [" << i << "] " << next[i];
        }
        out << '\n';
    }
    return out.str();
}

// Whether the engine refuses the page before it runs: the page of words, or (null) slot 0's records.
engine::Interpreter::Refusal refused(EngineCopy& copy, const Word* words, std::int32_t methodClass) {
    auto judging = std::make_unique<engine::Interpreter>();
    judging->attach(copy.table.data(), copy.lines.data(), copy.classes.data());
    judging->setBuiltins(&copy.builtins);
    if (words != nullptr) judging->setPageWords(words, kPageLines, methodClass);
    engine::TrialView counts;
    counts.properties = copy.properties;
    counts.envPropertyCount = copy.envProperties;
    counts.objects = copy.objects;
    EXPECT_NE(judging->prepare(0, counts), nullptr);
    return judging->pageRefusal();
}

class SearchPagesReadBack : public test::LanguageEnvTest {
protected:
    // Compiles the page's listing lines as the review and the Laboratory compile a Method (as the Method
    // being built); true when no pass found an error, showed advice or logged one.
    bool compiles(const std::array<Word, kPageLines + 1>& page, std::int32_t methodClass, std::string& text,
                  InstructionTable& records) {
        lngMethodClassGP = methodClass;
        CurrentQuosGP.strMethodIDs[0] = kVirtualMethodID;  // as the review and the Laboratory set it
        std::vector<std::string> lines{""};
        text.clear();
        for (std::int32_t l = 1; l <= kPageLines; ++l) {
            lines.push_back(std::to_string(l) + ": " +
                            IntegerToVbOrCppPSR(page[static_cast<std::size_t>(l)], kPageLines,
                                                kCodeLanguageBasic, "PageSaveToDiskPFHR"));
            text += lines.back() + "\n";
        }
        advice.shown.clear();
        clearRecordedErrors();
        bool errorFlag = false;
        records = QuovixBasicToInstructionsPVBS(lines, kVirtualMethodID, false, errorFlag, methodClass);
        return !errorFlag && advice.shown.empty() && recordedErrors().empty();
    }

    void checkEnvironment(const std::string& environment, int pagesPerClass) {
        std::mt19937_64 random(20261214);
        for (std::int32_t methodClass : {1, 2, 3, 11, 12, 13, 14, 21, 22, 23, 24}) {
            lngMethodClassGP = methodClass;
            FillEnvironmentComboBox(methodClass);
            ASSERT_TRUE(CurrentQuosCreation(environment) && FillCurrentMethodArray())
                << environment << (advice.shown.empty() ? "" : advice.shown.back().text);
            EngineCopy copy(methodClass);
            int kept = 0;
            for (int n = 0; n < pagesPerClass; ++n) {
                std::array<Word, kPageLines + 1> page{};
                for (std::int32_t l = 1; l <= kPageLines; ++l)
                    page[static_cast<std::size_t>(l)] = biasedWord(random, copy);

                const engine::Interpreter::Refusal refusal = refused(copy, page.data(), methodClass);

                std::string text;
                InstructionTable records;
                const bool read = compiles(page, methodClass, text, records);
                const std::string where =
                    environment + ", class " + std::to_string(methodClass) + ":\n" + text;
                if (refusal.code == 0.0) {
                    ++kept;
                    ASSERT_TRUE(read) << where << (advice.shown.empty() ? "" : advice.shown[0].text)
                                      << (recordedErrors().empty() ? "" : recordedErrors()[0].description);
                    copy.setPage(records);
                    ASSERT_EQ(behaviour(copy, page.data(), n, methodClass),
                              behaviour(copy, nullptr, n, methodClass))
                        << where;
                    continue;
                }
                // Refused: the compiler refuses it, or reads it back as a page that does something else
                // (where the trials reach the line). Three kinds of line are refused although the compiler
                // reads them back: NextStep with no property to show (so the value would go nowhere), cx as
                // an object in a standalone call of a Sub of class 23 or 24 (which the compiler takes in some
                // places only), and a call of VirtualMethod (which no Method can run).
                if (!read) continue;
                copy.setPage(records);
                if (behaviour(copy, page.data(), n, methodClass) != behaviour(copy, nullptr, n, methodClass))
                    continue;
                const std::string line = splitText(text, "\n")[static_cast<std::size_t>(refusal.line - 1)];
                const bool nextStep = line.find("NextStep") != std::string::npos;
                const bool standaloneCx = (methodClass == 23 || methodClass == 24) &&
                                          line.find('=') == std::string::npos &&
                                          line.find("cx") != std::string::npos;
                const bool virtualMethod = line.find("VirtualMethod(") != std::string::npos;
                ASSERT_TRUE(nextStep || standaloneCx || virtualMethod)
                    << "refused with " << refusal.code << " at line " << refusal.line << ", " << where;
            }
            // Enough pages of each class are kept to mean something.
            EXPECT_GT(kept, pagesPerClass / 20) << environment << ", class " << methodClass;
            lngMethodClassGP = -1;
        }
    }
};

TEST_F(SearchPagesReadBack, InTheExampleEnvironment) {
    checkEnvironment("Playground", 400);
}

TEST_F(SearchPagesReadBack, InAnEnvironmentOfTheRequiredMethodsAndBuiltInFunctions) {
    test::writeBuiltinsEnvironment(root);
    checkEnvironment("BuiltIns", 400);
}

}  // namespace
}  // namespace quovix
