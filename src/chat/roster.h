// The chat room's room list: counting its entries, telling the room how many
// members are present, the member window the client opens for an entry, and
// ignoring the member at an entry.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The two lines AnnounceRoomCount says, in which a soft hyphen (U+00AD)
// stands right before every single right angle quotation mark (U+203A): the
// banner, and the count line's two pieces around the count.
extern const Text kRoomCountBanner;
extern const Text kRoomCountPrefix;  // also the library's report prefix
extern const Text kRoomCountSuffix;

// Number of entries in the open chat room's list; 0 without a chat room.
std::int32_t RoomCount();

// Says the banner line, pauses 0 seconds, says the count line, and returns
// the count (taken before the lines are said).
std::int32_t AnnounceRoomCount();

// The first client window holding a check box, a label, a glyph and two
// icons (the member window the client opens for a room list entry), or 0.
Hwnd FindMemberWindow();

// Opens the member window for the room list entry at index (from 0), ticks
// its check box and closes it. An index outside the list does nothing, and
// so does a client that does not take the selection (it has gone or hangs).
// Ends at ClientWaitLimit when the window never shows or the box never ticks.
// Only a member window that came after the double-click is ticked and
// closed: one the member had open before is left alone. The call does not
// know the entry's screen name, so nothing tells a member window the member
// opens while it waits from its own: the first new one counts (the client's
// lock keeps other programs' out).
void IgnoreByIndex(std::int32_t index);

}  // namespace aol
