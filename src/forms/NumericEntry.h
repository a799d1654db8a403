#pragma once
// Text boxes that take a number: the rule applied on every key stroke, and the
// check made when the user goes on, so that a partial entry ("-", "1E", "0"
// below a lowest value of 1) never reaches the program's logic.

#include <string>

namespace quovix {

// The limits (both inclusive) and the fallback of one numeric field. With
// decimals false the field takes whole numbers without sign or point.
struct NumericField {
    double lowest = 0;
    double highest = 0;
    std::string fallback;
    bool decimals = false;
};

// The text the box is to hold after a key stroke: the text itself when it is
// a number within the limits or on the way to one (a lone sign, "0.", an
// exponent still being typed), else the fallback. Trims the caller's text
// first (the box shows the trimmed text).
std::string numericEntryAfterKeystroke(std::string& text, const NumericField& field);

// The text the program may use once the user goes on: the trimmed text when
// it is a complete number within the limits (and whole for a whole-number
// field), else the fallback.
std::string numericEntryCommitted(const std::string& text, const NumericField& field);

}  // namespace quovix
