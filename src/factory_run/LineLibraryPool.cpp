#include "factory_run/LineLibraryPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include "common/DataRoot.h"
#include "common/ErrorReport.h"
#include "common/FileStore.h"
#include "common/libDataTypeConversions.h"
#include "common/libStringHandling.h"
#include "engine/Words.h"
#include "language/CompilerText.h"
#include "language/prjFunctionalAnalysis.h"
#include "services/libUtilitiesVB.h"

namespace quovix {

const char* const kLineLibraryIntroduction =
    "In the Line Library you can examine all the lines of code which "
    "are used by the Methods of the Library. Only Methods written in QUOVIX Basic "
    "are stored and used; QUOVIX C is written for demonstration only.";
const char* const kLineLibraryUse =
    "In the Factory, you can use the contents of the Line Library as a starting "
    "point. This is equivalent to Horizontal Gene Transfer in the "
    "biological world. ";

std::vector<std::int64_t> curLineLibraryWordsGP;

namespace {

constexpr const char* kLineLibraryModule = "frmLineLibrary";
constexpr const char* kLineLibrarySeparator = "----------";

// The text's lines, split at LF with a CR before it dropped (files may come with either ending).
std::vector<std::string> lineLibraryTextLines(const std::string& text) {
    // Dropping a trailing CR makes CRLF and LF files give the same lines and codes.
    std::vector<std::string> lines = splitText(text, "\n");
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
}

std::int32_t lineLibraryClassNumber(const std::string& classText) {
    const std::optional<double> value = numberFromText(trimSpaces(classText));
    // A class text that is not a number gives -1, which sorts before every class and matches none.
    return value ? static_cast<std::int32_t>(*value) : -1;
}

}  // namespace

bool lineLibraryAcceptedClass(const std::string& classText) {
    // The match is on exact text, so "11 " or "011" is not accepted, although it would read as 11
    // when sorted.
    static const char* const kAccepted[] = {"1",  "2",  "3",  "11", "12", "13", "14",
                                            "21", "22", "23", "24", "30", "34"};
    return std::any_of(std::begin(kAccepted), std::end(kAccepted),
                       [&](const char* accepted) { return classText == accepted; });
}

std::optional<std::string> lineLibraryCode(const std::string& line) {
    // The comment is cut before the colon is sought, so a colon inside a comment is no label: "3:
    // x = 1 ' a: b" gives label "3" and code "x = 1".
    const std::string code = line.substr(0, line.find('\''));
    const std::size_t colon = code.find(':');
    if (colon == std::string::npos) return std::nullopt;
    std::string label = trimSpaces(code.substr(0, colon));
    if (label.empty() || !NumericLimitsVetLUVB(label, 1, 32)) return std::nullopt;
    std::string rest = trimSpaces(code.substr(colon + 1));
    if (rest.empty()) return std::nullopt;
    return rest;
}

bool lineLibraryRowsFromFile(const std::string& content, std::vector<LineLibraryRow>& rows,
                             std::string& problem) {
    const std::vector<std::string> sections = splitText(content, kLineLibrarySeparator);
    if (sections.size() < 2) {
        problem = "no record separator";
        return false;
    }
    const std::vector<std::string> head = lineLibraryTextLines(sections[1]);
    if (head.size() < 6) {
        problem = "no class line in the first section";
        return false;
    }
    LineLibraryRow row;
    row.id = trimSpaces(head[1]);
    row.name = trimSpaces(head[3]);
    row.methodClass = head[5];
    // A class that is not accepted still returns true, so its file is neither logged nor listed as
    // skipped.
    if (!lineLibraryAcceptedClass(row.methodClass)) return true;
    if (sections.size() < 3) {
        problem = "no code section";
        return false;
    }
    // Only the section after the head is read; any later section is ignored, and lines that give
    // no code are passed over without a report.
    for (const std::string& line : lineLibraryTextLines(sections[2])) {
        const std::optional<std::string> code = lineLibraryCode(line);
        if (!code) continue;
        // The same row is reused, so each pushed copy carries the Method's id, name and class with
        // its own code.
        row.code = *code;
        rows.push_back(row);
    }
    return true;
}

void lineLibraryMarkDuplicates(std::vector<LineLibraryRow>& rows) {
    std::unordered_map<std::string, std::int32_t> counts;
    for (const LineLibraryRow& row : rows) ++counts[row.code];
    for (LineLibraryRow& row : rows) row.copies = counts[row.code];
}

std::filesystem::path lineLibraryMethodsFolder() {
    return dataPath({"Library", "Methods"});
}

std::vector<LineLibraryRow> lineLibraryLoad(const std::filesystem::path& folder,
                                            std::vector<std::string>* skipped) {
    std::vector<LineLibraryRow> rows;
    std::vector<std::string> names;
    try {
        // A Library without Methods lists nothing.
        if (!isDirectory(folder)) return rows;
        names = listFiles(folder);
    } catch (...) {
        reportCurrentException("GridLoader", kLineLibraryModule, true);
        return rows;
    }
    // Each file has its own try, so a file that fails to read or parse is skipped and the rest
    // still load; rows are added only when the whole file was accepted.
    for (const std::string& name : names) {
        try {
            std::vector<LineLibraryRow> fileRows;
            std::string problem;
            if (lineLibraryRowsFromFile(readTextFile(folder / name), fileRows, problem)) {
                rows.insert(rows.end(), fileRows.begin(), fileRows.end());
                continue;
            }
            if (skipped) skipped->push_back(name);
            ErrorInfo info;
            info.number = 800;
            info.description = "The Method file '" + name + "' was skipped: " + problem;
            info.procedure = "GridLoader";
            info.isForm = true;
            info.module = kLineLibraryModule;
            info.source = "112";
            reportError(info);
        } catch (...) {
            if (skipped) skipped->push_back(name);
            reportCurrentException("GridLoader", kLineLibraryModule, true);
        }
    }
    // The sort is stable, so rows of one class keep the order their files and lines were read in.
    std::stable_sort(rows.begin(), rows.end(), [](const LineLibraryRow& a, const LineLibraryRow& b) {
        return lineLibraryClassNumber(a.methodClass) < lineLibraryClassNumber(b.methodClass);
    });
    // Copies are counted over all classes at once, so a line shared by two classes counts in both.
    lineLibraryMarkDuplicates(rows);
    return rows;
}

std::int64_t lineLibraryWord(const std::string& code, std::int32_t methodClass, std::int32_t pageLines) {
    // The page length is held to 1 to 32, e.g. 40 gives 32 and 0 gives 1.
    const std::int32_t lines = std::clamp(pageLines, 1, 32);
    std::vector<std::string> text(static_cast<std::size_t>(lines) + 1, code);
    text[0].clear();
    // The translator's error flag and report are not read: the word is taken whatever they say.
    bool errorFlag = false;
    std::string report;
    const InstructionTable table =
        QuovixBasicToInstructionsKernelPVBS(text, kVirtualMethodID, errorFlag, report, methodClass);
    return engine::InstructionsToCurrency(table[1]);
}

bool lineLibraryRowOfClass(const LineLibraryRow& row, std::int32_t methodClass) {
    return lineLibraryClassNumber(row.methodClass) == methodClass;
}

std::vector<std::int64_t> lineLibraryPool(const std::vector<LineLibraryRow>& rows, std::int32_t methodClass,
                                          std::int32_t pageLines) {
    std::vector<std::int64_t> pool;
    try {
        // Identical lines translate alike, so each distinct code is translated once.
        std::unordered_map<std::string, std::int64_t> words;
        for (const LineLibraryRow& row : rows) {
            if (!lineLibraryRowOfClass(row, methodClass)) continue;
            auto found = words.find(row.code);
            if (found == words.end()) {
                found = words.emplace(row.code, lineLibraryWord(row.code, methodClass, pageLines)).first;
            }
            // One word per row, not per distinct code, so a line's share of the pool follows how
            // often it occurs.
            pool.push_back(found->second);
        }
    } catch (...) {
        // On a failure the words gathered before it are still returned.
        reportCurrentException("LineLibraryToCurrency", kLineLibraryModule, true);
    }
    return pool;
}

std::string lineLibraryWordHex(std::int64_t word) {
    return HexStringFromCurrencyLDTC(word);
}

}  // namespace quovix
