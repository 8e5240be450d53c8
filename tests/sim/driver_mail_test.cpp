// The driver's mail routines: every routine under its own name with its
// arguments, listings given their list box as items and printing what they
// added, program windows given as handles (0: one the driver makes), and
// the counts printed once the program's box has closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver_support.h"

namespace aol::driver {
namespace {

// Checks the argument table by which the driver turns words into typed values. A changed kind
// changes which command lines are accepted, even if the routine itself stays the same.
TEST(DriverMailTest, EveryMailRoutineIsThereWithItsArguments) {
    using K = Kind;
    struct Entry {
        const char* name;
        std::vector<Kind> kinds;
    };
    const Entry entries[] = {
        {"FindMailbox", {}},
        {"GetMailSecondField", {K::Number}},
        {"GetMailThirdField", {K::Number}},
        {"GetSavedMailSecondField", {K::Number}},
        {"GetSavedMailThirdField", {K::Number}},
        {"CountMailFirstTab", {}},
        {"CountMailSecondTab", {}},
        {"CountMailThirdTab", {}},
        {"CountSavedMail", {}},
        {"WriteMail", {K::Text, K::Text, K::Text}},
        {"ForwardMail", {K::Text, K::Text, K::Flag}},
        {"FindComposeWindow", {}},
        {"FindOpenMail", {}},
        {"CloseMailWindows", {}},
        {"OpenMailFirstTab", {K::Number}},
        {"OpenMailSecondTab", {K::Number}},
        {"OpenMailThirdTab", {K::Number}},
        {"OpenSavedMail", {K::Number}},
        {"DeleteMailFirstTab", {K::Number}},
        {"DeleteSavedMail", {K::Number}},
        {"ListMailFirstTab", {K::ListBox}},
        {"ListMailSecondTab", {K::ListBox}},
        {"ListMailThirdTab", {K::ListBox}},
        {"ListSavedMail", {K::ListBox}},
        {"DeleteMailMatching", {K::Text}},
        {"DeleteMailNotMatching", {K::Text}},
        {"DeleteDuplicateMail", {K::ProgramWindow, K::Flag}},
        {"DeleteDuplicateSavedMail", {K::ProgramWindow, K::Flag}},
    };
    for (const Entry& e : entries) {
        const Routine* routine = FindRoutine(e.name);
        // Stops at a missing name, since routine is dereferenced next.
        ASSERT_NE(routine, nullptr) << e.name;
        EXPECT_EQ(routine->kinds, e.kinds) << e.name;
    }
    // entries is a plain array, so dividing the sizes gives its 28 rows. A mail routine without a
    // row here makes the counts differ.
    EXPECT_EQ(MailRoutines().size(), sizeof entries / sizeof entries[0]);
}

// Mail indexes start at 0. The first tab holds five mails, so 4 is the last one and 5 is past the
// end, which gives the empty text and its newline.
TEST(DriverMailTest, FieldsArePrintedAsText) {
    Outcome o = Drive({"--fixture", "mailbox", "GetMailThirdField", "4"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "Caf\xC3\xA9 \xE2\x80\xA2 tonight\n");
    o = Drive({"-e", "--fixture", "mailbox", "GetSavedMailSecondField", "1"});
    EXPECT_EQ(o.out, "Max\n");
    o = Drive({"--fixture", "mailbox", "GetMailSecondField", "5"});
    EXPECT_EQ(o.out, "\n");
    o = Drive({"--fixture", "mailbox", "FindMailbox"});
    EXPECT_NE(o.out, "0\n");
    EXPECT_EQ(Drive({"FindMailbox"}).out, "0\n") << "the demo has no mailbox";
}

// The last argument fills the list box before the call, one item per line. The output must be the
// same whether it starts with no items, two or one, which also shows that numbering begins at 1
// whatever the box already holds.
TEST(DriverMailTest, AListingPrintsOnlyTheItemsItAdded) {
    const std::string oldMail = "1)   Welcome!\n2)   Birthday list\n3)   Re: Welcome!\n";
    for (const char* items : {"", "earlier\nitems", "one"}) {
        SCOPED_TRACE(items);
        Outcome o = Drive({"--fixture", "mailbox", "ListMailSecondTab", items});
        EXPECT_EQ(o.status, kExitOk) << o.err;
        EXPECT_EQ(o.out, oldMail);
    }
    Outcome o = Drive({"-e", "--fixture", "mailbox", "ListSavedMail", "x"});
    // Saved mail is numbered with a bracket and a bullet. -e escapes the bullet but not the
    // newlines, which separate items and are not part of their text.
    EXPECT_EQ(o.out, "1]\\u2022   Recipes\n2]\\u2022   Directions\n3]\\u2022   Recipes\n"
                     "4]\\u2022   Old news\n");
    // The default fixture has no mailbox. Listing it is no error: nothing is added, so not even a
    // newline is printed.
    o = Drive({"ListMailFirstTab", ""});
    EXPECT_EQ(o.status, kExitOk);
    EXPECT_EQ(o.out, "");
}

TEST(DriverMailTest, CountsArePrintedOnceTheBoxHasClosed) {
    Outcome o = Drive({"--fixture", "mailbox", "CountMailFirstTab"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "5\n");
    // Agrees with the four lines ListSavedMail prints above. Without a mailbox the count is 0, not
    // a failure.
    EXPECT_EQ(Drive({"--fixture", "mailbox", "CountSavedMail"}).out, "4\n");
    EXPECT_EQ(Drive({"CountSavedMail"}).out, "0\n");
}

// Handle 0 asks the driver to make the program window itself. Each run starts the fixture afresh,
// so what one call removes is back for the next.
TEST(DriverMailTest, WalksOnAWindowTheDriverMakesShowTheirRemovalsInTheTranscript) {
    Outcome o = Drive({"-e", "--fixture", "mailbox", "--transcript", "DeleteDuplicateMail", "0",
                       "true"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    EXPECT_EQ(o.out, "mail-removed: 03/12/99\\tBob\\tLunch on Friday?\n");
    o = Drive({"-e", "--fixture", "mailbox", "--transcript", "DeleteDuplicateSavedMail", "0",
               "false"});
    // The saved listing shows Recipes twice, and one removal line means one copy is kept.
    EXPECT_EQ(o.out, "mail-removed: 01/03/99\\tAnn\\tRecipes\n");
    o = Drive({"-e", "--fixture", "mailbox", "--transcript", "DeleteMailNotMatching", "bob"});
    // Matching ignores case: "bob" matches Bob's mails, so they are absent from the removals while
    // the mails from Ann, ZoeQ and Max go.
    EXPECT_EQ(o.out, "mail-removed: 03/14/99\\tAnn\\tPhotos from the trip\n"
                     "mail-removed: 03/13/99\\tZoeQ\\tRe: Chat tonight\n"
                     "mail-removed: 03/11/99\\tMax\\tCaf\\u00E9 \\u2022 tonight\n");
    // Window handles are never negative, and a flag must be spelled true or false.
    EXPECT_EQ(Drive({"DeleteDuplicateMail", "-1", "true"}).status, kExitBadCall);
    EXPECT_EQ(Drive({"DeleteDuplicateMail", "0", "yes"}).status, kExitBadCall);
}

TEST(DriverMailTest, WriteMailReachesTheClient) {
    // "Bob, Ann" is a single argument naming both recipients. The doubled backslashes reach the
    // driver as escapes, which -e decodes to a real line break for the mail and writes as escapes
    // again in the transcript.
    Outcome o = Drive({"-e", "--transcript", "WriteMail", "Bob, Ann", "Hi", "two\\r\\nlines"});
    EXPECT_EQ(o.status, kExitOk) << o.err;
    // The transcript has the client's second after the call: the mail went.
    EXPECT_EQ(o.out,
              "mail-window: Write Mail\nmail-send: Bob, Ann\\tHi\\ttwo\\r\\nlines\n"
              "mail-sent: Bob, Ann\n");
    EXPECT_EQ(Drive({"WriteMail", "Bob", "Hi"}).status, kExitBadCall);
}

}  // namespace
}  // namespace aol::driver
