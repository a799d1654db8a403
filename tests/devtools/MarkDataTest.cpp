/*
 * Checks the plain text functions behind the two mark-data windows. markData1Lines and
 * markData2Lines take a list of lines and return them with chosen values wrapped in red bold font
 * tags. markLinesOf splits a file's text at CRLF, and markTextOf joins lines back. Each case table
 * carries a description that is printed when its comparison fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/MarkData.h"

namespace quovix::test {
namespace {

using Lines = std::vector<std::string>;

// The exact wrap that both marking functions put around a marked value.
const std::string kOpen = "<font color='red'><b>";
const std::string kClose = "</b></font>";

TEST(MarkDataTest, MarkData1MarksOneRadiusLineForEachArming) {
    const std::string marker = "03 Ball, 300-000-015<br>";
    const std::string radius = "5 Radius,  200-000-008, 12<br>";
    // Only the last comma-separated field, 12, is wrapped, and the <br> stays outside the tags.
    const std::string marked = "5 Radius,  200-000-008, " + kOpen + "12" + kClose + "<br>";
    struct Case {
        const char* what;
        Lines input;
        Lines expected;
    };
    // In the first case a second marker before any Radius line does not stack: only the Radius
    // line right after it is marked, and the next one is left as it is.
    const Case cases[] = {
        {"two markers, one Radius line",
         {marker, "01 x<br>", marker, radius, radius},
         {marker, "01 x<br>", marker, marked, radius}},
        {"a Radius line without a marker", {radius, "text"}, {radius, "text"}},
        {"a marker line holding the Radius text",
         {marker + radius},
         {"03 Ball, 300-000-015" + kClose + "<br>5 Radius,  200-000-008, " + kOpen + "12" + kClose + "<br>"}},
        {"case counts", {marker, "5 radius,  200-000-008, 1<br>"}, {marker, "5 radius,  200-000-008, 1<br>"}},
        {"one blank after the comma is another text",
         {marker, "5 Radius, 200-000-008, 1<br>"},
         {marker, "5 Radius, 200-000-008, 1<br>"}},
    };
    // The empty second argument means no progress is reported.
    for (const Case& c : cases) EXPECT_EQ(markData1Lines(c.input, {}), c.expected) << c.what;
}

TEST(MarkDataTest, MarkData1ReportsEveryHundredthLine) {
    std::vector<std::int32_t> reported;
    // 250 lines report 100 and 200 only, once each; 250 is not a multiple of 100, so nothing is
    // reported for the end.
    markData1Lines(Lines(250, "x"), [&reported](std::int32_t line) { reported.push_back(line); });
    EXPECT_EQ(reported, (std::vector<std::int32_t>{100, 200}));
}

TEST(MarkDataTest, MarkData2MarksTheMethodEntries) {
    // The section heading joins its words with &nbsp;, and lines after it are split into
    // /-separated fields with a run of &nbsp; counted as one /.
    const std::string heading = "<b>The&nbsp;Environment&nbsp;AND&nbsp;these&nbsp;Objects</b>";
    struct Case {
        const char* what;
        Lines input;
        Lines expected;
    };
    const Case cases[] = {
        {"before the section: the entry behind the last &nbsp; less its <br>, every occurrence",
         {"Speed: 600-000-001&nbsp;Speed<br>"},
         {kOpen + "Speed" + kClose + ": 600-000-001&nbsp;" + kOpen + "Speed" + kClose + "<br>"}},
        {"lines without 600- stay", {"a&nbsp;b<br>"}, {"a&nbsp;b<br>"}},
        {"an empty entry leaves the line",
         {"600-000-001 Speed&nbsp;", "600-000-002<br>"},
         {"600-000-001 Speed&nbsp;", "600-000-002<br>"}},
        {"in the section: the fourth field, &nbsp; runs as one /",
         {heading, "x/600-000-003&nbsp;&nbsp;Turn/Left/Tail"},
         {heading, "x/600-000-003&nbsp;&nbsp;Turn/" + kOpen + "Left" + kClose + "/Tail"}},
        {"the heading itself, holding 600-, goes by the section's rule",
         {"The&nbsp;Environment&nbsp;AND&nbsp;these&nbsp;Objects 600-"},
         {"The&nbsp;Environment&nbsp;AND&nbsp;" + kOpen + "these" + kClose + "&nbsp;Objects 600-"}},
        {"a section line with fewer than four fields stays",
         {heading, "600-000-005/Run"},
         {heading, "600-000-005/Run"}},
    };
    for (const Case& c : cases) EXPECT_EQ(markData2Lines(c.input), c.expected) << c.what;
}

TEST(MarkDataTest, LinesSplitAtCrLfAndJoinWithOneAfterEach) {
    // Empty text gives no lines at all, but a trailing CRLF gives a final empty line, and joining
    // puts CRLF after every line, the last included, so {"a", ""} comes back as "a\r\n\r\n".
    EXPECT_EQ(markLinesOf(""), Lines{});
    EXPECT_EQ(markLinesOf("a\r\nb"), (Lines{"a", "b"}));
    EXPECT_EQ(markLinesOf("a\r\n"), (Lines{"a", ""}));
    EXPECT_EQ(markTextOf({"a", ""}), "a\r\n\r\n");
    EXPECT_EQ(markTextOf({}), "");
}

}  // namespace
}  // namespace quovix::test
