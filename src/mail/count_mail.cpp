#include "mail/count_mail.h"

#include <string>

#include "mail/mailbox.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

// Counts the list and shows the count. A list that did not answer gives 0
// and no box: the member is told no count the client never gave.
std::int32_t ShowCount(Hwnd list) {
    std::int32_t count = 0;
    if (!CountMailList(list, &count)) return 0;
    plat::ShowMessageBox(0, u"You have " + FromAnsi(std::to_string(count)) + u" mails",
                         u"Count Mail",
                         msg::MB_OK | msg::MB_ICONINFORMATION | msg::MB_TASKMODAL);
    return count;
}

std::int32_t CountMailboxPage(int page) {
    const Hwnd mailbox = FindMailbox();
    if (mailbox == 0) return 0;
    return ShowCount(FindMailboxList(mailbox, page));
}

}  // namespace

std::int32_t CountMailFirstTab() { return CountMailboxPage(1); }
std::int32_t CountMailSecondTab() { return CountMailboxPage(2); }
std::int32_t CountMailThirdTab() { return CountMailboxPage(3); }

std::int32_t CountSavedMail() {
    return ShowCount(FindSavedList(FindSavedMailWindow()));
}

}  // namespace aol
