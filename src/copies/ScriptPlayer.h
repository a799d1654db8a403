#pragma once
// Key-stroke scripts on the windows: the recorder's entry for a window, the
// player that replays ScriptRecordsGP on the allowed windows, and the check
// of a combo-box record against the list it chooses from.
//
// The player acts as the user would: it selects, ticks, chooses and types
// through the controls, so the window's own handlers run; it presses only
// cmdContinue and cmd1 to cmd3, through the window's click operations, and
// replays a recorded reset through the window's own (replayReset). Every
// index and value read from a script is checked against the control first.

#include <cstdint>
#include <string>
#include <vector>

#include "copies/prjQuovixCopies.h"

namespace quovix {

namespace ui {
class ComboBox;
class QuovixForm;
}  // namespace ui

// Records one user action on the window; nothing while the user walks back
// with Escape or while no new script is recorded.
void ScriptRecorderPQC(ui::QuovixForm& window, const std::string& controlName, std::int32_t index,
                       const std::string& value, const std::string& text);

// A combo box's choice as a script records it: its list index from 0, as
// text ("-1" when nothing is chosen).
std::string scriptListIndex(const ui::ComboBox& box);

// Plays ScriptRecordsGP from element 1: all of it (partial false; the other
// arguments unused), or from the record of startControl with startIndex on
// formName up to, not including, the next endControl record of that window.
void ScriptPlayerPQC(bool partial, const std::string& formName, const std::string& startControl,
                     const std::string& endControl, std::int32_t startIndex);

// Plays the given records as ScriptPlayerPQC plays a script's (the same
// windows, pause and checks), all of them: a window replays what was chosen
// on it. No end-of-script message.
void ScriptRecordsPlayPQC(const std::vector<ScriptRecord>& records);

// Compares the combo record `element` of ScriptRecordsGP with the box's rows
// and reports a mismatch (the "LRDSEN" advice with one copy running), naming
// the line of the script file that holds the record. False
// when the play must stop: a mismatch while several copies run is logged
// instead, since nobody sees the advice there.
bool ComboScriptConsistencyReportPQC(ui::ComboBox& comboBox, std::int32_t element);

// Reads the named file of the script folder and plays it whole; a file with a
// refused line plays nothing.
void ScriptFileReplay(const std::string& scriptFileName);

// Makes the recorder navigation's entry for a window reset by hand (a window
// a script may drive). Start-up calls it once, and makes ScriptFileReplay the
// Factory's script replayer.
void installScriptPlayer();

}  // namespace quovix
