#pragma once
// What the run window's rooms share (frmQuovix.cpp, frmQuovixBuild.cpp,
// frmQuovixSteps.cpp, frmQuovixMethodBox.cpp, frmQuovixRun.cpp,
// frmQuovixReview.cpp): the window's name in error reports, the kinds of
// control the frame helpers mark, the two highlight colours, the text
// conversion and the advice level that silences the explanations. The run
// window's own; no other part includes it.

#include <QString>
#include <string>

#include "common/CoreHooks.h"
#include "platform/QtUserText.h"

namespace quovix {

inline constexpr const char* kRunForm = "frmQuovix";

// The kinds of control FrameEmphasiseLFH and its siblings mark in a frame.
inline constexpr int kRunKindOption = 1;
inline constexpr int kRunKindCombo = 4;
inline constexpr int kRunKindLabel = 5;
inline constexpr int kRunKindText = 6;

inline constexpr long kRunYellow = 0x00FFFF;
inline constexpr long kRunWhite = 0xFFFFFF;

inline QString runText(const std::string& text) {
    return platform::qStringFromUtf8(text);
}

// Expert users are spared the explanations.
inline bool runAdviceExpert() {
    return hooks::adviceLevel() == 2;
}

}  // namespace quovix
