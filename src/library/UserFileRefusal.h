#pragma once
// A file that the user put in a folder and that the program cannot use is the
// user's error, not the program's: it is refused with an advice that names the
// file and what in it is wrong, in the words of the file (never a module or
// procedure of the program), and nothing goes to the error log, as the
// advice's own explanation says of user errors.

#include <string>
#include <string_view>

namespace quovix {

// "The <kind> '<file name>' cannot be used. <reason>"
std::string userFileRefusalText(std::string_view kind, std::string_view fileName, std::string_view reason);

// Shows that text as a problem (advice type 112) with the buttons Continue
// and Print and the caller's reference.
void refuseUserFile(std::string_view kind, std::string_view fileName, std::string_view reason,
                    std::string_view reference);

}  // namespace quovix
