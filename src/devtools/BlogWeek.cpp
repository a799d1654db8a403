/*
 * Builds and writes the web diary's weekly page as server-side script text. blogWeekPage joins
 * fixed line tables with a few computed lines (week number, title, one date heading per day), each
 * ended through addLine. blogWeekDay turns a week and day into a calendar date, and BlogWeekWrite
 * saves the page under blogWeekFileName.
 */
#include "devtools/BlogWeek.h"

#include <chrono>

#include "common/FileStore.h"
#include "common/libFilehandling.h"
#include "common/libStringHandling.h"

namespace quovix {

namespace {

// Worked number for week 201, day 1: 39515 + 7·201 + 1 = 40923 days after the base date.
constexpr long kBlogWeekDayOffset = 39515;
// Every line, the last one included, ends with this pair, so the page ends with CR LF.
const std::string kBlogCrLf = "\r\n";

// Lines 1 to 8 of the head; then come the week number, an empty line and the
// title line.
const char* const kBlogHeadStart[] = {
    "<% @LANGUAGE = QuovixBasic %>",
    "",
    "<!-- #include virtual=\"include_asp.asp\" -->",
    "<!-- #include file=\"include_blog.asp\" -->",
    "",
    "<%",
    "Dim lngWeek",
    "",
};

// Lines 12 to 34 of the head.
const char* const kBlogHeadEnd[] = {
    "%>",
    "",
    "<!-- #include virtual=\"include_html_js.asp\" -->",
    "",
    "<script language=\"JavaScript\">",
    "<!--Hide from old browsers",
    "",
    "// End Hide -->",
    "</script>",
    "",
    "",
    "<%",
    "'Box(6)",
    "",
    "'To reduce chances of bombardment we have slight delay at server",
    "'Time in millisecs so '500' is 0.5 secs",
    "Call ServerDelay(500)",
    "",
    "BlogStart(lngWeek)",
    "%>",
    "",
    "<hr>",
    "",
};

// Repeated unchanged after each of the seven date headings; nothing of the date enters it.
const char* const kBlogDayAfterHeading[] = {
    "",
    "<A href=\"images/final/lg_.jpg\" target=_blank>",
    "<IMG src=\"images/thumbs/tn_.jpg\">",
    "</a>",
    "",
    "<p>",
    "<br><br>",
    "",
};

const char* const kBlogTail[] = {"", "<%", "BlogEnd(lngWeek)", "%>", "", "</body>", "</html>"};

void addLine(std::string& page, const std::string& line) {
    page += line;
    page += kBlogCrLf;
}

}  // namespace

DateTime blogWeekDay(std::int32_t week, int day) {
    using namespace std::chrono;
    // The date is counted from the base in days with std::chrono, so month lengths and leap years
    // need no handling here.
    const sys_days date = sys_days(year(1899) / December / 30) + days(kBlogWeekDayOffset + 7L * week + day);
    const year_month_day ymd(date);
    DateTime result;
    result.year = static_cast<int>(ymd.year());
    result.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    result.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    return result;
}

// The line count is 8 head lines, 3 week lines, 23 more head lines, 7 × (1 heading + 8) day lines
// and 7 tail lines: 104.
std::string blogWeekPage(std::int32_t week) {
    std::string page;
    for (const char* line : kBlogHeadStart) addLine(page, line);
    addLine(page, "lngWeek = " + std::to_string(week));
    addLine(page, "");
    addLine(page,
            std::string("strTitle = strTitle & \"Week \" & Cstr(lngWeek) & \" of ") + kBlogDiaryTitle + "\"");
    for (const char* line : kBlogHeadEnd) addLine(page, line);
    for (int day = 1; day <= 7; ++day) {
        const DateTime date = blogWeekDay(week, day);
        // The anchor is named by the day of the month, and seven days in a row never repeat a day
        // number, so the names stay distinct within a page.
        addLine(page,
                "<h3><a name=\"" + std::to_string(date.day) + "\">" + DateExpandedLT(date, false) + "</h3>");
        for (const char* line : kBlogDayAfterHeading) addLine(page, line);
    }
    for (const char* line : kBlogTail) addLine(page, line);
    return page;
}

std::string blogWeekFileName(std::int32_t week) {
    return "week" + StringPackOnLeftLSH(std::to_string(week), 3, "0") + ".asp";
}

void BlogWeekWrite(const std::filesystem::path& folder, std::int32_t week) {
    // The folder is made first, because the save below needs it to exist.
    makeFolders(folder);
    saveTextFileAtomically(folder / blogWeekFileName(week), blogWeekPage(week));
}

}  // namespace quovix
