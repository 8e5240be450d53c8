// A member's profile, fetched through the client's "Get a Member's Profile"
// window and shown to the user.
#pragma once

#include "platform/types.h"

namespace aol {

// The texts of ProfileCheck's own message boxes and its no-profile result.
extern const Text kNoProfileResult;   // "< No Profile >"
extern const Text kNoProfileMessage;  // "They dont have a profile =("

// Opens the lookup window from toolbar icon 10's menu (Up, Up), types the
// screen name (unchanged) into its name field and starts the lookup. When the
// client answers with its "America Online" box (it wins over a profile window
// open at the same time) the box is pressed OK, the lookup window closed, the
// user shown "They dont have a profile =(" under "Profile Check", and
// "< No Profile >" returned. When the "Member Profile" window shows, it and
// the lookup window are closed, the profile text shown under "Profile" and
// returned. Both boxes are modal, with the stop icon and an OK button
// (style 16), and are given no owner window of their own: on Windows the
// program's active window owns them, or its visible top-level window when
// none is active. The empty text, with no box shown and
// the client's windows left as they are, when the menu, the lookup window or
// the answer does not show within ClientWaitLimit, and at once, with nothing
// opened, for an empty screenName (or one of spaces only).
//
// Only windows and boxes that the call's own steps brought count: a lookup
// window, "Member Profile" window or box of the client's that was open
// before is neither typed into, read, pressed nor closed (a client that
// brings its open lookup window to the front rather than opening one gets
// no name typed into it, and the call ends at the limit). Nor does a new
// profile window that shows another member's screen name (a label
// "Screen Name: NAME", or a first line "Screen Name:" and the name in the
// profile), nor a new box that speaks of another member ("Zed does not have
// a profile."): the member's own lookup, answered while the call waited, is
// left open and unpressed. A profile window that shows no screen name
// cannot be told from the member's: the first new one counts.
//
// The client's lock is held from the menu to the answer, and given back
// before the routine's own box is shown (other programs need not wait for
// the user to close it).
Text ProfileCheck(const Text& screenName);

}  // namespace aol
