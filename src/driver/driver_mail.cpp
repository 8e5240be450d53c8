// The driver's table for mail: the mailbox and saved mail, counting, writing, forwarding, listings and clean-up walks.
#include "driver/driver.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"

namespace aol::driver {

const std::vector<Routine>& MailRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // The mailbox and the saved-mail window.
        {"FindMailbox", {}, [](Args&) { return WindowResult(FindMailbox()); }},
        {"GetMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetMailSecondField(a.NumberAt(0))); }},
        {"GetMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetMailThirdField(a.NumberAt(0))); }},
        {"GetSavedMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailSecondField(a.NumberAt(0))); }},
        {"GetSavedMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailThirdField(a.NumberAt(0))); }},

        // Writing, forwarding and closing mail.
        {"WriteMail", {K::Text, K::Text, K::Text},
         [](Args& a) {
             WriteMail(a.TextAt(0), a.TextAt(1), a.TextAt(2));
             return Nothing();
         }},
        {"ForwardMail", {K::Text, K::Text, K::Flag},
         [](Args& a) {
             ForwardMail(a.TextAt(0), a.TextAt(1), a.FlagAt(2));
             return Nothing();
         }},
        {"FindComposeWindow", {}, [](Args&) { return WindowResult(FindComposeWindow()); }},
        {"FindOpenMail", {}, [](Args&) { return WindowResult(FindOpenMail()); }},
        {"CloseMailWindows", {}, [](Args&) { CloseMailWindows(); return Nothing(); }},
    };
    return table;
}

}  // namespace aol::driver
