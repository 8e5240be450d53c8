// Writing mail from the toolbar, the compose and open-mail windows, and the
// simulated client's Error window and question box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actions.h"
#include "client/window_model.h"
#include "mail/mailbox.h"
#include "mail/write_mail.h"
#include "mail_support.h"

namespace aol {
namespace {

using mailtest::MailBench;
using simclient::Fixture;

// Adds nothing to the bench it derives from; it gives the suite its name, and gtest builds a new
// object of it for each TEST_F, so members set in one test do not carry over to the next.
class WriteMailTest : public MailBench {};

// Index in the desktop's log of the first message to window (-1: none).
long FirstIndex(const std::vector<sim::Desktop::Delivered>& log, Hwnd window,
                std::uint32_t message) {
    // Scans from the oldest entry, so the index can be compared with another to tell which message
    // came first. A result of -1 is smaller than a real index, so callers must rule it out before
    // comparing.
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].window == window && log[i].message == message) return static_cast<long>(i);
    return -1;
}

TEST_F(WriteMailTest, FillsTheWriteMailWindowAndClicksItsSendIcon) {
    Start(simclient::DemoFixture());
    WriteMail(u"Bob, Ann", u"Caf\u00E9 \u2022", u"Line one\rLine two");

    // The write icon's click: both messages posted, both parameters 0.
    const auto toWrite = To(Client().ToolbarIcon(2));
    // An ASSERT, because the lines below index entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(toWrite.size(), 2u);
    EXPECT_EQ(toWrite[0].message, msg::WM_LBUTTONDOWN);
    EXPECT_EQ(toWrite[1].message, msg::WM_LBUTTONUP);
    for (const auto& d : toWrite) {
        EXPECT_TRUE(d.posted);
        EXPECT_EQ(d.wParam, 0u);
        EXPECT_EQ(d.lParam, 0);
    }

    ASSERT_EQ(Mail().ComposeWindows().size(), 1u);
    const Hwnd compose = Mail().ComposeWindows()[0];
    EXPECT_EQ(desk->WindowText(compose), "Write Mail");
    EXPECT_EQ(desk->WindowText(Mail().RecipientsField(compose)), "Bob, Ann");
    // The wide text arrives as single bytes: U+00E9 becomes E9 and the bullet U+2022 becomes 95,
    // as in Windows-1252.
    EXPECT_EQ(desk->WindowText(Mail().SubjectField(compose)), "Caf\xE9 \x95");
    EXPECT_EQ(desk->WindowText(Mail().MessageField(compose)), "Line one\rLine two");

    // One click on the send icon, sent, after the three texts were put in.
    const Hwnd send = Mail().SendIcon(compose);
    const auto toSend = To(send);
    ASSERT_EQ(toSend.size(), 2u);
    EXPECT_EQ(toSend[0].message, msg::WM_LBUTTONDOWN);
    EXPECT_EQ(toSend[1].message, msg::WM_LBUTTONUP);
    // Unlike the toolbar click above, which is posted, both halves of this click are sent, so they
    // have reached the icon's log by the time WriteMail returns.
    EXPECT_FALSE(toSend[0].posted);
    EXPECT_FALSE(toSend[1].posted);
    const auto& log = desk->Log();
    const long click = FirstIndex(log, send, msg::WM_LBUTTONDOWN);
    for (Hwnd field : {Mail().RecipientsField(compose), Mail().SubjectField(compose),
                       Mail().MessageField(compose)}) {
        const long set = FirstIndex(log, field, msg::WM_SETTEXT);
        // Needed beside the order check: a field that got no text gives -1, and -1 would pass the
        // less-than test on the next line.
        EXPECT_GE(set, 0);
        EXPECT_LT(set, click);
    }
    EXPECT_EQ(Mail().SendClicks(), 1);

    // WriteMail does not wait for the answer: the client sends the mail and
    // closes the window once the program lets messages run again.
    EXPECT_TRUE(Mail().Sent().empty());
    // The mail goes during this call. The list of sent mails is checked empty just before it and
    // holds one mail just after, which pins down that WriteMail returns before the client has
    // acted on the click.
    desk->DoEvents();
    ASSERT_EQ(Mail().Sent().size(), 1u);
    EXPECT_EQ(Mail().Sent()[0].recipients, "Bob, Ann");
    EXPECT_EQ(Mail().Sent()[0].subject, "Caf\xE9 \x95");
    EXPECT_EQ(Mail().Sent()[0].message, "Line one\rLine two");
    EXPECT_FALSE(Mail().Sent()[0].forward);
    EXPECT_TRUE(Mail().ComposeWindows().empty());
}

TEST_F(WriteMailTest, AnEmptySubjectIsPutInAndTheMailStillGoes) {
    Start(simclient::DemoFixture());
    WriteMail(u"Bob", Text(), u"hi");
    ASSERT_EQ(Mail().ComposeWindows().size(), 1u);
    const Hwnd compose = Mail().ComposeWindows()[0];
    // The field would read as empty whether or not WriteMail touched it, so the logged WM_SETTEXT
    // is what shows that the empty subject was really put in.
    EXPECT_EQ(CountTo(Mail().SubjectField(compose), msg::WM_SETTEXT), 1);
    EXPECT_EQ(Mail().SendClicks(), 1);
    desk->DoEvents();
    ASSERT_EQ(Mail().Sent().size(), 1u);
    EXPECT_EQ(Mail().Sent()[0].subject, "");
}

TEST_F(WriteMailTest, TheSecondEntryFieldIsLeftAsTheClientMadeIt) {
    Start(simclient::DemoFixture());
    WriteMail(u"Bob", u"s", u"m");
    ASSERT_EQ(Mail().ComposeWindows().size(), 1u);
    const Hwnd copies = Mail().CopiesField(Mail().ComposeWindows()[0]);
    // Rules out a missing field first; otherwise an empty message list for handle 0 could pass for
    // a field left alone.
    ASSERT_NE(copies, 0u);
    EXPECT_TRUE(To(copies).empty());
}

TEST_F(WriteMailTest, AWindowThatIsNotReadyKeepsItWaitingAndNothingIsFilledIn) {
    struct Case {
        const char* what;
        int icons;
        bool fontBox;
    };
    // Each row falls short in one respect: thirteen icons with the font box, or fourteen icons
    // without it. A readiness check that looked at just one of the two would let the other row
    // through and fill in the fields.
    const Case cases[] = {{"thirteen icons", 13, true}, {"no font box", 14, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture fixture = simclient::DemoFixture();
        fixture.mail.composeIcons = c.icons;
        fixture.mail.composeFontBox = c.fontBox;
        // The exact count of one compose window further down depends on this: a window left from
        // the first row would make it two.
        Restart(fixture);
        const double began = desk->Now();
        WriteMail(u"Bob", u"s", u"m");
        const double waited = desk->Now() - began;
        // The wait runs to its limit of 5 seconds on the desktop's clock. The 1e-6 takes up
        // floating-point rounding, and the upper bound leaves half a second for the last step of
        // the wait to run over.
        EXPECT_GE(waited, 5.0 - 1e-6);
        EXPECT_LT(waited, 5.5);
        ASSERT_EQ(Mail().ComposeWindows().size(), 1u) << "the client opened its window";
        const Hwnd compose = Mail().ComposeWindows()[0];
        for (Hwnd field : {Mail().RecipientsField(compose), Mail().CopiesField(compose),
                           Mail().SubjectField(compose), Mail().MessageField(compose)})
            EXPECT_EQ(CountTo(field, msg::WM_SETTEXT), 0);
        EXPECT_EQ(Mail().SendClicks(), 0);
    }
}

TEST_F(WriteMailTest, RefusedRecipientsBringTheErrorWindowAndKeepTheMailOpen) {
    StartNamed("mailbox");  // knows no "Nobody Here"
    // Two of the three names are refused. Bob is not listed in the error, yet he gets no mail
    // either: one refused name holds back the whole mail.
    WriteMail(u"*, nobodyhere, Bob", u"You alive?", u"=)");
    desk->DoEvents();
    const Text error = u"Error";
    // Looks the window up by class and caption, as a program outside the simulation would, and
    // then compares it with the handle the simulated client reports.
    const Hwnd window = plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &error);
    ASSERT_NE(window, 0u);
    EXPECT_EQ(window, Mail().ErrorWindow());
    const Hwnd view = plat::FindChildWindow(window, 0, "_AOL_View", nullptr);
    EXPECT_EQ(desk->WindowText(view),
              "Your mail could not be sent.\r\nThese recipients were not accepted:\r\n"
              "* - Not a valid screen name\r\nnobodyhere - Not a known member");
    EXPECT_TRUE(Mail().Sent().empty());
    ASSERT_EQ(Mail().ComposeWindows().size(), 1u);
    EXPECT_EQ(FindComposeWindow(), Mail().ComposeWindows()[0]);
    EXPECT_EQ(EventsOf("mail-refused ").size(), 1u);
}

TEST_F(WriteMailTest, WithoutAClientTheWaitEndsAtTheLimit) {
    Start(simclient::DemoFixture());
    // With the client gone no compose window can turn up, so the call has to come back by its time
    // limit alone.
    aol->Quit();
    const double began = desk->Now();
    WriteMail(u"Bob", u"s", u"m");
    EXPECT_GE(desk->Now() - began, 5.0 - 1e-6);
    EXPECT_LT(desk->Now() - began, 5.5);
}

// ---- Finding the mail windows

TEST_F(WriteMailTest, FindComposeWindowTakesTheFirstWindowWithASendNowLabel) {
    Start(simclient::DemoFixture());
    EXPECT_EQ(FindComposeWindow(), 0u);

    // The Notes window is put at the front of the child list, so the search meets it before the
    // compose windows and has to pass over it. Two compose windows follow, to show that the first
    // one is taken.
    Fixture fixture = simclient::DemoFixture();
    // A label that is not "Send Now" does not make a compose window.
    fixture.children.insert(fixture.children.begin(),
                            simclient::OtherChild("Notes", {"_AOL_Static", "_AOL_Edit"}));
    fixture.children.push_back(simclient::WriteMailChild());
    fixture.children.push_back(simclient::WriteMailChild());
    Start(fixture);
    ASSERT_EQ(Mail().ComposeWindows().size(), 2u);
    EXPECT_EQ(FindComposeWindow(), Mail().ComposeWindows()[0]);
}

TEST_F(WriteMailTest, FindOpenMailPassesOverRoomsComposeWindowsAndFontBoxes) {
    Fixture fixture = simclient::DemoFixture();  // the room has two rich-text boxes
    fixture.children.push_back(simclient::WriteMailChild());
    // Has a rich-text box like a mail, but a font box beside it, which must rule it out.
    fixture.children.push_back(simclient::OtherChild("Fonts", {"RICHCNTL", "_AOL_FontCombo"}));
    Start(fixture);
    EXPECT_EQ(FindOpenMail(), 0u);

    // The same fixture with one window more, so the change from 0 to a found handle can come from
    // nothing but this mail.
    fixture.children.push_back(simclient::OpenMailChild("03/14/99\tBob\tLunch"));
    Start(fixture);
    ASSERT_EQ(Mail().OpenMails().size(), 1u);
    EXPECT_EQ(FindOpenMail(), Mail().OpenMails()[0]);
    // The caption is the third tab-separated part of the line given to OpenMailChild: date,
    // sender, then "Lunch".
    EXPECT_EQ(desk->WindowText(FindOpenMail()), "Lunch");
}

// ---- The question when an unsent mail is closed

TEST_F(WriteMailTest, ClosingAnUnsentMailAsksAndNoClosesItUnsent) {
    Start(simclient::DemoFixture());
    const Hwnd compose = Mail().OpenWriteMail();
    // The text is what makes the client ask; a compose window left empty closes without a
    // question, as the next test shows.
    ASSERT_TRUE(plat::SendSetText(Mail().RecipientsField(compose), u"Bob", 1.0));
    CloseWindow(compose);
    desk->DoEvents();
    EXPECT_TRUE(desk->Exists(compose));
    EXPECT_EQ(Mail().QuestionsOpen(), 1);
    ASSERT_NE(QuestionButton("&No"), 0u);
    ASSERT_NE(QuestionButton("&Yes"), 0u);

    // A second close while the question is up asks nothing more.
    CloseWindow(compose);
    desk->DoEvents();
    // Both closes arrived but one question was asked, so the second close was taken in and not
    // simply lost.
    EXPECT_EQ(Mail().ClosesReceived(), 2);
    EXPECT_EQ(Mail().QuestionsAsked().size(), 1u);

    // "&No" throws the mail away and closes its window; "&Yes" keeps it open. Code that answers
    // the box must not swap the two.
    PressSpace(QuestionButton("&No"));
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(compose));
    EXPECT_EQ(QuestionButton("&No"), 0u);
    EXPECT_TRUE(Mail().Sent().empty());
    EXPECT_EQ(EventsOf("answer no").size(), 1u);
    EXPECT_EQ(EventsOf("mail-discarded ").size(), 1u);
}

TEST_F(WriteMailTest, YesKeepsTheUnsentMailOpenAndAnEmptyOneClosesWithoutAQuestion) {
    Start(simclient::DemoFixture());
    const Hwnd kept = Mail().OpenWriteMail();
    // Text in the message field is enough to bring the question, just as text in the recipients
    // field is in the test before.
    ASSERT_TRUE(plat::SendSetText(Mail().MessageField(kept), u"draft", 1.0));
    CloseWindow(kept);
    desk->DoEvents();
    PressSpace(QuestionButton("&Yes"));
    desk->DoEvents();
    EXPECT_TRUE(desk->Exists(kept));
    EXPECT_EQ(Mail().QuestionsOpen(), 0);

    const Hwnd empty = Mail().OpenWriteMail();
    CloseWindow(empty);
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(empty));
    // Still the one question from the first window, so closing the empty one added none.
    EXPECT_EQ(Mail().QuestionsAsked().size(), 1u);
}

TEST_F(WriteMailTest, TheErrorWindowCanBeShownWithAnyText) {
    Start(simclient::DemoFixture());
    const Hwnd first = Mail().ShowError("Heading\r\nSecond\r\nA B - gone");
    // ErrorText puts the two heading lines first and then a "name - reason" line for the pair,
    // here "Zed - Not a known member".
    const Hwnd again = Mail().ShowError(simclient::MailPart::ErrorText({{"Zed", "Not a known member"}}));
    EXPECT_EQ(first, again) << "one Error window, its text replaced";
    EXPECT_EQ(desk->WindowText(Mail().ErrorView()),
              "Your mail could not be sent.\r\nThese recipients were not accepted:\r\n"
              "Zed - Not a known member");
}

// ---- Forwarding

TEST_F(WriteMailTest, ForwardMailSendsTheOpenMailOnAndClosesIt) {
    StartNamed("open-mail");  // "Photos from the trip" open in front
    // Taken before the call, because the mail is closed by the end and could not be looked up
    // then.
    const Hwnd openMail = FindOpenMail();
    ASSERT_NE(openMail, 0u);
    ForwardMail(u"Lou, Max", u"Look at these", false);
    // No DoEvents comes first, in contrast to WriteMail: ForwardMail lets the client run and
    // returns after the mail has gone.
    ASSERT_EQ(Mail().Sent().size(), 1u);
    const auto& sent = Mail().Sent()[0];
    EXPECT_TRUE(sent.forward);
    EXPECT_EQ(sent.recipients, "Lou, Max");
    EXPECT_EQ(sent.subject, "Fwd: Photos from the trip");
    EXPECT_EQ(sent.message, "Look at these");
    EXPECT_TRUE(Mail().ComposeWindows().empty());
    // The close of the original mail may still be waiting when ForwardMail returns; this lets the
    // client take it before the check.
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(openMail)) << "the mail it started from is closed";
}

// The cut goes by count and does not look for "Fwd: ": "abc" has no such prefix and still ends up
// empty. A subject shorter than five characters must give an empty text.
TEST_F(WriteMailTest, DropPrefixRemovesTheFirstFiveCharactersOfTheSubject) {
    struct Case {
        Ansi subject;  // what the client put into the subject field
        Ansi left;
    };
    const Case cases[] = {
        {"Fwd: ab", "ab"},   // seven characters: the last two stay
        {"abc", ""},         // three: nothing stays
        {"Fwd: ", ""},
        {"Fwd: Photos", "Photos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subject);
        Restart(*simclient::NamedFixture("open-mail"));
        // Runs inside ForwardMail, at the moment the client reports its new window, so the row's
        // subject is in place before the prefix is dropped. The rfind at position 0 is a test for
        // how the event begins.
        onEvent = [this, &c](const std::string& e) {
            if (e.rfind("mail-window ", 0) != 0 || Mail().ComposeWindows().empty()) return;
            desk->SetWindowText(Mail().SubjectField(Mail().ComposeWindows().back()), c.subject);
        };
        ForwardMail(u"Lou", u"hi", true);
        // Cleared so that the next row's Restart does not run with this row's subject.
        onEvent = nullptr;
        ASSERT_EQ(Mail().Sent().size(), 1u);
        EXPECT_EQ(Mail().Sent()[0].subject, c.left);
    }
}

TEST_F(WriteMailTest, ForwardMailClicksTheTwelfthIconOnceASecondUntilTheMailIsGone) {
    Fixture fixture = *simclient::NamedFixture("open-mail");
    // Keeps the compose window open for 2.5 seconds after the send click, so clicks at 0, 1 and 2
    // seconds find it and one at 3 seconds would not.
    fixture.mail.sendDelay = 2.5;
    Start(fixture);
    const Hwnd openMail = FindOpenMail();
    Hwnd compose = 0, twelfth = 0;
    // The compose window is gone when ForwardMail returns, so both handles are caught here as it
    // opens. The log can still be searched by handle afterwards.
    onEvent = [&](const std::string& e) {
        if (e.rfind("mail-window ", 0) == 0 && !compose) {
            compose = Mail().ComposeWindows().back();
            twelfth = FindNthChild(compose, "_AOL_Icon", 12);
        }
    };
    ForwardMail(u"Lou", u"hi", false);
    ASSERT_NE(twelfth, 0u);
    std::vector<double> clicks;
    for (const auto& d : desk->Log())
        if (d.window == twelfth && d.message == msg::WM_LBUTTONDOWN) clicks.push_back(d.at);
    ASSERT_EQ(clicks.size(), 3u) << "at 0, 1 and 2 s; the mail went at 2.5 s";
    for (std::size_t i = 1; i < clicks.size(); ++i) {
        EXPECT_GE(clicks[i] - clicks[i - 1], 0.5);
        EXPECT_LE(clicks[i] - clicks[i - 1], 1.5);
    }
    // Three clicks but, on the next line, one mail: clicking again while the client is busy must
    // not send it twice.
    EXPECT_EQ(Mail().SendClicks(), 3);
    EXPECT_EQ(Mail().Sent().size(), 1u);
    desk->DoEvents();
    EXPECT_FALSE(desk->Exists(openMail));
}

TEST_F(WriteMailTest, WhenTheErrorWindowComesTheMailsStayOpen) {
    StartNamed("open-mail");
    const Hwnd openMail = FindOpenMail();
    ForwardMail(u"Lou, Nobody Here", u"hi", false);
    desk->DoEvents();
    EXPECT_NE(Mail().ErrorWindow(), 0u);
    EXPECT_TRUE(desk->Exists(openMail));
    EXPECT_EQ(Mail().ComposeWindows().size(), 1u);
    EXPECT_TRUE(Mail().Sent().empty());
    // The clicking stops once the Error window is up. Going on once a second to the time limit
    // would give more clicks than this.
    EXPECT_LE(Mail().SendClicks(), 2);
}

TEST_F(WriteMailTest, ForwardMailWithoutAnOpenMailDoesNothing) {
    StartNamed("mailbox");
    ForwardMail(u"Lou", u"hi", true);
    desk->DoEvents();
    EXPECT_TRUE(Mail().ComposeWindows().empty());
    EXPECT_EQ(Mail().SendClicks(), 0);
}

TEST_F(WriteMailTest, SendCyclesEndAtTheLimitAndCloseNothing) {
    Fixture fixture = *simclient::NamedFixture("open-mail");
    // Far beyond the limit, so the mail cannot go during the call and the loop has to end by time.
    fixture.mail.sendDelay = 100;
    Start(fixture);
    const Hwnd openMail = FindOpenMail();
    const double began = desk->Now();
    ForwardMail(u"Lou", u"hi", false);
    EXPECT_GE(desk->Now() - began, 5.0);
    EXPECT_LT(desk->Now() - began, 7.5);
    desk->DoEvents();
    // The original is closed only after its forward has gone; giving up must leave both windows to
    // the member.
    EXPECT_TRUE(desk->Exists(openMail));
    EXPECT_EQ(Mail().ComposeWindows().size(), 1u);
}

// ---- Closing the mail windows

TEST_F(WriteMailTest, CloseMailWindowsClosesOneOfEachKindPerCycle) {
    Fixture fixture = simclient::DemoFixture();
    fixture.children.push_back(simclient::WriteMailChild());
    fixture.children.push_back(simclient::OpenMailChild("d\tBob\tHi"));
    fixture.children.push_back(simclient::WriteMailChild());
    Start(fixture);
    // Handles are collected before the call, since the lists will no longer hold the closed
    // windows.
    const std::vector<Hwnd> composes = Mail().ComposeWindows();
    const Hwnd openMail = Mail().OpenMails()[0];
    ASSERT_EQ(composes.size(), 2u);
    CloseMailWindows();
    // Checked without a DoEvents: the call itself waits until the windows have closed.
    for (Hwnd w : {composes[0], composes[1], openMail}) EXPECT_FALSE(desk->Exists(w));
    std::vector<Hwnd> closed;
    for (const auto& d : desk->Log())
        if (d.message == msg::WM_CLOSE) closed.push_back(d.window);
    // First cycle: the first compose window and the open mail; second: the
    // other compose window.
    EXPECT_EQ(closed, (std::vector<Hwnd>{composes[0], openMail, composes[1]}));
}

TEST_F(WriteMailTest, CloseMailWindowsAsksOnceWhileTheClientIsAskingAQuestion) {
    Start(simclient::DemoFixture());
    const Hwnd compose = Mail().OpenWriteMail();
    ASSERT_TRUE(plat::SendSetText(Mail().RecipientsField(compose), u"Bob", 1.0));
    const double began = desk->Now();
    CloseMailWindows();
    const double took = desk->Now() - began;
    // The question stays up unanswered: the call waits for it to its limit.
    EXPECT_GE(took, 5.0 - 1e-6);
    EXPECT_LT(took, 5.5);
    EXPECT_TRUE(desk->Exists(compose)) << "the client keeps it while it asks";
    EXPECT_EQ(Mail().QuestionsAsked().size(), 1u);
    // The call keeps cycling for 5 seconds with the window still there, so it must remember which
    // windows it has already asked to close.
    EXPECT_EQ(Mail().ClosesReceived(), 1) << "one close per window per call";

    // Answering the question lets the next call close it.
    PressSpace(QuestionButton("&No"));
    CloseMailWindows();
    EXPECT_FALSE(desk->Exists(compose));
}

TEST_F(WriteMailTest, CloseMailWindowsLeavesAMailTheMemberKeepsAndClosesTheRest) {
    Start(simclient::DemoFixture());
    const Hwnd draft = Mail().OpenWriteMail();
    ASSERT_TRUE(plat::SendSetText(Mail().RecipientsField(draft), u"Mom", 1.0));
    const Hwnd empty = Mail().OpenWriteMail();
    const Hwnd read = Mail().OpenMailWindow("12/01/26\tAnn\tHi");
    // The member answers "&Yes" (keep it) a second after the question.
    bool answered = false;
    double askedAt = -1;
    // CloseMailWindows does not return to the test while the question is up, so the member's part
    // is played from the desktop's passes during the call. The first pass that sees the button
    // notes the time, and a pass at least a second later presses it, once.
    const int member = desk->OnEveryPass([&] {
        if (answered) return;
        if (QuestionButton("&Yes") == 0) return;
        if (askedAt < 0) askedAt = desk->Now();
        if (desk->Now() - askedAt < 1.0) return;
        answered = true;
        PressSpace(QuestionButton("&Yes"));
    });
    const double began = desk->Now();
    CloseMailWindows();
    // The action holds references to this test's local variables, so it must be gone before they
    // are.
    desk->RemovePassAction(member);
    EXPECT_TRUE(answered);
    // The answer comes about a second in; a call that waited on for the kept draft would last
    // until its 5 second limit.
    EXPECT_LT(desk->Now() - began, 2.5) << "ends once the member has answered";
    EXPECT_TRUE(desk->Exists(draft));
    EXPECT_FALSE(desk->Exists(empty));
    EXPECT_FALSE(desk->Exists(read));
    EXPECT_EQ(Mail().QuestionsAsked().size(), 1u);
    EXPECT_EQ(QuestionButton("&Yes"), 0u) << "not asked again";
    EXPECT_EQ(CountTo(draft, msg::WM_CLOSE), 1);
}

TEST_F(WriteMailTest, CloseMailWindowsWithNothingOpenPostsNothing) {
    StartNamed("mailbox");
    // Drops what was logged during the start, so a WM_CLOSE found below can come only from the
    // call.
    desk->ClearLog();
    CloseMailWindows();
    for (const auto& d : desk->Log()) EXPECT_NE(d.message, msg::WM_CLOSE);
    EXPECT_NE(FindMailbox(), 0u) << "the mailbox is no mail window of these kinds";
}

// ---- A client that stops answering

TEST_F(WriteMailTest, AMailWhoseRecipientsTheClientDidNotTakeIsNotSent) {
    Start(simclient::DemoFixture());
    // The client hangs once its Write Mail window is there.
    desk->OnEveryPass([this] {
        if (!Mail().ComposeWindows().empty()) desk->SetHung(aol->Pid(), true);
    });
    const double began = desk->Now();
    WriteMail(u"Bob", u"s", u"m");
    EXPECT_LE(desk->Now() - began, 5.0 + 1.0) << "one wait for the client, no more";
    // Waking the client lets it take whatever is still queued, so a send click left behind would
    // show up in the counts below.
    desk->SetHung(aol->Pid(), false);
    desk->DoEvents();
    EXPECT_EQ(Mail().SendClicks(), 0);
    EXPECT_TRUE(Mail().Sent().empty());
}

TEST_F(WriteMailTest, ForwardMailWaitsForNoComposeWindowAfterAClickTheClientDidNotTake) {
    StartNamed("open-mail");
    desk->SetHung(aol->Pid(), true);
    const double began = desk->Now();
    ForwardMail(u"Lou", u"hi", false);
    // Room for one time limit and no more: a second wait, for a compose window that the untaken
    // click cannot open, would go past it.
    EXPECT_LE(desk->Now() - began, 5.0 + 1e-6);
}

}  // namespace
}  // namespace aol
