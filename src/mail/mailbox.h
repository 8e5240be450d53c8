// The client's two mail windows as the member left them: the mailbox (a
// client window whose tab control holds tab pages, each with one list of
// mail entries) and the saved-mail window "Incoming/Saved Mail" (one list).
// How they, their lists and their removal icons are found, and the fields of
// one entry. No routine here opens a window, lets messages run or changes a
// list's selection.
//
// An entry's text is split by tabs: the second field lies between the first
// and the second tab, the third field is everything after the second tab
// (further tabs included). With fewer than two tabs the second field is
// empty and the third is the whole entry.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The first client window that has a tab control ("_AOL_TabControl") whose
// first tab control holds a tab page ("_AOL_TabPage"); 0 when there is none.
Hwnd FindMailbox();

// Fields of the entry at index (from 0) of the mailbox's first tab list, or
// of the saved list; empty when the window, the list or the entry is not
// there.
Text GetMailSecondField(std::int32_t index);
Text GetMailThirdField(std::int32_t index);
Text GetSavedMailSecondField(std::int32_t index);
Text GetSavedMailThirdField(std::int32_t index);

// ---- The parts the other mail routines share

// The list ("_AOL_Tree") of the mailbox's first, second or third tab page
// (page 1 to 3); 0 when the mailbox, the page or the list is missing.
Hwnd FindMailboxList(Hwnd mailbox, int page);
// The mailbox's seventh icon, which removes the selected entry.
Hwnd FindMailboxRemovalIcon(Hwnd mailbox);
// The client window captioned "Incoming/Saved Mail", its list and its
// fourth icon, which removes the selected entry (0 when missing).
Hwnd FindSavedMailWindow();
Hwnd FindSavedList(Hwnd savedMailWindow);
Hwnd FindSavedRemovalIcon(Hwnd savedMailWindow);

// Number of entries of a mail list; 0 for a list of 0 or one that does not
// answer.
std::int32_t MailListCount(Hwnd list);
// The same, telling apart a list that did not answer (it has gone, or the
// client did not handle the message within ClientWaitLimit): false then. A
// list of 0 (not there) counts 0 and answers true.
bool CountMailList(Hwnd list, std::int32_t* count);
// The text of the entry at index, without any zero character; empty when the
// list has no such entry.
Text ReadMailEntry(Hwnd list, std::int32_t index);
// The same, false when the list did not answer; an index past the end reads
// as the empty text.
bool ReadMailEntryAnswered(Hwnd list, std::int32_t index, Text* entry);
// The fields of an entry's text.
Text SecondField(const Text& entry);
Text ThirdField(const Text& entry);

}  // namespace aol
