// Sending an instant message through the client's "Send Instant Message"
// window, and asking the client whether a member can receive them.
#pragma once

#include "platform/types.h"

namespace aol {

// The client's instant-message link: the screen name follows it directly.
extern const Text kIMLink;  // "aol://9293:"

// The report line's endings after the screen name (each begins with "] ",
// a soft hyphen and a single right angle quotation mark).
extern const Text kIMsOnEnding;   // "] \u00AD\u203A ims are on"
extern const Text kIMsOffEnding;  // "] \u00AD\u203A ims are off"

// The phrase of the client's answer that means yes.
extern const Text kAbleToReceivePhrase;  // "is online and able to receive"

// Sends message to recipient: goes to the link with the recipient, waits for
// the "Send Instant Message" window the client opens for it, types the
// message into the window's first rich-text box and clicks its ninth icon.
// The client then closes the window, or shows its "America Online" box: the
// space key is posted to the box's first button and the window is closed.
// A Send Instant Message window that was open before the call is never
// typed into, pressed or closed, and an "America Online" box of the
// client's that was open before the click is not taken for its answer.
// Nor is a new window that shows it is addressed to someone else (in its
// "_AOL_Edit" field or its "To: NAME" label; one whose field is still empty
// is not taken either), nor a new box that speaks of another member ("Carl
// is ..."): the member's own, come during the wait, left untouched. A window
// that shows no recipient at all, and a box that names no one, cannot be
// told from the member's: the first new one counts. Every wait ends at ClientWaitLimit, doing
// none of the steps after it; a client that does not take the link, the
// message or the click within the limit is not waited for again. An empty
// recipient (or one of spaces only) opens nothing and sends nothing.
void SendIM(const Text& recipient, const Text& message);

// Asks whether screenName is online and able to receive instant messages:
// opens the window for it as SendIM does, clicks its tenth icon, waits for
// the client's "America Online" box with its "OK" button and for the box's
// answer (its second "Static", more than 15 characters long; only a box that
// came after the click and speaks of no other member counts, as only a
// window that came after the link and is addressed to no one else does),
// says the
// report line in the chat room while the box is open, presses "OK" with the
// space key and closes the window. True when the answer holds "is online
// and able to receive" (exact case). At ClientWaitLimit in any wait, or
// when the client does not take the link or the click within the limit:
// false, and no report line. An empty screenName (or one of spaces only):
// false at once, nothing opened and no report line.
bool CheckIMs(const Text& screenName);

}  // namespace aol
