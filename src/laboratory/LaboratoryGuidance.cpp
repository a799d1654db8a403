/*
 * Builds the Laboratory's guidance and message strings from fixed text and keeps no state.
 * buttonMessageText gives the guidance after a lock and adds an invitation for an empty box
 * opposite a locked one. laboratoryMessageText puts the highlighted phrase and five paragraphs
 * before box 0's example Method.
 */
#include "laboratory/LaboratoryGuidance.h"

#include "language/prjGeneral.h"

namespace quovix {

namespace {

constexpr const char* kGuidanceBlankLine = "\r\n\r\n";
// buttonMessageText gives text for the first and second calls only.
constexpr long kGuidanceCallsWithText = 2;

std::string otherBoxInvitation(const char* where) {
    // Starts with a blank line so the invitation stands as a paragraph of its own after the text
    // before it.
    return std::string(kGuidanceBlankLine) + "You can also enter ANOTHER Method in the " + where + " area " +
           "(by using the Paste and Copy Clipboard buttons if you wish) and then " +
           "press the Compare and Contrast Buttons to compare the two Methods.";
}

std::string laboratoryGuidanceParagraphs() {
    std::string text;
    // Each paragraph starts with an apostrophe, and the embedded lines "Private", "Dim", "Out" and
    // "End" start with words the line reader drops, so none of this text is taken as code.
    for (const char* paragraph :
         {"'Please paste a Method written in QUOVIX Basic, Hexadecimal, Currency or 64 bit "
          "binary into this box or the box below, with the Paste From Clipboard button or in any other way.",
          "'Methods written in QUOVIX C are NOT currently accepted as INPUT here but you may "
          "see any Method as QUOVIX C, for demonstration only, with the QUOVIX C option buttons.",
          "'We are ONLY concerned with program code and lines starting with the "
          "following will be stripped out:\r\n\r\n"
          "'Comments such as this!\r\nPrivate\r\nDim\r\nOut\r\nEnd\r\n",
          "'Lines written in QUOVIX Basic MUST start EITHER with a line number in the range "
          "1 to 32 OR code eg ax = bx * dx",
          "'Any other line types will cause an error but the best way of understanding this "
          "is to just paste in a variety of entries and see what happens."}) {
        text += paragraph;
        // A blank line follows every paragraph, the last one included, so the example Method
        // begins on a line of its own.
        text += kGuidanceBlankLine;
    }
    return text;
}

}  // namespace

const char* const kLaboratoryHighlightPhrase =
    "'When you are ready press the blue button and then press a few other buttons and "
    "options to see what happens:\r\n\r\n";

std::string buttonMessageText(long messageCount, const ButtonMessageState& boxes) {
    // Example: counts 1 and 2 get the text, while 3 and above get an empty string.
    if (messageCount > kGuidanceCallsWithText) return {};
    std::string text =
        "The Method you have entered appears to be correct."
        "You can now see it in various formats by clicking the Option Buttons in "
        "in the left hand frame.";
    // Both invitations are appended when both conditions hold; each one names the empty box
    // opposite a locked one.
    if (boxes.box0Locked && boxes.box1Empty) text += otherBoxInvitation("LOWER");
    if (boxes.box1Locked && boxes.box0Empty) text += otherBoxInvitation("UPPER");
    return text + kGuidanceBlankLine + "If the 'Blue Button' is showing that means that you can edit and " +
           "change the Method in the box. If the 'Pink Button' is showing that means that the Method " +
           "has been read, is taken to be genuine and cannot be changed. " +
           "To change it press the 'Pink Button' " + "and it will change to 'Blue Button'";
}

std::string laboratoryMessageText(int box, std::int32_t methodClass) {
    const std::string example = ReviewMethodAsStringPG(methodClass);
    // Box 1, or any number other than 0, shows only the example.
    if (box != 0) return example;
    return std::string(kLaboratoryHighlightPhrase) + laboratoryGuidanceParagraphs() + example;
}

std::string emptyBoxMessage(int box) {
    // Any box number other than 0 gets the BELOW message.
    return box == 0 ? "Please put a program in the box ABOVE" : "Please put a program in the box BELOW";
}

std::string refusalMessage(std::int32_t methodClass) {
    // Example: class 21 gives "This Program does not appear to be a legitimate Class 21 Method".
    return "This Program does not appear to be a legitimate Class " + std::to_string(methodClass) + " Method";
}

}  // namespace quovix
