/*
 * Finds the client's two mail windows by the classes, order and caption of their child windows,
 * then reads their lists through window messages and splits the entry text at its tabs. Nothing is
 * cached: each lookup searches again, so a handle is only as fresh as the call that returned it.
 * The four field getters at the end run the whole chain: window, list, range check, entry text,
 * field. A missing list travels along that chain as 0, which the counting and reading routines
 * turn into no entries or empty text.
 */
#include "mail/mailbox.h"

#include <algorithm>

#include "client/settings.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

constexpr const char* kTabControl = "_AOL_TabControl";
constexpr const char* kTabPage = "_AOL_TabPage";
constexpr const char* kMailList = "_AOL_Tree";
const Text kSavedMailCaption = u"Incoming/Saved Mail";

// Positions count from 1 among the window's icon children, so they hold only while the client
// keeps its icons in this order.
constexpr int kMailboxRemovalIcon = 7;
constexpr int kSavedRemovalIcon = 4;

bool LooksLikeMailbox(Hwnd window) {
    return FindChild(FindChild(window, kTabControl), kTabPage) != 0;
}

// The entry's text when index lies within the list's count, else empty.
Text EntryInRange(Hwnd list, std::int32_t index) {
    const std::int32_t count = MailListCount(list);
    // With a count of 3, indices 0 to 2 pass.
    if (count == 0 || index < 0 || index > count - 1) return Text();
    return ReadMailEntry(list, index);
}

}  // namespace

Hwnd FindMailbox() { return FindClientWindow(LooksLikeMailbox); }

Hwnd FindMailboxList(Hwnd mailbox, int page) {
    Hwnd tabs = FindChild(mailbox, kTabControl);
    return FindChild(FindNthChild(tabs, kTabPage, page), kMailList);
}

Hwnd FindMailboxRemovalIcon(Hwnd mailbox) {
    return FindNthChild(mailbox, cls::kIcon, kMailboxRemovalIcon);
}

Hwnd FindSavedMailWindow() {
    Hwnd area = FindClientArea();
    if (area == 0) return 0;
    return plat::FindChildWindow(area, 0, cls::kChild, &kSavedMailCaption);
}

Hwnd FindSavedList(Hwnd savedMailWindow) { return FindChild(savedMailWindow, kMailList); }

Hwnd FindSavedRemovalIcon(Hwnd savedMailWindow) {
    return FindNthChild(savedMailWindow, cls::kIcon, kSavedRemovalIcon);
}

std::int32_t MailListCount(Hwnd list) {
    if (list == 0) return 0;
    const std::intptr_t count = Send(list, msg::LB_GETCOUNT, 0, 0);
    // LB_GETCOUNT answers an error with a negative number, which must not reach callers as a
    // length.
    return count < 0 ? 0 : static_cast<std::int32_t>(count);
}

bool CountMailList(Hwnd list, std::int32_t* count) {
    *count = 0;
    // A missing list is an answer, not a hang: callers see an empty list and stop at their own
    // range checks.
    if (list == 0) return true;
    std::intptr_t answer = 0;
    if (!SendChecked(list, msg::LB_GETCOUNT, 0, 0, &answer)) return false;
    *count = answer < 0 ? 0 : static_cast<std::int32_t>(answer);
    return true;
}

bool ReadMailEntryAnswered(Hwnd list, std::int32_t index, Text* entry) {
    entry->clear();
    if (list != 0 && plat::ListGetText(list, index, entry, ClientWaitLimit())) {
        entry->erase(std::remove(entry->begin(), entry->end(), u'\0'), entry->end());
        return true;
    }
    entry->clear();
    // No such entry reads empty; a list that did not answer ends the read.
    std::intptr_t ignored = 0;
    // A failed read alone cannot tell a missing entry from a silent client, so a second message is
    // sent just to see whether it is answered; the count itself is dropped.
    return SendChecked(list, msg::LB_GETCOUNT, 0, 0, &ignored);
}

Text ReadMailEntry(Hwnd list, std::int32_t index) {
    Text text;
    if (list == 0 || !plat::ListGetText(list, index, &text, ClientWaitLimit())) return Text();
    // No field ever holds a zero character, whatever the list answered.
    text.erase(std::remove(text.begin(), text.end(), u'\0'), text.end());
    return text;
}

Text SecondField(const Text& entry) {
    const std::size_t first = entry.find(u'\t');
    if (first == Text::npos) return Text();
    const std::size_t second = entry.find(u'\t', first + 1);
    if (second == Text::npos) return Text();
    // For "a\tbc\td" the tabs are at 1 and 4, so this takes 2 characters from position 2: "bc".
    // Adjacent tabs give an empty field.
    return entry.substr(first + 1, second - first - 1);
}

Text ThirdField(const Text& entry) {
    const std::size_t first = entry.find(u'\t');
    if (first == Text::npos) return entry;
    const std::size_t second = entry.find(u'\t', first + 1);
    if (second == Text::npos) return entry;
    // When the second tab ends the entry, this starts at the text's length, which substr allows,
    // and gives an empty field.
    return entry.substr(second + 1);
}

Text GetMailSecondField(std::int32_t index) {
    Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return Text();
    return SecondField(EntryInRange(FindMailboxList(mailbox, 1), index));
}

Text GetMailThirdField(std::int32_t index) {
    Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return Text();
    return ThirdField(EntryInRange(FindMailboxList(mailbox, 1), index));
}

Text GetSavedMailSecondField(std::int32_t index) {
    // No window test is needed here: a missing window leads to list 0, whose count of 0 stops the
    // read.
    return SecondField(EntryInRange(FindSavedList(FindSavedMailWindow()), index));
}

Text GetSavedMailThirdField(std::int32_t index) {
    return ThirdField(EntryInRange(FindSavedList(FindSavedMailWindow()), index));
}

}  // namespace aol
