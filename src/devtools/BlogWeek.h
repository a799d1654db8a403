#pragma once
// The web diary's weekly pages: one server-side script page per week, its
// head with the week's title line, a block with the date heading and the
// picture link for each day from Sunday to Saturday, and its tail.
//
// Week w's day d (1 Sunday to 7 Saturday) is the date 39515 + 7·w + d days
// after 30 December 1899: week 1 begins on Sunday 16 March 2008.

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/libTime.h"

namespace quovix {

inline constexpr std::int32_t kFirstBlogWeek = 201;
inline constexpr std::int32_t kLastBlogWeek = 300;
inline constexpr const char* kBlogDiaryTitle = "Development Diary";

// Day 1 (Sunday) to 7 (Saturday) of the week, at midnight.
DateTime blogWeekDay(std::int32_t week, int day);

// The week's page: 104 lines, each ended by CR LF.
std::string blogWeekPage(std::int32_t week);

// "week" + the week in three digits, padded with "0" + ".asp": week201.asp.
std::string blogWeekFileName(std::int32_t week);

// Writes the week's page into the folder (made when missing) as the whole
// file, replacing an earlier one. Errors (the file store's, in the system's
// words) are thrown for the caller.
void BlogWeekWrite(const std::filesystem::path& folder, std::int32_t week);

}  // namespace quovix
