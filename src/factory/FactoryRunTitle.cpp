/*
 * Builds the title a Factory run takes from the class and the texts of Step 6's boxes, and the
 * title a recorded script is given. Problem classes take the problem box's text. Dynamic classes
 * 21, 22 and 24 build phrases from the object items, and any missing phrase gives no title at all.
 * Class 34 and unknown classes fall back to the current title, except that class 34 is titled
 * Simulator while recording.
 */
#include "factory/FactoryRunTitle.h"

#include "common/libStringHandling.h"
#include "language/prjStringReturn.h"

namespace quovix {

namespace {

// "Object 1 is 03 (Moon)" from the item "03 Moon"; nothing when the item has no number.
std::optional<std::string> objectPhrase(const std::string& label, const std::string& item) {
    const std::string quoted = ProblemTitlePSR(item);
    // Fewer than two characters leaves nothing between the first and last to use, so the item
    // gives no phrase.
    if (quoted.size() < 2) return std::nullopt;
    // The first and last characters of ProblemTitlePSR's text are dropped before the number and
    // name are split at the first blank.
    const std::string plain = quoted.substr(1, quoted.size() - 2);
    const std::size_t blank = plain.find(' ');
    return label + plain.substr(0, blank) + " (" + plain.substr(blank + 1) + ")";
}

}  // namespace

std::optional<std::string> factoryRunTitle(std::int32_t methodClass, const RunTitleBoxes& boxes,
                                           bool recording, const std::string& currentTitle) {
    if ((methodClass >= 1 && methodClass <= 3) || (methodClass >= 11 && methodClass <= 14)) {
        std::string title = ProblemTitlePSR(boxes.problem);
        // An empty problem title gives no title rather than an empty one.
        if (title.empty()) return std::nullopt;
        return title;
    }
    switch (methodClass) {
        case 21: {
            const auto primary = objectPhrase("Primary Object is ", boxes.primary);
            if (!primary) return std::nullopt;
            return "'" + *primary + "'";
        }
        case 22: {
            const auto first = objectPhrase("Object 1 is ", boxes.primary);
            if (!first) return std::nullopt;
            const auto second = objectPhrase("Object 2 is ", boxes.secondary);
            if (!second) return std::nullopt;
            return *first + " and " + *second;
        }
        case 23:
            return std::string("'No Primary Object (Class 23)'");
        case 24: {
            const auto primary = objectPhrase("Object 1 is ", boxes.primary);
            if (!primary) return std::nullopt;
            return "ALL objects and " + *primary;
        }
        case 34:
            // When not recording, class 34 keeps whatever title the run already had.
            return recording ? std::string("Simulator") : currentTitle;
        default:
            return currentTitle;
    }
}

std::string factoryScriptTitle(std::int32_t methodClass, std::string_view runTitle) {
    // For example, class 34 with the run title Simulator gives "Class 34 Simulator".
    return "Class " + StringPackOnLeftLSH(std::to_string(methodClass), 2, "0") + " " + std::string(runTitle);
}

}  // namespace quovix
