// Whether a screen name still exists, found through a test mail that the
// client refuses and reported in the chat room.
#pragma once

#include "platform/types.h"

namespace aol {

// Writes a mail to "*, " and the screen name (subject "You alive?", message
// "=)"), waits for the client's "Error" window to show a text, and calls the
// name dead when, both without spaces and in lower case, the name occurs
// anywhere in that text. An empty name (or one of spaces only) is not
// checked: false at once, nothing written and no line said. Says the report line
// (report prefix, the space-free name, "] › is dead" or "] › is alive!") in
// the chat room, closes the Error window and the unsent mail, and answers
// the client's question about it with "&No". Returns true when alive.
// screenName is left holding the name without spaces once the Error window
// has shown. False, with no line said and the windows left as they are, when
// the Error window does not show within ClientWaitLimit; when the question
// does not come within it, nothing is pressed.
//
// Only what the call brought about is taken and closed: the Error window
// counts when it came, or changed its text, after the mail went (one the
// member left open naming someone else is not the answer, and stays open
// when the client wrote the answer into it); the mail closed is the one
// WriteMail opened, and "&No" is pressed only in a question that came after
// it was closed. The Error window names only the recipients refused, so
// nothing tells its refusal from one of the member's own mail written into
// it meanwhile; the client's lock keeps other programs' mail out.
bool AliveCheck(Text& screenName);

}  // namespace aol
