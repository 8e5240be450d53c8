// The driver's table for mail: the mailbox and saved mail, counting, writing, forwarding, listings and clean-up walks.
//
// A listing's list box is a program list box (on the command line its current
// items, one argument with the items separated by line feeds; the driver
// prints the items the routine added), and the duplicate walks' window a
// program window (a window handle, 0 for a hidden window the driver makes
// for the call). The program's own message boxes are the driver's (real
// modal boxes on Windows); the result is printed once they are closed.
#include <cstdint>

#include "client/window_model.h"
#include "driver/driver.h"
#include "mail/count_mail.h"
#include "mail/mail_listing.h"
#include "mail/mail_position.h"
#include "mail/mail_walks.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"
#include "platform/codepage.h"
#include "platform/messages.h"

namespace aol::driver {

// Makes the mail routines callable by name, turning positional arguments into typed calls and
// their answers into results. Entries are addressed by a list position, and the tab is part of the
// routine's name instead of an argument: the same index means a different mail in OpenMailFirstTab
// and OpenMailSecondTab. Reading a field, opening and removing are separate calls, and no state is
// kept here to tie them together, so a script passes the position again for each step. The walks
// take over that stepping for a whole list.
const std::vector<Routine>& MailRoutines() {
    using K = Kind;
    using R = Returns;
    // The kind of an argument and the accessor that reads it need not share a name: ListBox and
    // ProgramWindow arguments are both read with WindowAt, since the routine receives a window
    // handle either way. The kind still matters, because it tells the driver which control to make
    // for the call, so declaring a listing's argument as plain Window would lose that.
    // DeleteDuplicateMail shows the mix: WindowAt(0) is the program window and FlagAt(1) is
    // showProgress. Counting routines return a Number besides showing their box, whereas the
    // listings give Nothing and leave their output in the list box.
    static const std::vector<Routine> table = {
        // The mailbox and the saved-mail window.
        {"FindMailbox", {}, [](Args&) { return WindowResult(FindMailbox()); },
         {}, R::Window,
         "Finds the client's mailbox window."},
        {"GetMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetMailSecondField(a.NumberAt(0))); },
         {"index"}, R::Text,
         "Reads the second field (the sender) of the first tab list's entry at a position."},
        {"GetMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetMailThirdField(a.NumberAt(0))); },
         {"index"}, R::Text,
         "Reads the third field (the subject) of the first tab list's entry at a position."},
        {"GetSavedMailSecondField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailSecondField(a.NumberAt(0))); },
         {"index"}, R::Text,
         "Reads the second field (the sender) of the saved list's entry at a position."},
        {"GetSavedMailThirdField", {K::Number},
         [](Args& a) { return TextResult(GetSavedMailThirdField(a.NumberAt(0))); },
         {"index"}, R::Text,
         "Reads the third field (the subject) of the saved list's entry at a position."},

        // Counting, with the "Count Mail" box.
        {"CountMailFirstTab", {}, [](Args&) { return NumberResult(CountMailFirstTab()); },
         {}, R::Number,
         "Counts the mailbox's first tab list and shows the count in the program's Count Mail box."},
        {"CountMailSecondTab", {}, [](Args&) { return NumberResult(CountMailSecondTab()); },
         {}, R::Number,
         "Counts the mailbox's second tab list and shows the count in the program's Count Mail box."},
        {"CountMailThirdTab", {}, [](Args&) { return NumberResult(CountMailThirdTab()); },
         {}, R::Number,
         "Counts the mailbox's third tab list and shows the count in the program's Count Mail box."},
        {"CountSavedMail", {}, [](Args&) { return NumberResult(CountSavedMail()); },
         {}, R::Number,
         "Counts the saved mail list and shows the count in the program's Count Mail box."},

        // Writing, forwarding and closing mail.
        {"WriteMail", {K::Text, K::Text, K::Text},
         [](Args& a) {
             // All three arguments are texts, so the compiler can't catch a wrong order. Given
             // "Ann", "Lunch" and "At noon?", index 0 is the recipient, 1 the subject and 2 the
             // message; the list of argument names below must keep this same order, or the usage
             // shown to a user would mislead.
             WriteMail(a.TextAt(0), a.TextAt(1), a.TextAt(2));
             // Nothing() matches the declared R::Nothing. The adapter passes on no sign of whether
             // the mail went out, so a script must not read a normal return as proof of delivery.
             return Nothing();
         },
         {"recipients", "subject", "message"}, R::Nothing,
         "Writes a mail in the client's Write Mail window and sends it."},
        {"ForwardMail", {K::Text, K::Text, K::Flag},
         [](Args& a) {
             // Which mail to forward is not an argument: the routine works on the one that is
             // open, so a mail has to be opened first, for instance with OpenMailFirstTab. The
             // arguments differ from WriteMail's, as index 1 is the message here and index 2 is a
             // flag read with FlagAt.
             ForwardMail(a.TextAt(0), a.TextAt(1), a.FlagAt(2));
             // As with WriteMail, finishing normally says nothing about the outcome of the
             // forwarding.
             return Nothing();
         },
         {"recipients", "message", "dropPrefix"}, R::Nothing,
         "Forwards the open mail to the recipients with a message."},
        {"FindComposeWindow", {}, [](Args&) { return WindowResult(FindComposeWindow()); },
         {}, R::Window,
         "Finds the first mail compose window."},
        {"FindOpenMail", {}, [](Args&) { return WindowResult(FindOpenMail()); },
         {}, R::Window,
         "Finds the first open mail window."},
        {"CloseMailWindows", {}, [](Args&) { CloseMailWindows(); return Nothing(); },
         {}, R::Nothing,
         "Closes every open mail and compose window of the client."},

        // Mail at a list position.
        {"OpenMailFirstTab", {K::Number},
         [](Args& a) { OpenMailFirstTab(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Opens the mail at a position of the mailbox's first tab list."},
        {"OpenMailSecondTab", {K::Number},
         [](Args& a) { OpenMailSecondTab(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Opens the mail at a position of the mailbox's second tab list."},
        {"OpenMailThirdTab", {K::Number},
         [](Args& a) { OpenMailThirdTab(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Opens the mail at a position of the mailbox's third tab list."},
        {"OpenSavedMail", {K::Number},
         [](Args& a) { OpenSavedMail(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Opens the mail at a position of the saved list."},
        {"DeleteMailFirstTab", {K::Number},
         [](Args& a) { DeleteMailFirstTab(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Removes the mail at a position of the mailbox's first tab list."},
        {"DeleteSavedMail", {K::Number},
         [](Args& a) { DeleteSavedMail(a.NumberAt(0)); return Nothing(); },
         {"index"}, R::Nothing,
         "Removes the mail at a position of the saved list."},

        // Listings into a program list box.
        {"ListMailFirstTab", {K::ListBox}, [](Args& a) { ListMailFirstTab(a.WindowAt(0)); return Nothing(); },
         {"listBox"}, R::Nothing,
         "Copies the first tab list, numbered, into a list box of the program and shows the Done box."},
        {"ListMailSecondTab", {K::ListBox}, [](Args& a) { ListMailSecondTab(a.WindowAt(0)); return Nothing(); },
         {"listBox"}, R::Nothing,
         "Copies the second tab list, numbered, into a list box of the program."},
        {"ListMailThirdTab", {K::ListBox}, [](Args& a) { ListMailThirdTab(a.WindowAt(0)); return Nothing(); },
         {"listBox"}, R::Nothing,
         "Copies the third tab list, numbered, into a list box of the program."},
        {"ListSavedMail", {K::ListBox}, [](Args& a) { ListSavedMail(a.WindowAt(0)); return Nothing(); },
         {"listBox"}, R::Nothing,
         "Copies the saved list, numbered, into a list box of the program and shows the Done box."},

        // Clean-up walks.
        {"DeleteMailMatching", {K::Text},
         [](Args& a) { DeleteMailMatching(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing,
         "Removes every mail of the first tab list whose sender is the text, letter case aside."},
        {"DeleteMailNotMatching", {K::Text},
         [](Args& a) { DeleteMailNotMatching(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing,
         "Removes every mail of the first tab list whose sender is not the text, letter case aside."},
        {"DeleteDuplicateMail", {K::ProgramWindow, K::Flag},
         [](Args& a) { DeleteDuplicateMail(a.WindowAt(0), a.FlagAt(1)); return Nothing(); },
         {"window", "showProgress"}, R::Nothing,
         "Removes duplicate mail of the first tab list, the progress shown in a program window's caption."},
        {"DeleteDuplicateSavedMail", {K::ProgramWindow, K::Flag},
         [](Args& a) { DeleteDuplicateSavedMail(a.WindowAt(0), a.FlagAt(1)); return Nothing(); },
         {"window", "showProgress"}, R::Nothing,
         "Removes duplicate mail of the saved list, the progress shown in a program window's caption."},
    };
    // The reference stays valid until the program ends, because the table has static storage. A
    // caller can therefore keep pointers to entries, and the const type stops it from adding or
    // reordering them.
    return table;
}

}  // namespace aol::driver
