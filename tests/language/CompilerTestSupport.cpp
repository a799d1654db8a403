/*
 * Builds a small example Library and current Environment for compiler tests, and records every
 * advice the compiler asks to show. installExampleEnvironment must run first: it clears the hooks,
 * recorded errors, current Environment, Library name lists and the recorder, installs an advice
 * sink that appends to a function-local list, then fills CurrentQuosGP and the Library lists side
 * by side. compileLines then clears the recorder, sets lngMethodClassGP, runs
 * QuovixBasicToInstructionsPVBS, and copies the table, the advice recorded during that call and
 * the lines into one CompileResult.
 */
#include "language/CompilerTestSupport.h"

#include <memory>

#include "common/ErrorReport.h"
#include "language/CurrentEnvironment.h"
#include "language/prjCompiler.h"
#include "library/prjLibraryLookups.h"

namespace quovix::test {
namespace {

// A function-local static, so the recorder outlives each test; it is emptied on install and at the
// start of every compile so results never mix.
std::vector<AdviceRequest>& recordedAdvices() {
    static std::vector<AdviceRequest> advices;
    return advices;
}

// Pushes the keyed id and name together, so the id and name lists stay the same length and index i
// of one matches index i of the other.
void addLibrary(std::vector<std::string>& ids, std::vector<std::string>& names, const std::string& id,
                const std::string& name) {
    ids.push_back(libraryNameKey(id));
    names.push_back(libraryNameKey(name));
}

}  // namespace

// Linear search in recorded order: with duplicate codes the first request wins, and a
// default-constructed request comes back when none matches.
AdviceRequest CompileResult::advice(const std::string& code) const {
    for (const AdviceRequest& request : advices) {
        if (request.calledFrom == code) return request;
    }
    return {};
}

void installExampleEnvironment() {
    // The resets come before any filling; without them the Library lists would keep the previous
    // test's entries and the new ones would be appended after them.
    hooks::resetAll();
    clearRecordedErrors();
    resetCurrentEnvironment();
    resetLibraryNameLists();
    recordedAdvices().clear();
    // Every request is appended and the sink returns 1 for each.
    hooks::setAdviceSink([](const AdviceRequest& request) {
        recordedAdvices().push_back(request);
        return 1;
    });

    struct MethodEntry {
        const char* id;
        const char* name;
        std::int32_t methodClass;
    };
    // Entry k here becomes current Method k+1, because entry 0 is the virtual Method; so
    // SquareRoot is 1 and Explode is 17, matching ExampleMethod.
    static const MethodEntry kMethods[] = {
        {"600-000-001", "SquareRoot", 1},
        {"600-000-002", "Sin", 1},
        {"600-000-003", "Cos", 1},
        {"600-000-004", "ATan", 1},
        {"600-000-005", "10ToPower32", 3},
        {"600-000-006", "DistBtwn2Objcts", 12},
        {"600-000-007", "AnglSbtnddBy2Ob", 12},
        {"600-000-008", "NextStep", 1},
        {"600-000-009", "Constant", 1},
        {"600-000-010", "Reset", 3},
        {"600-000-011", "ObjectNumber", 1},
        {"600-000-012", "Wait", 21},
        {"600-000-013", "R_Tngnts_S_AntC", 22},
        {"600-000-014", "R_MovesTo_S_Fll", 22},
        {"600-000-015", "R_MvsFrm_S_Fll", 22},
        {"600-000-016", "SumOfSquares", 2},
        {"600-000-017", "Explode", 21},
    };
    auto& env = CurrentQuosGP;
    env.strEnvironmentID = "300-000-001";
    env.strEnvironmentName = "Meadow";
    // Entry 0 is the virtual Method: empty name, class -1 and no lines, ahead of the 17 listed
    // Methods.
    env.strMethodIDs = {kVirtualMethodID};
    env.strMethodNames = {""};
    env.lngMethodClasses = {-1};
    env.lngMethodLines = {0};
    for (const MethodEntry& m : kMethods) {
        addLibrary(strLibraryMethodIDsGP, strLibraryMethodNamesGP, m.id, m.name);
        env.strMethodIDs.push_back(m.id);
        env.strMethodNames.push_back(m.name);
        env.lngMethodClasses.push_back(m.methodClass);
        env.lngMethodLines.push_back(0);
    }
    // Known to the Library only.
    addLibrary(strLibraryMethodIDsGP, strLibraryMethodNamesGP, "600-000-099", "LibraryOnly");

    // Element 0 is empty in each current list; Rock is added to the Library only, as LibraryOnly
    // is for Methods.
    env.strObjectIDs = {"", "400-000-001", "400-000-002"};
    env.strObjectNames = {"", "Ball", "Box"};
    addLibrary(strLibraryObjectIDsGP, strLibraryObjectNamesGP, "400-000-001", "Ball");
    addLibrary(strLibraryObjectIDsGP, strLibraryObjectNamesGP, "400-000-002", "Box");
    addLibrary(strLibraryObjectIDsGP, strLibraryObjectNamesGP, "400-000-003", "Rock");

    // Colour, like Rock, is known to the Library only and has no current number.
    env.strPropertyIDs = {"", "500-000-001", "500-000-002", "500-000-003", "500-000-004"};
    env.strPropertyNames = {"", "XAxis", "YAxis", "Speed", "Dif"};
    env.strEnvPropertyIDs = {"", "500-000-010"};
    env.strEnvPropertyNames = {"", "West"};
    const char* libraryProperties[][2] = {{"500-000-001", "XAxis"}, {"500-000-002", "YAxis"},
                                          {"500-000-003", "Speed"}, {"500-000-004", "Dif"},
                                          {"500-000-010", "West"},  {"500-000-011", "Colour"}};
    for (const auto& p : libraryProperties)
        addLibrary(strLibraryPropertyIDsGP, strLibraryPropertyNamesGP, p[0], p[1]);
}

// Element 0 is empty so real lines start at 1; '\r' is dropped, so CRLF and LF texts split alike.
// Example: "a\r\nb" gives {"", "a", "b"}, and "a\n" gives {"", "a"} because a trailing line end
// adds no empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines{""};
    std::string current;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

CompileResult compileLines(std::vector<std::string> lines, std::int32_t methodClass, bool laboratory,
                           const std::string& methodId) {
    recordedAdvices().clear();
    // The class goes into the global as well as the argument, because the compiler is given it
    // both ways.
    lngMethodClassGP = methodClass;
    CompileResult result;
    result.table = QuovixBasicToInstructionsPVBS(lines, methodId, laboratory, result.errorFlag, methodClass);
    // Copied after the call so only this compile's advice is kept; lines is copied afterwards too,
    // so it holds what the call left in it.
    result.advices = recordedAdvices();
    result.lines = lines;
    return result;
}

engine::InstructionRecord compileOneLine(const std::string& line, std::int32_t methodClass, bool* errorFlag) {
    const CompileResult result = compileLines({"", line}, methodClass);
    if (errorFlag != nullptr) *errorFlag = result.errorFlag;
    return result.table[1];
}

}  // namespace quovix::test
