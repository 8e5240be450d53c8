// The clean-up walks as first written, step for step, for tests and the
// benchmark to hold the library's walks against: every field is read from
// the client through the field readers (each looking the window up afresh),
// a removal is select / let messages run / click / let messages run, and the
// same index is checked again after it, for as long as it matches.
//
// Such a walk never ends on a client that keeps the entry, so each takes a
// limit of removal steps and returns false when it ran out of them (the
// walk would have gone on).
#pragma once

#include <cstdint>
#include <string>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "text/text.h"

namespace aol::literal {

inline void SelectAndClick(Hwnd list, Hwnd icon, std::int32_t index) {
    Send(list, msg::LB_SETCURSEL, static_cast<std::uintptr_t>(index), 0);
    LetMessagesRun();
    ClickIcon(icon);
    LetMessagesRun();
}

// DeleteMailMatching (removeMatches true) and DeleteMailNotMatching.
inline bool MatchingWalk(const Text& text, bool removeMatches, long maxRemovals = 100000) {
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return true;
    const Hwnd list = FindMailboxList(mailbox, 1);
    const Hwnd icon = FindMailboxRemovalIcon(mailbox);
    const std::int32_t count = MailListCount(list);
    if (count == 0) return true;
    long removals = 0;
    for (std::int32_t index = 0; index <= count - 1;) {
        if (index >= MailListCount(list)) break;
        const Text field = GetMailSecondField(index);
        if (!removeMatches && field.empty()) break;
        if ((LowerCase(field) == LowerCase(text)) != removeMatches) {
            ++index;
            continue;
        }
        if (++removals > maxRemovals) return false;
        SelectAndClick(list, icon, index);
    }
    return true;
}

using FieldReader = Text (*)(std::int32_t);

inline bool DuplicateWalk(Hwnd list, Hwnd icon, std::int32_t count, Hwnd window,
                          bool showProgress, FieldReader second, FieldReader third,
                          bool savedCaption, long maxRemovals) {
    long removals = 0;
    for (std::int32_t i = 0; i <= count - 2; ++i) {
        LetMessagesRun();
        const Text a2 = second(i);
        const Text a3 = third(i);
        if (a2.empty()) break;
        for (std::int32_t j = i + 1; j <= count - 1; ++j) {
            if (showProgress) {
                const std::string caption =
                    savedCaption ? "Checking #" + std::to_string(i) + " with #" + std::to_string(j)
                                 : "Now checking #" + std::to_string(i) + " for match with #" +
                                       std::to_string(j);
                SetText(window, FromUtf8(caption));
            }
            Text b2 = second(j);
            Text b3 = third(j);
            while (b2 == a2 && b3 == a3) {
                if (++removals > maxRemovals) return false;
                SelectAndClick(list, icon, j);
                b2 = second(j);
                b3 = third(j);
            }
        }
    }
    return true;
}

inline bool DeleteDuplicateMail(Hwnd window, bool showProgress, long maxRemovals = 100000) {
    const Text caption = GetCaption(window);
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return true;
    const Hwnd list = FindMailboxList(mailbox, 1);
    const Hwnd icon = FindMailboxRemovalIcon(mailbox);
    const std::int32_t count = MailListCount(list);
    if (count == 0) return true;
    const bool ended = DuplicateWalk(list, icon, count, window, showProgress, GetMailSecondField,
                                     GetMailThirdField, false, maxRemovals);
    SetText(window, caption);
    return ended;
}

inline bool DeleteDuplicateSavedMail(Hwnd window, bool showProgress, long maxRemovals = 100000) {
    const Hwnd saved = FindSavedMailWindow();
    const Hwnd list = FindSavedList(saved);
    const std::int32_t count = MailListCount(list);
    if (count < 2) return true;
    const Hwnd icon = FindSavedRemovalIcon(saved);
    const Text caption = GetCaption(window);
    const bool ended = DuplicateWalk(list, icon, count, window, showProgress,
                                     GetSavedMailSecondField, GetSavedMailThirdField, true,
                                     maxRemovals);
    SetText(window, caption);
    return ended;
}

}  // namespace aol::literal
