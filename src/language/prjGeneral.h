#pragma once
// Example Methods, one per class, written in QUOVIX Basic in the shape of a
// page listing. The review help and the Laboratory's message view append the
// example of the current class to their help text.

#include <cstdint>
#include <string>

namespace quovix {

// The fixed example of the class (1, 2, 3, 11 to 14, 21 to 24 or 34), every
// line ended by CR LF and the text by an empty line; "" for any other class.
std::string ReviewMethodAsStringPG(std::int32_t methodClass);

}  // namespace quovix
