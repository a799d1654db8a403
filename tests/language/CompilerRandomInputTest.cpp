/*
 * Compiles 2000 randomly generated methods against the example environment and checks two things:
 * no compiler fault is ever logged, and every table compiled without the error flag holds only
 * values its instruction word can encode. randomInputTokens supplies a vocabulary of real words
 * and near misses. randomInputLine assembles lines from it, with occasional raw bytes mixed in.
 * randomInputFieldsFit checks each record against engine::kFieldLayout. The generator has a fixed
 * seed, so a failing case repeats on every run. The environment installed at the start is reset at
 * the end, together with the hooks.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/ErrorReport.h"
#include "engine/Words.h"
#include "language/CompilerTestSupport.h"
#include "language/CurrentEnvironment.h"

namespace quovix {
namespace {

// Words of the language and its near misses, so that random lines reach deep
// into the passes instead of failing at the first word.
const std::vector<std::string>& randomInputTokens() {
    // Built once, on the first call, and returned by reference, so each pick reads from the same
    // vector without copying it. The tab and the non-ASCII byte sequences test how the passes cope
    // with characters outside the language.
    static const std::vector<std::string> tokens{"ax",
                                                 "bx",
                                                 "cx",
                                                 "dx",
                                                 "R",
                                                 "S",
                                                 "r",
                                                 "s",
                                                 "1",
                                                 "2",
                                                 "3",
                                                 "4",
                                                 "0",
                                                 "9",
                                                 "33",
                                                 "99999999999",
                                                 "-1",
                                                 "=",
                                                 "==>",
                                                 "<",
                                                 ">=",
                                                 "+",
                                                 "-",
                                                 "*",
                                                 "/",
                                                 "if",
                                                 "If",
                                                 "then",
                                                 "goto",
                                                 "GoTo",
                                                 "Out",
                                                 "for",
                                                 "steps",
                                                 "Steps",
                                                 "Wait",
                                                 "Reset",
                                                 "Reset()",
                                                 "SquareRoot(ax)",
                                                 "Sin(",
                                                 ")",
                                                 "(",
                                                 ",",
                                                 ".",
                                                 "R.XAxis",
                                                 "S.YAxis",
                                                 "cx.Speed",
                                                 "Cx.",
                                                 "E.West",
                                                 "Constant(E.West)",
                                                 "Constant(",
                                                 "NextStep(R.XAxis)",
                                                 "DistBtwn2Objcts(R,",
                                                 "S)",
                                                 "R_MovesTo_S_Fll",
                                                 "Explode",
                                                 "Simulator(1,2,3)",
                                                 "Rock.Speed",
                                                 ".x.",
                                                 "(.)",
                                                 "'",
                                                 ":",
                                                 "1:",
                                                 "2:",
                                                 "Dim",
                                                 "Private",
                                                 "Function",
                                                 "End",
                                                 "Sub",
                                                 "LibraryOnly",
                                                 "10ToPower32()",
                                                 "..",
                                                 ",,",
                                                 "e.",
                                                 "\t",
                                                 "\xC3\xA9",
                                                 "\xFF",
                                                 "%",
                                                 "&H",
                                                 "1.5",
                                                 "1E99"};
    return tokens;
}

// Builds one line of 0 to 11 pieces. Each piece is a run of raw bytes with chance 1 in 10, and a
// token otherwise. Each piece is then followed by a space with chance 8 in 10, so two tokens
// sometimes fuse, as in "ax=". The number of draws varies from line to line, so every later line
// depends on the exact order of the draws here.
std::string randomInputLine(std::mt19937& random) {
    const auto& tokens = randomInputTokens();
    std::uniform_int_distribution<int> wordCount(0, 11);
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> mode(0, 9);
    std::string line;
    const int n = wordCount(random);
    for (int i = 0; i < n; ++i) {
        // A draw of 0 out of 0 to 9 gives the raw-byte branch one time in ten.
        if (mode(random) == 0) {
            // A run of raw bytes now and then.
            std::uniform_int_distribution<int> byte(1, 255);
            // The run length reuses the 0 to 9 distribution, so a draw of 0 adds no bytes at all
            // for this piece.
            for (int k = mode(random); k > 0; --k) line += static_cast<char>(byte(random));
        } else {
            line += tokens[pick(random)];
        }
        // Draws 0 to 7 out of 0 to 9 append the space; otherwise the next piece abuts this one.
        if (mode(random) < 8) line += ' ';
    }
    return line;
}

// Accepts a record only if slot 0 is zero and the type is 0, 2, 3 or 7. These are the types that
// appear in CompilerTest's expected records. Each slot from fieldType to fieldSteps must also lie
// in 0 to 2^width - 1 for its width in kFieldLayout. A negative value fails as well as an
// oversized one.
bool randomInputFieldsFit(const engine::InstructionRecord& r) {
    if (r[0] != 0) return false;
    const std::int32_t type = r[engine::fieldType];
    if (type != 0 && type != 2 && type != 3 && type != 7) return false;
    for (int field = engine::fieldType; field <= engine::fieldSteps; ++field) {
        // For a field of width w the largest storable value is (1 << w) - 1; a width of 4 gives
        // 15.
        const std::int32_t max = (1 << engine::kFieldLayout[field].width) - 1;
        if (r[field] < 0 || r[field] > max) return false;
    }
    return true;
}

// Any text must compile without a logged fault, and every table that comes back error-free must
// fit its words.
TEST(CompilerRandomInput, AnyTextGivesATableAndAnErrorFreeTableFitsItsWords) {
    test::installExampleEnvironment();
    // Mixes the classes the compiler knows with values it does not, such as 0, 99 and -1. Indexing
    // by method % 17 cycles through all 17, so each class gets about 117 of the 2000 methods.
    const std::int32_t classes[] = {1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, 30, 34, 0, 99, -1};
    std::mt19937 random(20261214);
    // Up to 36 lines, so some methods reach the 34 lines at which CompilerTest sees error L3.
    std::uniform_int_distribution<int> lineCount(0, 36);
    // One method in four gets "i: " line numbers.
    std::uniform_int_distribution<int> coin(0, 3);
    int errorFree = 0;
    for (int method = 0; method < 2000; ++method) {
        const std::int32_t methodClass = classes[method % std::size(classes)];
        // Index 0 holds an empty string so that line i sits at index i, the same one-based layout
        // every compileLines call uses.
        std::vector<std::string> lines{""};
        const int n = lineCount(random);
        const bool numbered = coin(random) == 0;
        for (int i = 1; i <= n; ++i)
            lines.push_back((numbered ? std::to_string(i) + ": " : "") + randomInputLine(random));
        // The third argument is false exactly when the lines carry numbers, matching
        // CompilerTest's numbered calls. In the assertion below, gtest streams the message only on
        // failure, so front() is reached only when the error list is non-empty.
        const auto result = test::compileLines(lines, methodClass, !numbered);
        // A fault inside the compiler would be trapped and logged: none may occur.
        ASSERT_TRUE(recordedErrors().empty()) << recordedErrors().front().handlerText() << " for class "
                                              << methodClass << " line 1 '" << (n > 0 ? lines[1] : "") << "'";
        // Flagged methods are skipped; only error-free tables are held to the encoding check.
        if (result.errorFlag) continue;
        ++errorFree;
        // Every row is checked, including row 0 and the rows past the last line. CompilerTest
        // shows those rows as all-zero records, which pass.
        for (std::size_t l = 0; l < result.table.size(); ++l)
            ASSERT_TRUE(randomInputFieldsFit(result.table[l])) << "line " << l << " of class " << methodClass;
    }
    // Guards against a vacuous pass: if every method were flagged, no table would ever have been
    // checked.
    EXPECT_GT(errorFree, 0);
    // Restores the shared state the Compiler fixture also resets in its TearDown.
    resetCurrentEnvironment();
    hooks::resetAll();
}

}  // namespace
}  // namespace quovix
