#pragma once
// The run title the Factory's Continue gives a run, from the texts of its
// boxes, and the title a script being recorded takes into its file name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quovix {

// The texts of Step 6's boxes as the user left them: the problem ("01    Double")
// and the objects as their lists write them ("03 Moon").
struct RunTitleBoxes {
    std::string problem;
    std::string primary;
    std::string secondary;
};

// The run title for the class: the quoted problem for classes 1 to 3 and 11
// to 14, the objects for the dynamic classes, "Simulator" for class 34 while
// a script is recorded; any other case keeps the current title. Nothing when
// a box's text does not begin with its number (the fault has been reported).
std::optional<std::string> factoryRunTitle(std::int32_t methodClass, const RunTitleBoxes& boxes,
                                           bool recording, const std::string& currentTitle);

// "Class " + the class in two digits + " " + the run title.
std::string factoryScriptTitle(std::int32_t methodClass, std::string_view runTitle);

}  // namespace quovix
