// The mailbox and the saved-mail window: finding them, the fields of an
// entry, counting a list, opening or removing the mail at a position, and
// listing a list into a list box of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "mail/count_mail.h"
#include "mail/mail_listing.h"
#include "mail/mail_position.h"
#include "mail/mailbox.h"
#include "mail_support.h"

namespace aol {
namespace {

using mailtest::MailBench;
using mailtest::MailFixture;
using simclient::Fixture;
using simclient::MailList;

// Runs the mail routines against a simulated client and checks what they return, what the desktop
// logged and which message boxes were shown. A test builds a fixture from raw tab-separated
// entries, starts it, calls the routines and reads the state back. Opening a mail posts keys, so
// its effect shows only after DoEvents; removals and listings are finished when the routine
// returns. The last tests shrink a list or hang the client partway, to pin where a routine must
// stop and when it must keep its box back.
class MailLists : public MailBench {
protected:
    // The program's message boxes shown since the desktop began.
    const std::vector<sim::MessageBoxRecord>& Boxes() const { return desk->MessageBoxes(); }
};

// The number in an entry counts from 1 while the routines take positions from 0, so position 4 is
// "5\tEd\tfive". All fifteen fields differ, so reading the wrong entry or field cannot pass.
std::vector<Ansi> Five() {
    return {"1\tAnn\tone", "2\tBob\ttwo", "3\tCy\tthree", "4\tDee\tfour", "5\tEd\tfive"};
}

// ---- Finding the windows and reading fields

TEST_F(MailLists, FieldsAreSplitByTabs) {
    struct Case {
        Ansi entry;
        Text second, third;
    };
    // The second field needs a tab on both sides, and the third is everything after the second
    // tab, further tabs included: "a\tb\tc\td" gives "b" and "c\td". With fewer than two tabs the
    // second is empty and the whole entry counts as the third. The last row checks the
    // Windows-1252 conversion, where byte 95 becomes the bullet U+2022.
    const Case cases[] = {
        {"a\tb\tc\td", u"b", u"c\td"},
        {"abcd", u"", u"abcd"},
        {"a\tb", u"", u"a\tb"},
        {"a\t\tc", u"", u"c"},
        {"\t\t", u"", u""},
        {"03/01/99\tZo\xEB\tCaf\xE9 \x95", u"Zo\u00EB", u"Caf\u00E9 \u2022"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The same entry goes into the new mail and the saved mail, which holds both pairs of
        // readers to one splitting rule.
        Restart(MailFixture({c.entry}, {c.entry}));
        EXPECT_EQ(GetMailSecondField(0), c.second);
        EXPECT_EQ(GetMailThirdField(0), c.third);
        EXPECT_EQ(GetSavedMailSecondField(0), c.second);
        EXPECT_EQ(GetSavedMailThirdField(0), c.third);
    }
}

TEST_F(MailLists, AnIndexOutsideTheListReadsEmpty) {
    Start(MailFixture(Five(), Five()));
    struct Case {
        std::int32_t index;
        Text second, third;
    };
    // Five entries make 0 and 4 the valid edges; 5 is the first position past the end. A bad
    // position gives empty text, not an error.
    for (const Case& c : {Case{0, u"Ann", u"one"}, Case{4, u"Ed", u"five"}, Case{5, u"", u""},
                          Case{-1, u"", u""}, Case{1000, u"", u""}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetMailSecondField(c.index), c.second);
        EXPECT_EQ(GetMailThirdField(c.index), c.third);
        EXPECT_EQ(GetSavedMailSecondField(c.index), c.second);
        EXPECT_EQ(GetSavedMailThirdField(c.index), c.third);
    }
}

TEST_F(MailLists, ReadingFieldsRunsNoMessagesAndKeepsTheSelection) {
    Start(MailFixture(Five(), Five()));
    const Hwnd list = Mail().ListWindow(MailList::NewMail);
    std::intptr_t ignored = 0;
    // A selection is set first because a list that starts at -1 could not show a reader clearing
    // it.
    desk->Send(list, msg::LB_SETCURSEL, 3, 0, &ignored, 1.0);
    // Taken after the setup message, so that a pass run by the Send itself is not counted against
    // the readers.
    const int passes = desk->Passes();
    // Runs from -1 to 5, one step beyond each end, so the rejected positions must also leave
    // messages and selection alone.
    for (std::int32_t i = -1; i <= 5; ++i) {
        GetMailSecondField(i);
        GetMailThirdField(i);
        GetSavedMailSecondField(i);
        GetSavedMailThirdField(i);
    }
    EXPECT_EQ(desk->Passes(), passes);
    EXPECT_EQ(desk->Selection(list), 3);
    EXPECT_EQ(desk->Selection(Mail().ListWindow(MailList::Saved)), -1);
}

TEST_F(MailLists, FindMailboxPassesOverTheChatRoomAndATabControlWithoutPages) {
    Fixture fixture = MailFixture(Five());
    // The decoy has a tab control of its own, so a search content with that class alone would stop
    // at the wrong window. Inserting at begin() + 1 relies on the fixture already having a child.
    fixture.children.insert(fixture.children.begin() + 1,
                            simclient::OtherChild("Broken", {"_AOL_TabControl", "_AOL_Icon"}));
    Start(fixture);
    // Without a chat room on the desktop, passing over it would prove nothing, hence the
    // assertion.
    ASSERT_NE(FindChatRoom(), 0u);
    EXPECT_EQ(FindMailbox(), Mail().Mailbox());
    EXPECT_EQ(GetMailSecondField(0), u"Ann");

    // This fixture has no mailbox: the finder gives 0, and the reader built on it gives empty
    // text.
    Start(simclient::DemoFixture());
    EXPECT_EQ(FindMailbox(), 0u);
    EXPECT_EQ(GetMailSecondField(0), u"");
}

TEST_F(MailLists, TheSavedFieldsAreEmptyWithTheSavedMailWindowClosed) {
    Fixture fixture = simclient::DemoFixture();
    // The saved mail has entries, so the empty results below can come only from the closed window.
    // The mailbox added next is open, and must not be taken for the saved-mail window.
    fixture.mail.savedMail = Five();
    fixture.children.push_back(simclient::MailboxChild());
    Start(fixture);
    EXPECT_EQ(FindSavedMailWindow(), 0u);
    EXPECT_EQ(GetSavedMailSecondField(0), u"");
    EXPECT_EQ(GetSavedMailThirdField(0), u"");
}

// ---- Counting

TEST_F(MailLists, CountsAreShownInTheCountMailBoxAndReturned) {
    // The four lists hold 12, 0, 2 and 1 entries; as no two sizes match, a routine that counts its
    // neighbour's list fails.
    Fixture fixture = MailFixture(std::vector<Ansi>(12, "d\ts\tt"), {"d\ts\tt"});
    fixture.mail.oldMail = {};
    fixture.mail.sentMail = {"d\ts\tt", "d\ts\tt"};
    Start(fixture);
    struct Case {
        const char* what;
        std::int32_t (*count)();
        std::int32_t expected;
    };
    const Case cases[] = {{"first tab", CountMailFirstTab, 12},
                          {"second tab (empty)", CountMailSecondTab, 0},
                          {"third tab", CountMailThirdTab, 2},
                          {"saved", CountSavedMail, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closed boxes stay in the record, so a new one is recognised by the size growing by
        // exactly one.
        const std::size_t before = Boxes().size();
        EXPECT_EQ(c.count(), c.expected);
        ASSERT_EQ(Boxes().size(), before + 1);
        const sim::MessageBoxRecord& box = Boxes().back();
        // The wording does not change with the number: one entry still gives "You have 1 mails",
        // and an empty list "You have 0 mails".
        EXPECT_EQ(box.text, "You have " + std::to_string(c.expected) + " mails");
        EXPECT_EQ(box.caption, "Count Mail");
        // In message box flags the second hex digit holds the icon and the lowest one the buttons,
        // so each is masked out and compared by itself.
        EXPECT_EQ(box.flags & 0xF0u, msg::MB_ICONINFORMATION);
        EXPECT_EQ(box.flags & 0x0Fu, msg::MB_OK);
        EXPECT_FALSE(box.open()) << "the routine returns once the box is closed";
    }
}

TEST_F(MailLists, ACountReturnsOnlyOnceTheMemberHasClosedTheBox) {
    Start(MailFixture(Five()));
    // The box closes itself after three seconds of desktop time. A count that returned without
    // waiting would show almost no time passed; the 1e-6 below only absorbs rounding.
    desk->SetMessageBoxAutoClose(3.0);
    const double began = desk->Now();
    EXPECT_EQ(CountMailFirstTab(), 5);
    EXPECT_GE(desk->Now() - began, 3.0 - 1e-6);
}

TEST_F(MailLists, AMissingWindowCountsZeroSilentlyExceptForSavedMail) {
    Start(simclient::DemoFixture());
    EXPECT_EQ(CountMailFirstTab(), 0);
    EXPECT_EQ(CountMailSecondTab(), 0);
    EXPECT_EQ(CountMailThirdTab(), 0);
    // Checked before the saved count, which adds a box even when its window is missing.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CountSavedMail(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "You have 0 mails");
}

TEST_F(MailLists, AMailboxWithTwoTabPagesCountsZeroOnTheThirdAndShowsIt) {
    Fixture fixture = MailFixture(Five());
    // The mailbox exists but lacks its third page, although there is sent mail. This differs from
    // a missing mailbox, which also counts 0 but shows no box.
    fixture.mail.tabPages = 2;
    fixture.mail.sentMail = Five();
    Start(fixture);
    EXPECT_EQ(CountMailThirdTab(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "You have 0 mails");
}

// ---- Mail at a position

TEST_F(MailLists, OpenSelectsTheEntryAndPostsEnterToTheList) {
    Start(MailFixture(Five()));
    const Hwnd list = Mail().ListWindow(MailList::NewMail);
    // Cleared so that the keys collected below can come only from this call.
    desk->ClearLog();
    OpenMailFirstTab(4);
    EXPECT_EQ(desk->Selection(list), 4);
    std::vector<sim::Desktop::Delivered> keys;
    for (const auto& d : To(list))
        if (d.message == msg::WM_KEYDOWN || d.message == msg::WM_KEYUP) keys.push_back(d);
    // The selection is already in place when the routine returns, but the keys are still queued. A
    // caller that needs the mail window has to let messages run first.
    EXPECT_TRUE(keys.empty()) << "posted keys wait for the client";
    EXPECT_TRUE(Mail().OpenMails().empty()) << "the routine returns before the mail opens";

    desk->DoEvents();
    for (const auto& d : To(list))
        if (d.message == msg::WM_KEYDOWN || d.message == msg::WM_KEYUP) keys.push_back(d);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].message, msg::WM_KEYDOWN);
    EXPECT_EQ(keys[1].message, msg::WM_KEYUP);
    for (const auto& k : keys) {
        EXPECT_TRUE(k.posted);
        EXPECT_EQ(k.wParam, msg::VK_RETURN);
        EXPECT_EQ(k.lParam, 0);
    }
    ASSERT_EQ(Mail().OpenMails().size(), 1u);
    // The mail window takes the third field as its caption, so "five" proves that position 4 was
    // opened.
    EXPECT_EQ(desk->WindowText(Mail().OpenMails()[0]), "five");
}

TEST_F(MailLists, OpenOutsideTheListOrOnAMissingPageDoesNothing) {
    Fixture fixture = MailFixture(Five(), Five());
    // With a single page the second and third tabs do not exist, so position 0 must fail there
    // even though the old mail has five entries.
    fixture.mail.tabPages = 1;
    fixture.mail.oldMail = Five();
    Start(fixture);
    const Hwnd list = Mail().ListWindow(MailList::NewMail);
    desk->ClearLog();
    OpenMailFirstTab(5);
    OpenMailFirstTab(-1);
    OpenSavedMail(5);
    OpenMailSecondTab(0);
    OpenMailThirdTab(0);
    DeleteMailFirstTab(5);
    DeleteMailFirstTab(-1);
    DeleteSavedMail(-1);
    desk->DoEvents();
    // A rejected position ends at the range check: no selection, key or click may follow, since
    // these would act on whichever entry happened to be selected.
    for (const auto& d : desk->Log())
        EXPECT_EQ(d.message, msg::LB_GETCOUNT) << "only the count is asked";
    EXPECT_EQ(desk->Selection(list), -1);
    EXPECT_TRUE(Mail().OpenMails().empty());
    EXPECT_EQ(Mail().RemovalClicks(), 0);
}

TEST_F(MailLists, EachOpenRoutineOpensItsOwnList) {
    Fixture fixture = MailFixture(Five(), {"1\tLou\tsaved one", "2\tLou\tsaved two"});
    fixture.mail.oldMail = {"1\tAnn\told one"};
    fixture.mail.sentMail = {"1\tBob\tsent one", "2\tBob\tsent two"};
    Start(fixture);
    // The second tab holds the old mail and the third the sent mail. All three opens are queued
    // before DoEvents, and the captions must come out in the order of the calls.
    OpenMailSecondTab(0);
    OpenMailThirdTab(1);
    OpenSavedMail(1);
    desk->DoEvents();
    std::vector<Ansi> captions;
    for (Hwnd w : Mail().OpenMails()) captions.push_back(desk->WindowText(w));
    EXPECT_EQ(captions, (std::vector<Ansi>{"old one", "sent two", "saved two"}));
}

TEST_F(MailLists, RemovingAnEntryMovesTheOnesBelowUp) {
    Start(MailFixture(Five(), Five()));
    DeleteMailFirstTab(2);
    EXPECT_EQ(Mail().Entries(MailList::NewMail),
              (std::vector<Ansi>{"1\tAnn\tone", "2\tBob\ttwo", "4\tDee\tfour", "5\tEd\tfive"}));
    // With "three" gone, position 2 now holds "four", so a position kept from before a removal
    // points to another mail.
    EXPECT_EQ(GetMailThirdField(2), u"four");
    // The last entry goes first on purpose. Removing 0 first would leave positions 0 to 3, and 4
    // would then be out of range and remove nothing.
    DeleteSavedMail(4);
    DeleteSavedMail(0);
    EXPECT_EQ(Mail().Entries(MailList::Saved),
              (std::vector<Ansi>{"2\tBob\ttwo", "3\tCy\tthree", "4\tDee\tfour"}));
}

TEST_F(MailLists, DeleteSavedMailWithTheWindowClosedDoesNothing) {
    Fixture fixture = simclient::DemoFixture();
    fixture.mail.savedMail = Five();
    Start(fixture);
    DeleteSavedMail(0);
    OpenSavedMail(0);
    desk->DoEvents();
    EXPECT_EQ(Mail().Entries(MailList::Saved).size(), 5u);
    EXPECT_TRUE(Mail().OpenMails().empty());
}

// ---- Listings

TEST_F(MailLists, TheFirstTabIsListedWithBulletsAndTheDoneBox) {
    Start(MailFixture({"1\tAnn\tHello there", "no tabs at all"}));
    // An item is put in beforehand to show that a listing appends to the box and does not clear
    // it.
    const Hwnd box = ProgramList({"already here"});
    ListMailFirstTab(box);
    // Numbers start at 1 for the listing, whatever the box already holds. The second entry has no
    // tabs, so its whole text is listed.
    EXPECT_EQ(Items(box), (std::vector<Ansi>{"already here", "1]\x95   Hello there",
                                             "2]\x95   no tabs at all"}));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Donem you can now minimize the mail box");
    EXPECT_EQ(Boxes()[0].caption, "Done");
    EXPECT_EQ(Boxes()[0].flags & 0xF0u, msg::MB_ICONSTOP);
    EXPECT_FALSE(Boxes()[0].open());

    // Listing again lists again.
    ListMailFirstTab(box);
    // One item from before plus two listings of two entries makes five.
    EXPECT_EQ(Items(box).size(), 5u);
}

TEST_F(MailLists, TheSecondAndThirdTabsAreListedWithParenthesesAndNoBox) {
    Fixture fixture = MailFixture({});
    fixture.mail.oldMail = {"1\tAnn\tOld", "2\tBob\tOlder"};
    fixture.mail.sentMail = {"1\tCy\tSent"};
    Start(fixture);
    const Hwnd box = ProgramList();
    ListMailSecondTab(box);
    ListMailThirdTab(box);
    // The number starts over with each listing, so "1)" appears twice in the same box.
    EXPECT_EQ(Items(box), (std::vector<Ansi>{"1)   Old", "2)   Older", "1)   Sent"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MailLists, EmptyListsAddNothingAndOnlyTheSavedListShowsItsBox) {
    Start(MailFixture({}, {}));
    const Hwnd box = ProgramList();
    ListMailFirstTab(box);
    ListMailSecondTab(box);
    ListMailThirdTab(box);
    // Must come before ListSavedMail, which shows its box for an empty list too.
    EXPECT_TRUE(Boxes().empty());
    ListSavedMail(box);
    EXPECT_TRUE(Items(box).empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Done, you can now minimize the mail box");
    EXPECT_EQ(Boxes()[0].caption, "Done");
}

TEST_F(MailLists, MissingWindowsListNothingAndShowNoBox) {
    Start(simclient::DemoFixture());
    const Hwnd box = ProgramList();
    ListMailFirstTab(box);
    ListSavedMail(box);
    EXPECT_TRUE(Items(box).empty());
    // A missing window is not treated like an empty list: here even the saved listing shows no
    // box, though CountSavedMail does show one in the same state.
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MailLists, TenEntriesAreNumberedWithoutLeadingZeros) {
    std::vector<Ansi> entries;
    // Ten entries are the fewest that reach a two-digit number: index 8 becomes "9]" and index 9
    // "10]".
    for (int i = 0; i < 10; ++i) entries.push_back("d\ts\tmail " + std::to_string(i));
    Start(MailFixture({}, entries));
    const Hwnd box = ProgramList();
    ListSavedMail(box);
    const std::vector<Ansi> items = Items(box);
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0], "1]\x95   mail 0");
    EXPECT_EQ(items[8], "9]\x95   mail 8");
    EXPECT_EQ(items[9], "10]\x95   mail 9");
}

TEST_F(MailLists, AListThatShrinksMeanwhileListsTheMissingEntriesAsNumbersAlone) {
    Start(MailFixture({"d\ts\tfirst", "d\ts\tsecond", "d\ts\tthird"}));
    // The member removes two mails while the listing lets messages run.
    bool done = false;
    desk->OnEveryPass([&] {
        // The callback runs on every pass; the flag lets the list shrink just once.
        if (done) return;
        done = true;
        Mail().SetEntries(MailList::NewMail, {"d\ts\tfirst"});
    });
    const Hwnd box = ProgramList();
    ListMailFirstTab(box);
    // The count of three is kept from the start, so three items are still added. Entries 2 and 3
    // are gone when read, give empty text, and leave only number, bullet and spaces.
    EXPECT_EQ(Items(box), (std::vector<Ansi>{"1]\x95   first", "2]\x95   ", "3]\x95   "}));
}

// ---- A client that stops answering

TEST_F(MailLists, AListingStopsWhereTheClientStopsAnsweringAndSaysNotDone) {
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved list" : "first tab");
        Restart(MailFixture(Five(), Five()));
        const Hwnd box = ProgramList();
        // The client hangs once two items are listed.
        desk->OnEveryPass([&] {
            // Watching the box, not the clock, puts the hang at a fixed point: "one" and "two" are
            // in, and the third entry gets no answer.
            if (Items(box).size() == 2) desk->SetHung(aol->Pid(), true);
        });
        if (saved) ListSavedMail(box);
        else ListMailFirstTab(box);
        EXPECT_EQ(Items(box), (std::vector<Ansi>{"1]\x95   one", "2]\x95   two"}));
        EXPECT_TRUE(Boxes().empty()) << "no \"Done\" for a listing cut short";
        desk->SetHung(aol->Pid(), false);
    }
}

TEST_F(MailLists, ACountTheClientNeverGaveIsNotShown) {
    Start(MailFixture(Five(), Five()));
    desk->SetHung(aol->Pid(), true);
    // The result is 0 for an unanswered count as for an empty list; only the absence of a box
    // tells them apart.
    EXPECT_EQ(CountMailFirstTab(), 0);
    EXPECT_EQ(CountSavedMail(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(MailLists, NoKeyOrClickFollowsASelectionTheClientDidNotTake) {
    Start(MailFixture(Five(), Five()));
    // The count before it is answered, so position 1 passes the range check and the selection is
    // the first step to fail. A click after that could remove whichever mail was selected earlier.
    desk->InjectFault(aol->Pid(), sim::Desktop::Fault::Hang, 2);  // the LB_SETCURSEL
    const double began = desk->Now();
    DeleteMailFirstTab(1);
    EXPECT_LE(desk->Now() - began, 5.0 + 1e-6) << "one wait for the client, no more";
    desk->ClearFault();
    desk->SetHung(aol->Pid(), false);
    // The client answers again and works off its queue, so a click left waiting would show up in
    // the checks below.
    desk->DoEvents();
    EXPECT_EQ(Mail().RemovalClicks(), 0);
    EXPECT_EQ(Mail().Entries(MailList::NewMail).size(), 5u);
}

}  // namespace
}  // namespace aol
