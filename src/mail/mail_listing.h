// Copying a mail list of the client into a list box of the program's own:
// one item per entry, "N" (the position from 1) then the routine's separator
// then the entry's third field. Items are added at the end; nothing is ever
// removed, so listing twice lists twice. Each entry is read after letting
// pending window messages run once; the count is taken once at the start, so
// an entry that went meanwhile is listed as its number and separator alone.
// A list that stops answering (the client has gone or hangs) ends the
// listing there, without the closing box.
#pragma once

#include "platform/types.h"

namespace aol {

// The mailbox's first tab list, separator "]•   ", then the program's box
// "Donem you can now minimize the mail box" (title "Done", stop icon, OK).
// An empty list adds nothing and shows no box; no mailbox does nothing.
void ListMailFirstTab(Hwnd listBox);

// The second or third tab list, separator ")   ", no box.
void ListMailSecondTab(Hwnd listBox);
void ListMailThirdTab(Hwnd listBox);

// The saved list, separator "]•   ", then the box "Done, you can now
// minimize the mail box" (also for an empty list). No saved-mail window does
// nothing.
void ListSavedMail(Hwnd listBox);

}  // namespace aol
