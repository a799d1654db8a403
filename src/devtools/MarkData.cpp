/*
 * Applies the two mark-up rules to a file's lines, one line at a time, and turns the file's text
 * into lines and back. markLinesOf splits the text, markData1Lines or markData2Lines marks the
 * lines, and markTextOf joins them again. Every line is checked on its own; only MarkData1's armed
 * flag and MarkData2's section flag carry over from one line to the next.
 */
#include "devtools/MarkData.h"

#include "common/libStringHandling.h"

namespace quovix {

namespace {

constexpr std::int32_t kMarkProgressEvery = 100;

bool lineHolds(const std::string& line, std::string_view text) {
    return line.find(text) != std::string::npos;
}

std::string replacedEverywhere(std::string text, std::string_view from, std::string_view to) {
    // The next search starts after the inserted text. Wrapping an entry puts the entry back inside
    // `to`, so searching from `at` would find it again and never stop.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string entryWrappedInMark(const std::string& line, const std::string& entry) {
    // An empty entry would match at every position in the line, so the line is kept as it is.
    if (entry.empty()) return line;
    return replacedEverywhere(line, entry, kMarkOpen + entry + kMarkClose);
}

// The entry of a line of the environment section: the fourth "/"-field of
// the line with "&nbsp;" as "/" and runs of "/" shortened to one.
std::string sectionEntry(const std::string& line) {
    std::string fields = replacedEverywhere(line, "&nbsp;", "/");
    ReplaceMultipleCharactersLSH(fields, "/", 1);
    const std::vector<std::string> pieces = splitText(fields, "/");
    // Indexes start at 0, so pieces[3] is the fourth field; fewer than four fields gives an empty
    // entry, which leaves the line unmarked.
    return pieces.size() >= 4 ? pieces[3] : std::string();
}

}  // namespace

std::vector<std::string> markData1Lines(const std::vector<std::string>& lines, const MarkProgress& progress) {
    std::vector<std::string> marked;
    marked.reserve(lines.size());
    bool armed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto lineNumber = static_cast<std::int32_t>(i + 1);
        if (lineNumber % kMarkProgressEvery == 0 && progress) progress(lineNumber);
        std::string line = lines[i];
        // The marker is checked before the Radius text, so a line holding both is marked on that
        // same line.
        if (lineHolds(line, kMarkData1Marker)) armed = true;
        if (armed && lineHolds(line, kMarkData1Radius)) {
            line = replacedEverywhere(line, kMarkData1Radius, std::string(kMarkData1Radius) + kMarkOpen);
            // A close tag goes before every "<br>" in the line, not just the first one.
            line = replacedEverywhere(line, "<br>", std::string(kMarkClose) + "<br>");
            armed = false;
        }
        marked.push_back(std::move(line));
    }
    return marked;
}

std::vector<std::string> markData2Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> marked;
    marked.reserve(lines.size());
    bool inSection = false;
    for (const std::string& line : lines) {
        if (lineHolds(line, kMarkData2Section)) inSection = true;
        // Lines without a Method identifier pass through unchanged, inside the section or not.
        if (!lineHolds(line, "600-")) {
            marked.push_back(line);
        } else if (inSection) {
            marked.push_back(entryWrappedInMark(line, sectionEntry(line)));
        } else {
            marked.push_back(
                entryWrappedInMark(line, replacedEverywhere(LastSliceLSH(line, "&nbsp;"), "<br>", "")));
        }
    }
    return marked;
}

std::vector<std::string> markLinesOf(const std::string& text) {
    // An empty text gives no lines, not one empty line.
    return text.empty() ? std::vector<std::string>{} : splitText(text, "\r\n");
}

std::string markTextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line also gets CR LF, so a text that is not empty always ends in CR LF.
        text += "\r\n";
    }
    return text;
}

}  // namespace quovix
