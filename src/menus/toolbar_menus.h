// The client's toolbar pop-up menus: clicking a toolbar icon that opens a
// pop-up menu, and choosing an entry of it by posted arrow keys and Enter,
// with the mouse cursor parked in the screen's corner meanwhile.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace aol {

// The n-th (from 1) "_AOL_Icon" of the client's toolbar ("AOL Toolbar" →
// "_AOL_Toolbar" of the frame), or 0 when the toolbar has fewer icons.
Hwnd FindToolbarIcon(std::int32_t iconNumber);

// Clicks toolbar icon iconNumber (posted) with the cursor parked at the
// screen's width and height, waits for the client's pop-up menu to show, and
// posts to it a key-down and key-up of every key (virtual-key codes) in
// order, then of Enter. The cursor is put back where it was on every path.
// True when the keys went out and the menu closed on them; false when no
// menu of the client showed within ClientWaitLimit (nothing is posted then),
// and false at once, with nothing clicked, when the toolbar has no such icon
// (or no client runs). The pick ends with its menu closed: one that is still
// open at the limit after Enter (the keys led to a submenu or past the
// entries, and nothing was chosen) gets Escape for each open level and the
// pick returns false, so no later pick finds it open.
// For its first two seconds the wait lets none of the program's window
// messages run; after that it waits with them running.
//
// Only a menu that came after the click takes the keys. A menu of the
// client's already open (the member's, or the one an earlier pick's keys
// are still closing) is waited for to close before the click, within the
// same limit; one still open then gets no click and no key, and the pick
// returns false. A menu left open by a program that ended in the middle of
// its pick (the client's lock taken over from it) is nobody's: it is closed
// with Escape and the pick goes on.
bool ToolbarMenuPick(std::int32_t iconNumber, const std::vector<std::uint32_t>& keys);

// The third toolbar icon's menu: Down five times (the fifth entry), four
// times (the fourth), twice (the second), and Up then Right (the first entry
// of the submenu under the last entry). Each is one ToolbarMenuPick.
void Icon3MenuDown5();
void Icon3MenuDown4();
void Icon3MenuDown2();
void Icon3MenuUpRight();

}  // namespace aol
