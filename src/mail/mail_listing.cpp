#include "mail/mail_listing.h"

#include <cstdint>
#include <string>

#include "client/wait.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

const Text kBulletSeparator = u"]\u2022   ";
const Text kParenthesisSeparator = u")   ";
// The two closing texts are the program's own, each as it has always read.
const Text kFirstTabDone = u"Donem you can now minimize the mail box";
const Text kSavedDone = u"Done, you can now minimize the mail box";
const Text kDoneTitle = u"Done";

void AddItem(Hwnd listBox, const Text& item) {
    const Ansi bytes = ToAnsi(item);
    Send(listBox, msg::LB_ADDSTRING, 0, reinterpret_cast<std::intptr_t>(bytes.c_str()));
}

// Lists the entries; false when the list stopped answering (the client has
// gone or hangs): the rest could not be read, and items for them would be
// garbage.
bool ListEntries(Hwnd list, std::int32_t count, const Text& separator, Hwnd listBox) {
    for (std::int32_t index = 0; index < count; ++index) {
        LetMessagesRun();
        Text entry;
        if (!ReadMailEntryAnswered(list, index, &entry)) return false;
        AddItem(listBox, FromAnsi(std::to_string(index + 1)) + separator + ThirdField(entry));
    }
    return true;
}

void ShowDone(const Text& text) {
    plat::ShowMessageBox(0, text, kDoneTitle, msg::MB_OK | msg::MB_ICONSTOP | msg::MB_TASKMODAL);
}

// A mailbox page; true when its list had entries and all were listed.
bool ListMailboxPage(int page, const Text& separator, Hwnd listBox) {
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return false;
    const Hwnd list = FindMailboxList(mailbox, page);
    std::int32_t count = 0;
    if (!CountMailList(list, &count) || count == 0) return false;
    return ListEntries(list, count, separator, listBox);
}

}  // namespace

void ListMailFirstTab(Hwnd listBox) {
    if (ListMailboxPage(1, kBulletSeparator, listBox)) ShowDone(kFirstTabDone);
}

void ListMailSecondTab(Hwnd listBox) { ListMailboxPage(2, kParenthesisSeparator, listBox); }

void ListMailThirdTab(Hwnd listBox) { ListMailboxPage(3, kParenthesisSeparator, listBox); }

void ListSavedMail(Hwnd listBox) {
    const Hwnd saved = FindSavedMailWindow();
    if (saved == 0) return;
    const Hwnd list = FindSavedList(saved);
    std::int32_t count = 0;
    if (!CountMailList(list, &count)) return;
    if (ListEntries(list, count, kBulletSeparator, listBox)) ShowDone(kSavedDone);
}

}  // namespace aol
