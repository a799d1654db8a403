#pragma once
// Reception's place chosen as the user chooses it, for the tests that walk the program's roads.

#include "shell/frmReception.h"

namespace quovix::test {

// Reception shown, its place ticked and Continue pressed.
inline void continueFromReception(int place) {
    FrmReception& reception = frmReception();
    reception.Show();
    reception.optMain[place].setValue(true);
    reception.cmdContinue.click();
}

}  // namespace quovix::test
