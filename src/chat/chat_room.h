// The library's hold on the client's chat room: finding it, saying a line in
// it, and the signed-on member's screen name.
#pragma once

#include <vector>

#include "platform/types.h"

namespace aol {

// The first client window holding a rich-text box, a list, an icon and a
// label, in the window manager's order; 0 when there is none.
Hwnd FindChatRoom();
// Every client window that FindChatRoom would take for a chat room, in the
// window manager's order (the front one first).
std::vector<Hwnd> FindChatRooms();

// Says one line in the open chat room through its entry box (the second
// rich-text box). Nothing is sent when there is no room or no entry box.
// The text and its Enter are one step under the client's lock: no other
// program's text lands between them. Nothing is sent when the lock does not
// come within ClientWaitLimit.
void ChatSend(const Text& text);

// The screen name from the client's welcome window ("Welcome, NAME!"), or
// the empty text when there is none. A caption without "!" gives the rest
// of the caption after "Welcome, ".
Text GetScreenName();

// The chat room window's parts (0 when the room or the part is missing).
Hwnd FindConversationView(Hwnd room);
Hwnd FindEntryBox(Hwnd room);
Hwnd FindRoomList(Hwnd room);

}  // namespace aol
