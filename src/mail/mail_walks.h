// Clean-up walks over a mail list of the client, top to bottom, removing
// entries through the list's removal icon (select, let messages run, click,
// let messages run, then look at the same index again, since the entry that
// followed has moved up into it).
//
// Every walk is safe against a client that does not do as asked:
//   - an entry the client keeps after the click (the member declined a
//     question, an icon that removes nothing) is tried twice, judged by the
//     list's count and the entry at its index, and then passed over; and a
//     walk ends once ClientWaitLimit has passed since its last removal that
//     took effect (or since it began);
//   - right before each click, with no messages let run in between, the walk
//     checks that the list's selection is still the entry and that the entry
//     still reads as when it was judged; otherwise it does not click, so a
//     mail the member selected meanwhile is never removed;
//   - a list that stops answering (the client has gone or hangs) ends the
//     walk at once.
//
// Each removal (select, check, click, look again) is one step under the
// client's lock, not the whole walk: a walk over a long list takes minutes,
// and other programs' calls (the AFK window's lines) go on between its
// removals. A removal that does not get the lock within ClientWaitLimit ends
// the walk, as a client that stopped answering does.
#pragma once

#include "platform/types.h"

namespace aol {

// The mailbox's first tab list: removes every entry whose second field
// equals text, ignoring case. Ends at the current end of the list (and at
// the end the list had when the walk began).
void DeleteMailMatching(const Text& text);

// The same, removing every entry whose second field differs from text,
// ignoring case; an entry whose second field is empty ends the walk.
void DeleteMailNotMatching(const Text& text);

// Removes every entry of the mailbox's first tab list whose second and
// third fields both equal those of an earlier entry (exactly, case
// included); the earlier one stays. An earlier entry with an empty second
// field ends the walk. window is one of the program's own: with showProgress
// its caption shows "Now checking #i for match with #j" for the pair being
// compared (indices from 0), and it gets back the caption it had when the
// walk ends. Without a mailbox, or with an empty list, the caption is not
// touched. Setting a caption costs far more than comparing a pair, so it is
// set for the first pair, then at most 20 times a second, and always for the
// pair whose later entry is about to be removed.
//
// The list is read once and compared in memory; an entry is read again from
// the client right before it is removed, and the list is read afresh when it
// changed under the walk (new mail, an entry the member removed), so the
// walk removes what a walk reading every pair from the client would.
void DeleteDuplicateMail(Hwnd window, bool showProgress);

// The same on the saved list of the saved-mail window, with the caption
// "Checking #i with #j". A list of fewer than two entries (or no window)
// returns at once without touching the caption.
void DeleteDuplicateSavedMail(Hwnd window, bool showProgress);

}  // namespace aol
