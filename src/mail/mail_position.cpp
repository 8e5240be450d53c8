#include "mail/mail_position.h"

#include "client/actions.h"
#include "client/client_lock.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "platform/messages.h"

namespace aol {
namespace {

// Selects the entry when index lies within the list; false otherwise.
bool SelectEntry(Hwnd list, std::int32_t index) {
    const std::int32_t count = MailListCount(list);
    if (list == 0 || index < 0 || index > count - 1) return false;
    // A list that did not take the selection in time gets no key or click:
    // it would act on whatever was selected before.
    return SendChecked(list, msg::LB_SETCURSEL, static_cast<std::uintptr_t>(index), 0, nullptr);
}

void OpenEntry(Hwnd list, std::int32_t index) {
    const ClientLock lock;
    if (!lock.Held()) return;

    if (!SelectEntry(list, index)) return;
    Post(list, msg::WM_KEYDOWN, msg::VK_RETURN, 0);
    Post(list, msg::WM_KEYUP, msg::VK_RETURN, 0);
}

void OpenMailboxEntry(int page, std::int32_t index) {
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return;
    OpenEntry(FindMailboxList(mailbox, page), index);
}

}  // namespace

void OpenMailFirstTab(std::int32_t index) { OpenMailboxEntry(1, index); }
void OpenMailSecondTab(std::int32_t index) { OpenMailboxEntry(2, index); }
void OpenMailThirdTab(std::int32_t index) { OpenMailboxEntry(3, index); }

void OpenSavedMail(std::int32_t index) { OpenEntry(FindSavedList(FindSavedMailWindow()), index); }

void DeleteMailFirstTab(std::int32_t index) {
    const ClientLock lock;
    if (!lock.Held()) return;

    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return;
    const Hwnd list = FindMailboxList(mailbox, 1);
    const Hwnd removal = FindMailboxRemovalIcon(mailbox);
    if (SelectEntry(list, index)) ClickIcon(removal);
}

void DeleteSavedMail(std::int32_t index) {
    const ClientLock lock;
    if (!lock.Held()) return;

    const Hwnd saved = FindSavedMailWindow();
    const Hwnd list = FindSavedList(saved);
    const Hwnd removal = FindSavedRemovalIcon(saved);
    if (SelectEntry(list, index)) ClickIcon(removal);
}

}  // namespace aol
