// Writing, forwarding and closing mail through the client's mail windows.
//
// A compose window is a client window holding an "_AOL_Static" captioned
// "Send Now"; it is ready when its three entry fields ("_AOL_Edit"), its
// message field ("RICHCNTL"), its combo box, its font box and its fourteenth
// icon are all there. An open-mail window holds exactly one "RICHCNTL" and
// no combo box or font box.
#pragma once

#include <vector>

#include "platform/types.h"

namespace aol {

// Opens a new mail with a posted click on the toolbar's write icon, waits for
// the client's "Write Mail" window to be ready, puts the recipients, the
// subject and the message into it, pauses 0 seconds and clicks its send icon
// (the fourteenth). Does not wait for the client's answer and closes
// nothing. When ClientWaitLimit passes in the wait, nothing is filled in;
// a text the client does not take within the limit ends the call there,
// with nothing clicked (as for ForwardMail).
//
// Only a "Write Mail" window that came after the click is filled in: one the
// member had open before (a draft, perhaps half written) is never typed into
// or sent. Nor is a new one whose fields are not all empty (the member's,
// opened meanwhile and written in): the first new empty one is filled in. A
// compose window shows nothing of whose request it is, so two fresh empty
// ones cannot be told apart. The send icon is clicked only when the
// recipients and subject fields show exactly what the call put there: a
// window the member wrote in meanwhile is left open, unsent.
void WriteMail(const Text& recipients, const Text& subject, const Text& message);

// WriteMail, giving the window it filled in and clicked send on; 0 when it
// did not get that far.
Hwnd WriteMailWindow(const Text& recipients, const Text& subject, const Text& message);

// The client's "Error" windows, and the text of one's view (false when it
// could not be read). The client writes a refusal into the Error window it
// has open, or opens one.
std::vector<Hwnd> ErrorWindows();
bool ReadErrorText(Hwnd errorWindow, Text* text);

// Sends the open mail on: clicks its forward icon (the seventh), waits for
// the compose window to be ready, drops the first five characters of its
// subject when dropPrefix is true, puts the recipients and the message in,
// and clicks the forward send icon (the twelfth) once a second until the
// compose window has gone or the client's "Error" window is there. Closes
// the open-mail window when the compose window went, and waits (within
// ClientWaitLimit) until the client has closed it, so that a call right
// after this one does not take it again; leaves both open when
// the Error window came. Nothing happens without an open-mail window, and
// nothing more when the client did not handle the click on the forward icon
// within ClientWaitLimit. The open mail is the member's, on purpose; the
// compose window filled in and sent is only the one that came after the
// click on the forward icon, and the Error window counts only when it came,
// or changed its text, after the first send click.
void ForwardMail(const Text& recipients, const Text& message, bool dropPrefix);

// The first compose window, or 0.
Hwnd FindComposeWindow();

// The first open-mail window, or 0.
Hwnd FindOpenMail();

// Closes every compose window and open-mail window, in cycles that close at
// most one of each kind. Each window is sent WM_CLOSE once in a call: the
// client's question whether to keep an unsent mail is asked once, and a
// window the member chose to keep is left open. Ends when every window found
// has been asked and has gone or been kept (no question of the client's that
// came up in the call is still open), or when ClientWaitLimit has passed.
void CloseMailWindows();

}  // namespace aol
