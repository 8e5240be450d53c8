// The screen names of the room list's entries, read from the records the
// client keeps for them in its own memory: copied into a list or combo box
// of the program, or used to ignore a member by name.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// Where the names lie in the client's memory: LB_GETITEMDATA of an entry is
// the address of its entry record; at kEntryMemberOffset in it, the 4-byte
// little-endian address of the member record; at kMemberNameOffset in that,
// the name in the ANSI code page, ended by a zero byte or filling all
// kMemberNameBytes bytes.
constexpr std::uint32_t kEntryMemberOffset = 24;
constexpr std::uint32_t kMemberNameOffset = 6;
constexpr std::size_t kMemberNameBytes = 16;

// The screen name of the entry at index of the room list, read through the
// opened client process. A record that cannot be read gives the empty text.
Text ReadEntryName(ProcessHandle process, Hwnd roomList, std::int32_t index);

// Adds the screen name of every entry, in the room list's order, at the end
// of a list box of the program; the member's own name (compared with its
// case) only when includeSelf is true. The list box is not emptied first; an
// item the list box refuses is skipped. When the room list stops answering
// part way (the client has gone or hangs), the listing stops there: only the
// names read before are added; so it does at the first index the list
// answers as not there (LB_ERR), whatever count it gave.
void AddRoomToList(Hwnd listBox, bool includeSelf);

// The same into a combo box of the program; afterwards the combo box shows
// its first item, when it holds any (also when the client could not be read).
void AddRoomToCombo(Hwnd comboBox, bool includeSelf);

// Ignores the first member whose screen name equals the given one without
// regard to letter case, never the member themself: hands the entry's index
// to IgnoreByIndex. Stops looking when the room list stops answering, or at
// the first index it answers as not there.
void IgnoreByName(const Text& screenName);

}  // namespace aol
