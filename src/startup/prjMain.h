#pragma once
// Start-up (module prjMain): Main runs once in every copy of the program. It
// stamps the start, applies the Office settings, deals with a data file given
// on the command line or offers the file associations, seeds the random
// numbers, makes the data folders, loads the windows that must exist from the
// start, takes this copy's number and, in the first copy only, checks the
// engine's constants and the Library's files behind the message window. It
// then hands over to the first window: the Wizard after an ordinary start,
// the Factory after a start by another copy or by a script or Method file.
//
// The start-up state other modules read lives in prjMainState.h.

#include <string>

namespace quovix {

// Runs start-up with CommandLineFile() as the command line. Returns when the
// first window is shown (or start-up stopped); the caller then runs the event
// loop. Errors are reported under Main of prjMain and end start-up there.
void Main();

// A data file given on the command line: a ".qtxt" file opens in the text
// window and the program ends; for the other kinds the user is asked. goOn
// becomes true only for a script or Method file that is to be run.
void RunUnderClicked(const std::string& path, const std::string& ending, bool& goOn);

// Reviews a Method file given on the command line by driving the Factory and
// the run window as a user would. fileName is the path's last part.
void RunReviewMethod(const std::string& path, const std::string& fileName);

}  // namespace quovix
