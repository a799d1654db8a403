#pragma once
// The one style every window of the program is drawn with: Fusion, so that
// a button's back colour shows, with the gap between an option's or a check
// box's mark and its caption that the windows' twips were drawn for. With
// Fusion's wider gap every caption laid out to the pixel came up short.

namespace quovix::ui {

// Sets the style for the whole application; call once the application
// object exists.
void installProgramStyle();

}  // namespace quovix::ui
