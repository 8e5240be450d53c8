// The client's mail preferences: three check boxes of its "Mail
// Preferences" dialog set, reached through the sixth toolbar icon's menu and
// the "Preferences" window.
#pragma once

namespace aol {

// Opens the client's "Preferences" window (toolbar icon 6, Down three
// times), waits for it and its four section labels ("General", "Mail",
// "Font", "Marketing"), clicks its third icon about once a second until the
// "Mail Preferences" dialog ("_AOL_Modal") shows, then clears check boxes 1
// and 6, ticks box 2 (BM_SETCHECK with -1, all bits set), leaves boxes 3 to 5
// as they are, clicks the dialog's confirm icon and closes the Preferences
// window. Stops without changing anything when the menu, the window or the
// dialog does not show within ClientWaitLimit. Only a Preferences window that
// came after the pick and a dialog that came after the first click count: a
// member's one open before is not touched. The Preferences window and the
// dialog show nothing of whose request they are: a first new one counts,
// also one the member opened while the call waited (the client's lock keeps
// other programs' out).
void SetMailPrefs();

}  // namespace aol
