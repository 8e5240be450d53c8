// What the simulated client's mail holds when it starts (see mail.h): the
// entries of the mailbox's three tab pages and of the saved-mail window, the
// shape of its mail windows, the screen names it does not know, and how its
// removal icons behave. Part of every Fixture (fixtures.h).
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace aol::simclient {

// What a click on a removal icon does with the selected entry.
enum class MailRemoval {
    Removes,  // the entry goes at once
    Asks,     // the client asks first ("&Yes" removes it, "&No" keeps it)
    Keeps,    // nothing happens (the member declined; an icon that does nothing)
};

struct MailFixture {
    // Entries "date\tsender\tsubject", top first: the mailbox's first, second
    // and third tab page, and the saved-mail window.
    std::vector<Ansi> newMail;
    std::vector<Ansi> oldMail;
    std::vector<Ansi> sentMail;
    std::vector<Ansi> savedMail;

    int tabPages = 3;        // tab pages of the mailbox's tab control (at most 3)
    int mailboxIcons = 8;    // the seventh removes the selected entry of the shown page
    int savedIcons = 5;      // the fourth removes the selected entry
    int openMailIcons = 8;   // the seventh opens a forward compose window
    int composeIcons = 14;   // icons of a compose window (ready with 14 or more)
    bool composeFontBox = true;
    MailRemoval removal = MailRemoval::Removes;

    // Screen names no member has (compared without spaces and case); any
    // other well-formed name is taken. A name is well formed when it has 1 to
    // 16 characters, begins with a letter and holds only letters, digits and
    // spaces, or when it is an internet address (holds "@").
    std::vector<Ansi> unknownScreenNames;

    // Seconds the client takes to send a mail once its send icon is clicked;
    // clicks meanwhile change nothing.
    double sendDelay = 0;
};

// Entries for a list of count mails of which duplicates are copies (second
// and third field equal) of earlier ones, spread over the list; each
// duplicate has a date of its own. The same arguments give the same list.
std::vector<Ansi> GeneratedMail(int count, int duplicates);

}  // namespace aol::simclient
