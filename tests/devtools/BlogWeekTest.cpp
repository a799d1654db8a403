/*
 * Checks the page text, the day dates and the file names that the BlogWeek functions produce,
 * without touching the disk. pageLines splits a page on CR LF and drops the empty piece after the
 * last terminator, so vector indexes match the page's line numbers. The tests pin fixed lines of
 * the first and last weeks, the date arithmetic of blogWeekDay, the ordinal suffix of every
 * heading in the run, and the zero-padded file name.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/libStringHandling.h"
#include "devtools/BlogWeek.h"

namespace quovix::test {
namespace {

std::vector<std::string> pageLines(std::int32_t week) {
    // A page ending in CR LF splits into a trailing empty string, which the check confirms and
    // pop_back removes.
    std::vector<std::string> lines = splitText(blogWeekPage(week), "\r\n");
    EXPECT_EQ(lines.back(), "");  // every line ends with CR LF
    lines.pop_back();
    return lines;
}

TEST(BlogWeekTest, TheFirstPageOfTheRun) {
    const std::vector<std::string> lines = pageLines(201);
    // Every page has the same fixed length of 104 lines, whatever its week.
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[0], "<% @LANGUAGE = QuovixBasic %>");
    EXPECT_EQ(lines[2], "<!-- #include virtual=\"include_asp.asp\" -->");
    EXPECT_EQ(lines[8], "lngWeek = 201");
    EXPECT_EQ(lines[10], "strTitle = strTitle & \"Week \" & Cstr(lngWeek) & \" of Development Diary\"");
    EXPECT_EQ(lines[27], "Call ServerDelay(500)");
    EXPECT_EQ(lines[32], "<hr>");
    EXPECT_EQ(lines[34], "<h3><a name=\"15\">Sunday 15th January 2012</h3>");
    EXPECT_EQ(lines[36], "<A href=\"images/final/lg_.jpg\" target=_blank>");
    EXPECT_EQ(lines[37], "<IMG src=\"images/thumbs/tn_.jpg\">");
    EXPECT_EQ(lines[34 + 9 * 6], "<h3><a name=\"21\">Saturday 21st January 2012</h3>");
    // The last seven lines close the script block with BlogEnd and then end the HTML.
    const std::vector<std::string> tail(lines.end() - 7, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"", "<%", "BlogEnd(lngWeek)", "%>", "", "</body>", "</html>"}));
}

TEST(BlogWeekTest, TheLastPageEndsOnSaturdayFourteenthDecember2013) {
    const std::vector<std::string> lines = pageLines(300);
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[8], "lngWeek = 300");
    EXPECT_EQ(lines[34], "<h3><a name=\"8\">Sunday 8th December 2013</h3>");
    EXPECT_EQ(lines[34 + 9 * 6], "<h3><a name=\"14\">Saturday 14th December 2013</h3>");
}

TEST(BlogWeekTest, DaysAndTheirOrdinals) {
    struct Case {
        std::int32_t week;
        int day;
        int year, month, date;
    };
    // The cases follow seven days a week from week 1, day 1: week 201 is 200 weeks (1,400 days)
    // after 16 March 2008, which is 15 January 2012, and week 300 is 693 days after that, which is
    // 8 December 2013.
    const Case cases[] = {{1, 1, 2008, 3, 16},
                          {201, 1, 2012, 1, 15},
                          {201, 7, 2012, 1, 21},
                          {300, 1, 2013, 12, 8},
                          {300, 7, 2013, 12, 14}};
    for (const Case& c : cases) {
        const DateTime day = blogWeekDay(c.week, c.day);
        EXPECT_EQ(day.year, c.year) << c.week << "/" << c.day;
        EXPECT_EQ(day.month, c.month) << c.week << "/" << c.day;
        EXPECT_EQ(day.day, c.date) << c.week << "/" << c.day;
    }
    EXPECT_EQ(blogWeekDay(1, 1).weekday(), 0);  // a Sunday
}

TEST(BlogWeekTest, EveryHeadingTakesItsOrdinal) {
    // Only the exceptions are listed, and any other date falls back to "th"; 11 to 13 take "th"
    // even though they end in 1, 2 and 3.
    const std::map<int, std::string> endings = {{1, "st"}, {21, "st"}, {31, "st"}, {2, "nd"},  {22, "nd"},
                                                {3, "rd"}, {23, "rd"}, {11, "th"}, {12, "th"}, {13, "th"}};
    std::set<int> datesSeen;
    for (std::int32_t week = kFirstBlogWeek; week <= kLastBlogWeek; ++week) {
        for (int day = 1; day <= 7; ++day) {
            const int date = blogWeekDay(week, day).day;
            const auto ending = endings.find(date);
            const std::string ordinal =
                std::to_string(date) + (ending == endings.end() ? "th" : ending->second);
            const std::string heading = pageLines(week)[34 + 9 * (day - 1)];
            EXPECT_NE(heading.find("<a name=\"" + std::to_string(date) + "\">"), std::string::npos)
                << heading;
            // The spaces around the ordinal keep "1st" from matching inside "21st".
            EXPECT_NE(heading.find(" " + ordinal + " "), std::string::npos) << heading;
            datesSeen.insert(date);
        }
    }
    // The 100 weeks reach every date from 1 to 31, so every ordinal rule is exercised at least
    // once.
    EXPECT_EQ(datesSeen.size(), 31u);
}

TEST(BlogWeekTest, FileNames) {
    EXPECT_EQ(blogWeekFileName(201), "week201.asp");
    EXPECT_EQ(blogWeekFileName(300), "week300.asp");
    // Week numbers are zero-padded to three digits.
    EXPECT_EQ(blogWeekFileName(7), "week007.asp");
}

}  // namespace
}  // namespace quovix::test
