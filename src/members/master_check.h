// Whether the signed-on screen name is its account's parental-controls
// master, asked of the client's "Parental Controls" window and reported in
// the chat room.
#pragma once

#include "platform/types.h"

namespace aol {

// The client's own link to its "Parental Controls" window.
extern const Text kParentalControlsLink;

// Opens "Parental Controls" through the link, pauses a second, then posts a
// click to its first icon about once a second until a top-level "_AOL_Modal"
// of the client's shows a first label with text. Only a controls window that
// came after the link and a modal that came after the first click count:
// ones the member had open before are neither read, clicked nor closed. The answer
// is yes when that text, without its CR and LF characters, is exactly "Set
// Parental Controls". Says the report line (report prefix, the screen name,
// "] › is a master" or "] › is not a master") in the chat room, closes the
// modal and the controls window, and returns the answer. False, with no line
// said and the windows left as they are, when the window or the modal does
// not show within ClientWaitLimit. The controls window and the modal show
// nothing of whose request they are: a first new one counts, also one the
// member opened while the call waited (the client's lock keeps other
// programs' out).
bool MasterCheck();

}  // namespace aol
