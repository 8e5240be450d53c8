// The mail routines against the simulated client running as a separate
// Windows program (aolsim.exe): writing and forwarding mail, the Error
// window and the question box, and the clean-up walks on real list boxes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "mail/mail_walks.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"
#include "platform/codepage.h"
#include "platform/platform.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#ifdef AOL_SIMCLIENT_EXE
#include "simclient/client.h"
#include "simclient/control.h"
#include "wine/fresh_aolsim.h"
#endif

namespace aol {
namespace {

#ifdef AOL_SIMCLIENT_EXE

using wine_tests::WindowsPath;

using wine_tests::CountOf;
using wine_tests::Hex;


// A fresh aolsim.exe with the mail fixture for each test: JoeSmith in "Town
// Square", the mailbox and the saved-mail window behind the room; the
// client knows no "Nobody Here".
class ClientMailTest : public wine_tests::FreshAolSimTest {
protected:
    // Runs before each test body, so a test that needs another starting state restarts the client
    // with StopAndStart inside the body, as the two forwarding tests do.
    void SetUp() override { StartWith("mailbox", "aolsim_mail"); }

    // Gives 0 both while no question box is up and while the box has no such button, so it can be
    // polled inside WaitFor. The caption must carry its ampersand, as in "&No", because the whole
    // window text is compared.
    Hwnd FindQuestionButton(const char* caption) const {
        const Text title = u"America Online";
        const Hwnd box = plat::FindTopWindow("#32770", &title);
        const Text text = FromAnsiCaption(caption);
        return box ? plat::FindChildWindow(box, 0, "Button", &text) : 0;
    }
    static Text FromAnsiCaption(const char* caption) {
        Text text;
        // Meant for plain ASCII captions: each char becomes one UTF-16 unit of the same value,
        // with no code page involved.
        for (const char* p = caption; *p; ++p) text.push_back(static_cast<char16_t>(*p));
        return text;
    }
};

TEST_F(ClientMailTest, WriteMailFillsTheOtherProgramsWindowAndSends) {
    WriteMail(u"Bob, Ann", u"Caf\u00E9 \u2022", u"one\r\ntwo");
    EXPECT_TRUE(LogHas("mail-window " + Hex("Write Mail")));
    // The fields arrive as Windows-1252 bytes: U+00E9 becomes E9 and the bullet U+2022 becomes 95.
    // The log joins recipients, subject and body with tabs, and the CR LF in the body must come
    // through unchanged.
    EXPECT_TRUE(LogHas("mail-send " + Hex("Bob, Ann\tCaf\xE9 \x95\tone\r\ntwo")));
    EXPECT_TRUE(LogHas("mail-sent " + Hex("Bob, Ann")));
    // The compose window belongs to another process and may go a little after the log line, so its
    // end is waited for.
    EXPECT_TRUE(WaitFor([] { return FindComposeWindow() == 0; }));
    EXPECT_EQ(CountOf(Log(), "mail-send "), 1u);
}

TEST_F(ClientMailTest, RefusedRecipientsBringTheErrorWindowAndTheQuestionBoxHasNo) {
    WriteMail(u"*, Nobody Here", u"You alive?", u"=)");
    EXPECT_TRUE(LogHas("mail-refused " + Hex("*, Nobody Here")));
    const Text error = u"Error";
    Hwnd window = 0;
    // An ASSERT, since the rest of the test reads and closes this window. The lambda leaves the
    // handle in the outer variable.
    ASSERT_TRUE(WaitFor([&] {
        window = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &error);
        return window != 0;
    }));
    // The client fills its view once the window is there.
    Text text;
    EXPECT_TRUE(WaitFor([&] {
        text = GetText(FindChild(window, "_AOL_View"));
        return !text.empty();
    }));
    // Both recipients are refused, each for its own reason and in the order they were addressed.
    EXPECT_EQ(text, u"Your mail could not be sent.\r\nThese recipients were not accepted:\r\n"
                    u"* - Not a valid screen name\r\nNobody Here - Not a known member");

    // Closing the unsent mail makes the client ask; "&No" closes it unsent.
    const Text writeMail = u"Write Mail";
    const Hwnd compose = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &writeMail);
    ASSERT_NE(compose, 0u);
    CloseWindow(window);
    CloseWindow(compose);
    Hwnd no = 0;
    // The lambda assigns as it tests, so the button found by the last poll is the one pressed
    // below.
    ASSERT_TRUE(WaitFor([&] { return (no = FindQuestionButton("&No")) != 0; }))
        << "no question box";
    PressSpace(no);
    EXPECT_TRUE(LogHas("answer no"));
    EXPECT_TRUE(WaitFor([] { return FindComposeWindow() == 0; }));
    EXPECT_EQ(Log().find("mail-sent "), std::string::npos);
}

TEST_F(ClientMailTest, WriteMailLeavesTheMembersOwnDraftAlone) {
    // The member opens a Write Mail from the toolbar and starts a mail to Mom.
    const Hwnd writeIcon = FindNthChild(
        FindChild(FindChild(FindFrame(), cls::kToolbarHost), cls::kToolbar), cls::kIcon, 2);
    // A press and a release on toolbar icon 2 open a compose window that WriteMail knows nothing
    // of. Its handle is kept so that the checks at the end can tell it from the windows WriteMail
    // opens.
    Post(writeIcon, WM_LBUTTONDOWN, 0, 0);
    Post(writeIcon, WM_LBUTTONUP, 0, 0);
    Hwnd draft = 0;
    ASSERT_TRUE(WaitFor([&] { return (draft = FindComposeWindow()) != 0; }));
    const Hwnd draftTo = FindNthChild(draft, "_AOL_Edit", 1);
    // The window can be found before its controls have been made, so wait for the message body
    // before writing into the draft.
    ASSERT_TRUE(WaitFor([&] { return FindChild(draft, cls::kRichText) != 0; }));
    ASSERT_TRUE(plat::SendSetText(draftTo, u"Mom", 5.0));
    ASSERT_TRUE(plat::SendSetText(FindChild(draft, cls::kRichText), u"half a thought", 5.0));

    const char* const subjects[] = {"Lunch", "Tea", "Soon"};
    for (const char* subject : subjects) {
        SCOPED_TRACE(subject);
        WriteMail(u"Bob", FromAnsi(subject), u"Friday?");
        // The subject differs in each round, so this line cannot be satisfied by the mail of an
        // earlier round.
        EXPECT_TRUE(LogHas("mail-send " + Hex(std::string("Bob\t") + subject + "\tFriday?")));
    }
    // The sent line names just the recipient and reads the same for all three mails, so it has to
    // be counted. The check after it, without a name, shows that nothing went to Mom as well.
    EXPECT_TRUE(WaitFor([&] { return CountOf(Log(), "mail-sent " + Hex("Bob")) == 3; }));
    EXPECT_EQ(CountOf(Log(), "mail-sent "), 3u);
    EXPECT_EQ(GetText(draftTo), u"Mom");
    // Edit 1 holds the recipients and edit 3 the subject. The member left the subject empty, so
    // any text here would be one of the three subjects written into the wrong window.
    EXPECT_EQ(GetText(FindNthChild(draft, "_AOL_Edit", 3)), Text());
    EXPECT_EQ(GetText(FindChild(draft, cls::kRichText)), u"half a thought");
    EXPECT_EQ(FindComposeWindow(), draft) << "the draft is the one compose window left";
}

TEST_F(ClientMailTest, ForwardMailDropsThePrefixSendsAndClosesTheOpenMail) {
    StopAndStart("open-mail");  // "Photos from the trip" open in front
    ASSERT_NE(FindOpenMail(), 0u);
    ForwardMail(u"Lou", u"FYI", true);
    // The window opens with "Fwd: " in its caption while the mail below goes out without it, so
    // the prefix is dropped between opening and sending.
    EXPECT_TRUE(LogHas("mail-window " + Hex("Fwd: Photos from the trip")));
    EXPECT_TRUE(LogHas("mail-send " + Hex("Lou\tPhotos from the trip\tFYI")));
    EXPECT_TRUE(LogHas("mail-sent " + Hex("Lou")));
    EXPECT_TRUE(WaitFor([] { return FindOpenMail() == 0; })) << "the open mail stayed";
    EXPECT_EQ(FindComposeWindow(), 0u);
}

TEST_F(ClientMailTest, ForwardMailLeavesBothWindowsWhenTheErrorWindowComes) {
    StopAndStart("open-mail");
    // Kept so that the check at the end compares the very same window, not just some open mail.
    const Hwnd openMail = FindOpenMail();
    ForwardMail(u"Nobody Here", u"FYI", false);
    EXPECT_TRUE(LogHas("error-window " + Hex(simclient::MailPart::ErrorText(
                                             {{"Nobody Here", "Not a known member"}}))));
    // The checks below expect that nothing has changed, so the client first gets time to carry out
    // any late close or send.
    Settle();
    EXPECT_EQ(FindOpenMail(), openMail);
    EXPECT_NE(FindComposeWindow(), 0u);
    EXPECT_EQ(Log().find("mail-sent "), std::string::npos);
}

TEST_F(ClientMailTest, DeleteDuplicateMailWalksARealListInTheOtherProgram) {
    ASSERT_TRUE(simclient::SendControl(process_, "mail-fill new 150 15"));
    // The test builds the same 150 entries as the client, 15 of them duplicates, and so knows the
    // right result without reading the list first.
    const std::vector<Ansi> entries = simclient::GeneratedMail(150, 15);
    // The first of every sender and subject pair stays.
    std::vector<Text> expected;
    std::set<std::pair<Text, Text>> seen;
    for (const Ansi& entry : entries) {
        const Text text = FromAnsi(entry);
        // insert reports false for a sender and subject pair already seen, so later copies are
        // left out and the order of the rest is kept: 150 - 15 = 135 entries.
        if (seen.insert({SecondField(text), ThirdField(text)}).second) expected.push_back(text);
    }
    ASSERT_EQ(expected.size(), 135u);

    // A window of this process goes in as the form. Its caption must read "Mail Tools" again once
    // the call is over.
    HWND form = CreateWindowExA(0, "STATIC", "Mail Tools", WS_POPUP, 0, 0, 200, 50, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    const Hwnd window = plat::win32::FromHwnd(form);
    DeleteDuplicateMail(window, true);
    EXPECT_EQ(GetCaption(window), u"Mail Tools");
    DestroyWindow(form);

    Settle();
    EXPECT_EQ(CountOf(Log(), "mail-removed "), 15u);
    const Hwnd list = FindMailboxList(FindMailbox(), 1);
    ASSERT_EQ(MailListCount(list), 135);
    // ASSERT stops at the first difference: one wrongly removed mail shifts all entries after it
    // and would otherwise fail for each of them.
    for (std::int32_t i = 0; i < 135; ++i)
        ASSERT_EQ(ReadMailEntry(list, i), expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(ClientMailTest, AWalkEndsWhileTheClientAsksAboutEveryRemoval) {
    ASSERT_TRUE(simclient::SendControl(process_, "mail-removal asks"));
    // No mail leaves the list here, so the walk must come to its end without relying on the list
    // getting shorter.
    DeleteMailMatching(u"bob");  // two of the five new mails are Bob's
    Settle();
    // The first click asked; every other click met the open question.
    EXPECT_EQ(CountOf(Log(), "question "), 1u);
    EXPECT_EQ(CountOf(Log(), "mail-kept "), 4u);
    EXPECT_EQ(Log().find("mail-removed "), std::string::npos);
    // The walk leaves the question open. Answering it here shows that the box still works after
    // the other clicks.
    const Hwnd no = FindQuestionButton("&No");
    ASSERT_NE(no, 0u);
    PressSpace(no);
    EXPECT_TRUE(LogHas("answer no"));
}

TEST_F(ClientMailTest, CloseMailWindowsAsksOnceWhileTheQuestionBoxIsUp) {
    // The long delay keeps the compose window open and its mail unsent while CloseMailWindows
    // runs.
    ASSERT_TRUE(simclient::SendControl(process_, "mail-send-delay 100"));
    WriteMail(u"Bob", u"Draft", u"not yet");  // stays open while it is sent
    ASSERT_TRUE(LogHas("mail-send " + Hex("Bob\tDraft\tnot yet")));
    // Set after WriteMail, so the short limit applies to the closing alone.
    SetClientWaitLimit(3.0);
    const double began = plat::MonotonicSeconds();
    CloseMailWindows();
    const double took = plat::MonotonicSeconds() - began;
    // Nobody answers the question, so the call has to wait out the whole 3 seconds. The upper
    // bound catches a wait that starts over: four rounds would take 12 seconds.
    EXPECT_GE(took, 3.0);
    EXPECT_LT(took, 10.0);
    Settle();
    EXPECT_EQ(CountOf(Log(), "question "), 1u);
    EXPECT_EQ(CountOf(Log(), "mail-close "), 1u) << "one close per window per call";
    ASSERT_NE(FindComposeWindow(), 0u) << "the client keeps it while it asks";

    const Hwnd no = FindQuestionButton("&No");
    ASSERT_NE(no, 0u);
    PressSpace(no);
    EXPECT_TRUE(WaitFor([] { return FindComposeWindow() == 0; }));
    EXPECT_EQ(Log().find("mail-sent "), std::string::npos);
}

#ifdef AOL_DRIVER_EXE

// aoldrv.exe shows the program's box as a real modal box and prints the
// count only once the box has been closed.
TEST_F(ClientMailTest, TheDriverPrintsACountOnceItsBoxIsClosed) {
    wine_tests::PipedProcess driver;
    ASSERT_TRUE(driver.Start(WindowsPath(AOL_DRIVER_EXE), "CountMailFirstTab"));

    const Text title = u"Count Mail";
    const Hwnd box = wine_tests::WaitForWindow(
        [&] {
            const Hwnd found = plat::FindTopWindow("#32770", &title);
            std::uint32_t pid = 0;
            plat::WindowThreadProcess(found, &pid);
            return pid == driver.ProcessId() ? found : 0;
        },
        20.0);
    ASSERT_NE(box, 0u) << "no Count Mail box";
    const Text text = u"You have 5 mails";
    EXPECT_NE(wine_tests::WaitForWindow(
                  [&] { return plat::FindChildWindow(box, 0, "Static", &text); }, 5.0),
              0u);
    EXPECT_EQ(driver.Waiting(), 0u) << "printed before the box was closed";
    EXPECT_FALSE(driver.Ended(0));

    const Text ok = u"OK";
    PressSpace(plat::FindChildWindow(box, 0, "Button", &ok));
    EXPECT_TRUE(driver.Ended(20000));
    EXPECT_EQ(driver.Output(), "5\n");
    EXPECT_EQ(driver.Status(), 0u);
}

#endif

#else

// Without the simulated client the suite still reports one skipped test instead of silently
// vanishing from the results.
TEST(ClientMailTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
