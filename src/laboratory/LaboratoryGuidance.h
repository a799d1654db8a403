#pragma once
// The Laboratory's guidance: the text the lock gives after a box was read,
// the text each box shows before anything is pasted, and the messages of the
// boxes.

#include <cstdint>
#include <string>

namespace quovix {

// The first paragraph of box 0's guidance, highlighted in black on red.
extern const char* const kLaboratoryHighlightPhrase;

// What the guidance after a lock may say about the other box.
struct ButtonMessageState {
    bool box0Locked = false;
    bool box0Empty = false;
    bool box1Locked = false;
    bool box1Empty = false;
};

// The guidance after the messageCount-th successful lock since the window
// loaded (counting from 1): "" from the third on.
std::string buttonMessageText(long messageCount, const ButtonMessageState& boxes);

// The text box 0 or 1 shows before a Method is pasted: for box 0 the
// highlighted invitation and five paragraphs, then (both boxes) the example
// Method of the class. Every line but the example's code lines is one the
// reader drops.
std::string laboratoryMessageText(int box, std::int32_t methodClass);

// The messages of the boxes.
std::string emptyBoxMessage(int box);  // the Blue button on an empty box
std::string refusalMessage(std::int32_t methodClass);
inline constexpr const char* kNoProgramForViewMessage =
    "Please put a Program to be optimised into the upper Box!";
inline constexpr const char* kPressPinkToChangeMessage = "To make changes please press the Pink Button";
inline constexpr const char* kNotProperHexMessage = "This is NOT a proper Hex Program";
inline constexpr const char* kNoPasteWhileLockedMessage =
    "You CANNOT paste from Clip Board during live operations. Press the Pink Button if you wish to do this";
inline constexpr const char* kNoClearWhileLockedMessage =
    "Click the Pink Button if you wish to Clear or make changes but this will re-set everything";

}  // namespace quovix
