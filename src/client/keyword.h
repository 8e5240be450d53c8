// Going to a client area by keyword or aol:// link through the keyword box of
// the client's toolbar, opening chat rooms by name, and waiting for a room.
#pragma once

#include "platform/types.h"

namespace aol {

// The keyword box: the "Edit" of the "_AOL_Combobox" of the "_AOL_Toolbar" of
// the frame's "AOL Toolbar" (0 when any step is missing).
Hwnd FindKeywordBox();

// Types the keyword or link into the keyword box and presses Enter (the text,
// then the characters 32 and 13, all sent). Does not wait for the window the
// client opens.
void Keyword(const Text& text);

// Keyword, telling whether the client took the text and both keys within
// ClientWaitLimit: a caller about to wait for the window the keyword opens
// need not wait for a client that did not.
bool KeywordTaken(const Text& text);

// Open a chat room by name through the client's three room links; the name
// follows the link prefix unchanged.
void OpenRoom2(const Text& roomName);
void OpenRoom21(const Text& roomName);
void OpenRoom61(const Text& roomName);

// Whether a screen name is empty or spaces only: it names no member, and a
// link or mail made with it would reach no one (or, as "$IM_OFF, ", everyone).
bool IsBlankName(const Text& screenName);

// A room name with every space removed, in lower case: two names are the
// same room when their keys are equal.
Text RoomKey(const Text& roomName);

// Waits until the open chat room's caption has the room key of roomName, or
// the client shows its "America Online" message box; a box is then dismissed
// with the space key on its "OK" button until it has gone. Both waits end at
// ClientWaitLimit. roomName is left holding its room key. Only a box of the
// client's own process counts. WaitForRoom has no step of its own (the room
// link goes before it, and the client may answer before it starts), so a
// box of the client's already open when it starts is taken for the link's
// answer.
void WaitForRoom(Text& roomName);

}  // namespace aol
