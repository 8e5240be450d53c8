// Writing, forwarding and closing mail through the client's mail windows.
//
// A compose window is a client window holding an "_AOL_Static" captioned
// "Send Now"; it is ready when its three entry fields ("_AOL_Edit"), its
// message field ("RICHCNTL"), its combo box, its font box and its fourteenth
// icon are all there. An open-mail window holds exactly one "RICHCNTL" and
// no combo box or font box.
#pragma once

#include "platform/types.h"

namespace aol {

// Opens a new mail with a posted click on the toolbar's write icon, waits for
// the client's "Write Mail" window to be ready, puts the recipients, the
// subject and the message into it, pauses 0 seconds and clicks its send icon
// (the fourteenth). Does not wait for the client's answer and closes
// nothing. When ClientWaitLimit passes in the wait, nothing is filled in;
// a text the client does not take within the limit ends the call there,
// with nothing clicked (as for ForwardMail).
void WriteMail(const Text& recipients, const Text& subject, const Text& message);

// Sends the open mail on: clicks its forward icon (the seventh), waits for
// the compose window to be ready, drops the first five characters of its
// subject when dropPrefix is true, puts the recipients and the message in,
// and clicks the forward send icon (the twelfth) once a second until the
// compose window has gone or the client's "Error" window is there. Closes
// the open-mail window when the compose window went; leaves both open when
// the Error window came. Nothing happens without an open-mail window, and
// nothing more when the client did not handle the click on the forward icon
// within ClientWaitLimit.
void ForwardMail(const Text& recipients, const Text& message, bool dropPrefix);

// The first compose window, or 0.
Hwnd FindComposeWindow();

// The first open-mail window, or 0.
Hwnd FindOpenMail();

// Closes every compose window and open-mail window, in cycles that close at
// most one of each kind, until a cycle finds neither or ClientWaitLimit has
// passed. A window is sent WM_CLOSE at most once a second, so a client that
// keeps a window open while it asks the member a question is not flooded.
void CloseMailWindows();

}  // namespace aol
