// Sending instant messages, asking whether a member can receive them and
// switching reception, against the simulated client's "Send Instant
// Message" window and its "America Online" box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/roster.h"
#include "client/keyword.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "im/im_switches.h"
#include "im/send_im.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;
using Message = simclient::ImWindows::Message;

// Drives the IM calls against an in-process client on a simulated desktop with its own clock, then
// checks the outcome from two sides: what the client model recorded, and which window messages the
// desktop logged. The calls block while simulated time moves on, so anything that must happen or
// be seen during a call is hooked in beforehand with OnEveryPass or After. Posted messages are
// still pending when a call returns, so tests take window handles first, call Settle, and then
// look at what became of the windows. Durations are differences of the simulated clock, compared
// with the client wait limit that SetUp sets.
class SendImTest : public ::testing::Test {
protected:
    // The desktop is reset before the client is built, because the client creates its windows on
    // it. The 5-second limit is the figure the timing checks rest on: delays of 1 to 3 seconds fit
    // within it, and a delay of 60 never does.
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        Client().SetEventSink([this](const std::string& e) { events.push_back(e); });
    }
    // The wait limit outlives the fixture, so it is put back here; otherwise a later test would
    // run with 5 seconds.
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    simclient::Client& Client() { return aol->Core(); }
    simclient::ImWindows& Ims() { return aol->Core().Im(); }
    // Matches both the dialog class and the caption, and gives 0 when no such box is open, which
    // tests use to prove that the box has gone.
    static Hwnd FindBox() {
        const Text caption = u"America Online";
        return plat::FindTopWindow("#32770", &caption);
    }
    // Picks one window's entries out of the log, in log order and as copies. It goes by handle
    // alone, so it still works for a window that has since been destroyed.
    std::vector<Desktop::Delivered> To(Hwnd window) const {
        std::vector<Desktop::Delivered> out;
        for (const auto& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }
    // Looks across every window, so a false result proves that the message went nowhere at all
    // since the log was last cleared.
    bool Delivered(std::uint32_t message) const {
        for (const auto& d : desk->Log())
            if (d.message == message) return true;
        return false;
    }
    // Lets the client get to what was posted to it.
    void Settle() {
        // Posted messages are handled only when the desktop makes a pass. Several passes are made
        // so that what one message sets off can finish too.
        for (int i = 0; i < 5; ++i) desk->DoEvents();
    }
    // The wait limit, give or take one step of the clock.
    void ExpectAtTheLimit(double began) const {
        // The lower margin only absorbs floating-point rounding. With the limit at 5.0, an elapsed
        // time from 4.999999 up to just under 5.1 passes, so a second wait after the first would
        // fail here.
        EXPECT_GE(desk->Now() - began, ClientWaitLimit() - 1e-6);
        EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.1);
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::vector<std::string> events;
};

// ---- SendIM

TEST_F(SendImTest, ToAMemberSignedOnTheClientClosesTheWindowAndNothingIsPressed) {
    // Drops what building the client logged, so that the checks for absent messages below cover
    // this call alone.
    desk->ClearLog();
    SendIM(u"Bob", u"hello \u2022 there");
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"aol://9293:Bob"});
    // The bullet U+2022 reaches the client as the single byte 0x95, its place in the Windows ANSI
    // code page.
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Bob", "hello \x95 there"}}));
    EXPECT_TRUE(Ims().SendWindows().empty());
    EXPECT_TRUE(Client().MessageBoxesShown().empty());
    Settle();
    // The client closed the window before any box: no key, no close.
    EXPECT_FALSE(Delivered(msg::WM_KEYDOWN));
    EXPECT_FALSE(Delivered(msg::WM_CLOSE));
    // The whole list is compared, so the order counts (link, window, message) and one event too
    // many, such as a second window, would fail.
    EXPECT_EQ(events, (std::vector<std::string>{"keyword 616f6c3a2f2f393239333a426f62",
                                                "im-window 426f62",
                                                "im-sent 426f62 68656c6c6f2095207468657265"}));
}

TEST_F(SendImTest, TheRecipientGoesIntoTheLinkAndTheMessageIntoTheFirstRichTextBox) {
    Ims().SetAnswerDelay(1.0);  // the window stays while the test looks
    Hwnd field = 0;
    // The window is gone by the time SendIM returns, so its field has to be caught during the
    // wait. Only the first handle found is kept.
    desk->OnEveryPass([&] {
        if (field == 0) field = Ims().MessageField();
    });
    SendIM(u"Sally", u"Bob");
    ASSERT_NE(field, 0u);
    EXPECT_EQ(Ims().Addressed(), std::vector<Ansi>{"Sally"});
    const auto typed = To(field);
    ASSERT_FALSE(typed.empty());
    // The text must be the first thing the field is handed, ahead of any other message.
    EXPECT_EQ(typed[0].message, msg::WM_SETTEXT);
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Sally", "Bob"}}));
}

TEST_F(SendImTest, ToAMemberSignedOffTheBoxIsPressedWithPostedSpaceKeysAndTheWindowClosed) {
    desk->ClearLog();
    SendIM(u"Nobody Here", u"hi");
    EXPECT_EQ(Client().MessageBoxesShown(),
              std::vector<Ansi>{"Nobody Here is not currently signed on."});
    // Posted, so the box and the window are still there when SendIM returns.
    const Hwnd box = FindBox();
    const Hwnd window = Ims().SendWindow();
    ASSERT_NE(box, 0u);
    ASSERT_NE(window, 0u);
    // The button's handle is taken while the box still exists; after Settle it could no longer be
    // looked up, though the log still knows it.
    const Hwnd button = plat::FindChildWindow(box, 0, "Button", nullptr);
    Settle();
    EXPECT_FALSE(desk->Exists(box));
    EXPECT_FALSE(desk->Exists(window));

    const auto keys = To(button);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].message, msg::WM_KEYDOWN);
    EXPECT_EQ(keys[1].message, msg::WM_KEYUP);
    for (const auto& d : keys) {
        EXPECT_TRUE(d.posted);
        EXPECT_EQ(d.wParam, 32u);
        EXPECT_EQ(d.lParam, 0);
    }
    const auto closes = To(window);
    ASSERT_FALSE(closes.empty());
    // The close must be the last message the window gets.
    EXPECT_EQ(closes.back().message, msg::WM_CLOSE);
    EXPECT_TRUE(closes.back().posted);
}

TEST_F(SendImTest, AWindowThatOpensLateIsWaitedFor) {
    Ims().SetWindowDelay(2.0);
    Ims().SetAnswerDelay(1.0);
    const double began = desk->Now();
    SendIM(u"Ann", u"hi");
    // The two delays add up: 2.0 for the window to open and 1.0 for the client to answer, which
    // makes 3.0.
    EXPECT_NEAR(desk->Now() - began, 3.0, 0.05);
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Ann", "hi"}}));
    EXPECT_TRUE(Ims().SendWindows().empty());
}

TEST_F(SendImTest, AnIncompleteWindowKeepsTheWaitGoingAndNothingIsClicked) {
    Ims().SetIncomplete(true);
    desk->ClearLog();
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    ExpectAtTheLimit(began);
    const Hwnd window = Ims().SendWindow();
    ASSERT_NE(window, 0u);
    // The window is there and already has at least eight icons, so neither its presence nor a
    // partly filled set of children may end the wait.
    EXPECT_EQ(FindNthChild(window, cls::kIcon, 8) != 0, true);
    EXPECT_FALSE(Delivered(msg::WM_LBUTTONDOWN));
    EXPECT_TRUE(To(Ims().MessageField()).empty()) << "nothing typed either";
    EXPECT_TRUE(Ims().Sent().empty());
    Settle();
    EXPECT_TRUE(desk->Exists(window)) << "the window is left as it is";
}

TEST_F(SendImTest, AWindowCompletedDuringTheWaitIsUsedThen) {
    Ims().SetIncomplete(true);
    // Runs in the middle of SendIM's own wait, since that wait is what moves the simulated clock
    // to 1.5.
    desk->After(1.5, [this] { Ims().CompleteWindows(); });
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    EXPECT_NEAR(desk->Now() - began, 1.5, 0.05);
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Bob", "hi"}}));
}

TEST_F(SendImTest, AClientThatNeitherClosesNorAnswersRunsTheSecondWaitToTheLimit) {
    Ims().SetAnswerDelay(60);
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    // The window opens without delay here, so nearly the whole 5 seconds is the second wait, the
    // one for the client to close the window or show a box.
    ExpectAtTheLimit(began);
    desk->ClearLog();
    // A close left in the queue by the call would be handled now and take the window away.
    Settle();
    EXPECT_FALSE(Delivered(msg::WM_CLOSE));
    EXPECT_NE(Ims().SendWindow(), 0u);
}

TEST_F(SendImTest, WithoutAClientTheFirstWaitRunsToTheLimit) {
    aol->Quit();
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    ExpectAtTheLimit(began);
}

TEST_F(SendImTest, AHungClientIsGivenTheLimitOnceNotAgainForTheWindow) {
    desk->SetHung(aol->Pid(), true);
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    // The link is not taken within the limit; its window is not waited for.
    ExpectAtTheLimit(began);
    // Letting the client answer again shows that no late link or message was left behind for it to
    // act on.
    desk->SetHung(aol->Pid(), false);
    Settle();
    EXPECT_TRUE(Ims().Sent().empty());
    EXPECT_EQ(Ims().SendWindow(), 0u);
}

TEST_F(SendImTest, AClientThatHangsOnceTheWindowIsThereIsNotClicked) {
    Ims().SetWindowDelay(1.0);
    // The hook hangs the client as soon as the window can be seen, which falls between the end of
    // the first wait and the typing of the message.
    desk->OnEveryPass([this] {
        if (Ims().SendWindow() != 0) desk->SetHung(aol->Pid(), true);
    });
    const double began = desk->Now();
    SendIM(u"Bob", u"hi");
    // The message is not taken; the click that would send the field's old
    // text, and the wait after it, are left out.
    EXPECT_LT(desk->Now() - began, 1.0 + ClientWaitLimit() + 0.1);
    desk->SetHung(aol->Pid(), false);
    EXPECT_TRUE(Ims().Sent().empty());
}

TEST_F(SendImTest, AWindowOpenBeforeTheCallIsNeitherTypedIntoNorClosed) {
    // The member is writing to Sally in a window of their own.
    Keyword(u"aol://9293:Sally");
    const Hwnd own = Ims().SendWindow();
    ASSERT_NE(own, 0u);
    desk->SetWindowText(Ims().MessageField(own), "half a thought");
    // For one second the member's own window is the only one open, so a search that accepted any
    // send window would pick the wrong one.
    Ims().SetWindowDelay(1.0);
    SendIM(u"Bob", u"hello");
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Bob", "hello"}}));
    Settle();
    ASSERT_TRUE(desk->Exists(own));
    EXPECT_EQ(desk->WindowText(Ims().MessageField(own)), "half a thought");
    EXPECT_EQ(Ims().SendWindows(), std::vector<Hwnd>{own});

    // Refused, too: the box is pressed and only the call's window closed.
    SendIM(u"Nobody", u"hello");
    Settle();
    EXPECT_EQ(FindBox(), 0u);
    EXPECT_EQ(Ims().SendWindows(), std::vector<Hwnd>{own});
}

// ---- CheckIMs

TEST_F(SendImTest, CheckIMsReportsAMemberWhoCanReceiveThem) {
    EXPECT_TRUE(CheckIMs(u"Bob"));
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"aol://9293:Bob"});
    // The result is also said in the chat room, so the call has a visible effect besides its
    // return value.
    EXPECT_EQ(Client().LinesReceived(),
              std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B [Bob] \xAD\x9B ims are on"});
    Settle();
    EXPECT_EQ(FindBox(), 0u);
    EXPECT_TRUE(Ims().SendWindows().empty());
    EXPECT_TRUE(Ims().Sent().empty()) << "nothing was sent";
}

TEST_F(SendImTest, CheckIMsReportsAMemberWhoCannot) {
    EXPECT_FALSE(CheckIMs(u"Nobody"));
    EXPECT_EQ(Client().LinesReceived(),
              std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B [Nobody] \xAD\x9B ims are off"});
    Settle();
    EXPECT_EQ(FindBox(), 0u);
    EXPECT_TRUE(Ims().SendWindows().empty());
}

TEST_F(SendImTest, TheReportCarriesTheNameAsGivenAndGoesOutWhileTheBoxIsOpen) {
    std::vector<bool> boxOpen;
    // This replaces the sink set in SetUp, so the events list stays empty in this test. The rfind
    // at position 0 is a test for the prefix.
    Client().SetEventSink([&](const std::string& e) {
        if (e.rfind("said ", 0) == 0) boxOpen.push_back(FindBox() != 0);
    });
    // The client matches names without regard to case or spaces, while the report repeats the
    // caller's spelling.
    EXPECT_TRUE(CheckIMs(u"zOE q"));  // ZoeQ, in the room
    EXPECT_EQ(Client().LinesReceived(),
              std::vector<Ansi>{"</b>\x8B\xAC\xAD\x9B [zOE q] \xAD\x9B ims are on"});
    // One entry means one line was said, and true means the box had not yet been dismissed at that
    // moment.
    EXPECT_EQ(boxOpen, std::vector<bool>{true});
    EXPECT_EQ(ToAnsi(kRoomCountPrefix + u"x" + kIMsOnEnding),
              "</b>\x8B\xAC\xAD\x9B [x] \xAD\x9B ims are on");
}

TEST_F(SendImTest, CheckIMsPressesOkWithSentKeysAndPostsTheClose) {
    Ims().SetAnswerDelay(0.5);
    Hwnd ok = 0, window = 0;
    // Both handles are caught during the call, because the box is dismissed before CheckIMs
    // returns.
    desk->OnEveryPass([&] {
        const Text caption = u"OK";
        if (ok == 0) ok = plat::FindChildWindow(FindBox(), 0, "Button", &caption);
        if (window == 0) window = Ims().SendWindow();
    });
    desk->ClearLog();
    const double began = desk->Now();
    EXPECT_TRUE(CheckIMs(u"Ann"));
    EXPECT_NEAR(desk->Now() - began, 0.5, 0.05);
    ASSERT_NE(ok, 0u);
    const auto keys = To(ok);
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0].message, msg::WM_KEYDOWN);
    EXPECT_EQ(keys[1].message, msg::WM_KEYUP);
    for (const auto& d : keys) {
        // SendIM posts these keys, but here they are sent, so the button has handled them before
        // CheckIMs goes on.
        EXPECT_FALSE(d.posted);
        EXPECT_EQ(d.wParam, 32u);
    }
    ASSERT_NE(window, 0u);
    // The tenth icon was clicked; the close is posted and still pending.
    EXPECT_FALSE(To(FindNthChild(window, cls::kIcon, 10)).empty());
    EXPECT_TRUE(desk->Exists(window));
    Settle();
    EXPECT_FALSE(desk->Exists(window));
}

// An answer that does not end the wait can never count as yes, so the cases use three of the four
// combinations.
struct AnswerCase {
    const char* text;
    bool ends;  // the wait for the answer ends
    bool yes;
};

class CheckIMsAnswers : public SendImTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(CheckIMsAnswers, TheAnswerMustBeLongerThan15AndHoldThePhraseExactly) {
    const AnswerCase& c = GetParam();
    Ims().SetAvailabilityAnswer("Bob", c.text);
    const double began = desk->Now();
    EXPECT_EQ(CheckIMs(u"Bob"), c.yes);
    if (c.ends) {
        // An answer that is long enough ends the wait at once, whether it means yes or no.
        EXPECT_LT(desk->Now() - began, 0.1);
        EXPECT_EQ(Client().LinesReceived(),
                  std::vector<Ansi>{c.yes ? "</b>\x8B\xAC\xAD\x9B [Bob] \xAD\x9B ims are on"
                                          : "</b>\x8B\xAC\xAD\x9B [Bob] \xAD\x9B ims are off"});
    } else {
        ExpectAtTheLimit(began);
        EXPECT_TRUE(Client().LinesReceived().empty());
        Settle();
        EXPECT_NE(FindBox(), 0u) << "the box is left open";
        EXPECT_NE(Ims().SendWindow(), 0u) << "and the window";
    }
}

// The first two cases sit on either side of the length rule, with 15 and 16 characters. "is online
// and a" also has 15, so it is too short although it begins like the phrase. A capital "Is" or a
// line break inside the phrase ends the wait but gives no.
INSTANTIATE_TEST_SUITE_P(
    Answers, CheckIMsAnswers,
    ::testing::Values(AnswerCase{"fifteen chars!!", false, false},
                      AnswerCase{"sixteen chars!!!", true, false},
                      AnswerCase{"is online and a", false, false},
                      AnswerCase{"is online and able to receive", true, true},
                      AnswerCase{"Bob is online and able to receive Instant Messages.", true, true},
                      AnswerCase{"Bob Is online and able to receive IMs.", true, false},
                      AnswerCase{"Bob is online and able\r\nto receive IMs.", true, false},
                      AnswerCase{"Bob is not currently signed on.", true, false}));

TEST_F(SendImTest, AnAnswerThatGrowsIsReadAgainUntilItIsLongEnough) {
    Ims().SetAvailabilityAnswer("Bob", "Bob is");
    Hwnd text = 0;
    desk->OnEveryPass([&] {
        const Hwnd box = FindBox();
        if (box == 0 || text != 0) return;
        // The answer is in the box's second Static child. The handle is kept for the change of
        // text made at 1.0.
        text = FindNthChild(box, "Static", 2);
    });
    desk->After(1.0, [&] {
        desk->SetWindowText(text, "Bob is online and able to receive Instant Messages.");
    });
    const double began = desk->Now();
    EXPECT_TRUE(CheckIMs(u"Bob"));
    // "Bob is" has 6 characters and keeps the wait going; the longer text set at 1.0 ends it then,
    // so the text must be read afresh during the wait.
    EXPECT_NEAR(desk->Now() - began, 1.0, 0.05);
}

TEST_F(SendImTest, CheckIMsEndsAtTheLimitWhenTheClientHangsWhileTheAnswerIsRead) {
    Ims().SetAvailabilityAnswer("Bob", "short");
    // "short" has 5 characters, so CheckIMs is still reading when the client hangs. One second
    // plus a full limit for a blocked read would be 6, beyond the 5.1 allowed.
    desk->After(1.0, [this] { desk->SetHung(aol->Pid(), true); });
    const double began = desk->Now();
    EXPECT_FALSE(CheckIMs(u"Bob"));
    // The reads give up with the wait, not a whole limit after it.
    ExpectAtTheLimit(began);
    desk->SetHung(aol->Pid(), false);
    EXPECT_TRUE(Client().LinesReceived().empty());
}

TEST_F(SendImTest, CheckIMsWithAnIncompleteWindowClicksNothingAndReportsNothing) {
    Ims().SetIncomplete(true);
    desk->ClearLog();
    const double began = desk->Now();
    EXPECT_FALSE(CheckIMs(u"Bob"));
    ExpectAtTheLimit(began);
    EXPECT_FALSE(Delivered(msg::WM_LBUTTONDOWN));
    EXPECT_TRUE(Client().LinesReceived().empty());
}

TEST_F(SendImTest, CheckIMsWithoutAnyBoxEndsAtTheLimit) {
    // The answer would come after 60 seconds, far past the limit, so no box appears and nothing
    // may be reported.
    Ims().SetAnswerDelay(60);
    const double began = desk->Now();
    EXPECT_FALSE(CheckIMs(u"Bob"));
    ExpectAtTheLimit(began);
    EXPECT_TRUE(Client().LinesReceived().empty());
}

// ---- Reception switches

struct SwitchCase {
    // A plain function pointer, so the lambdas that supply a name must capture nothing.
    void (*call)();
    const char* recipient;
};

class ImSwitches : public SendImTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ImSwitches, EachSendsOneSmileyToItsCommandAddressee) {
    GetParam().call();
    // The switches have no channel of their own: each is an ordinary instant message whose
    // addressee is the command.
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"aol://9293:" + Ansi(GetParam().recipient)});
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{GetParam().recipient, "=)"}}));
    EXPECT_TRUE(Ims().SendWindows().empty()) << "the client acted on it and closed the window";
    EXPECT_TRUE(Client().MessageBoxesShown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, ImSwitches,
    ::testing::Values(SwitchCase{&IMsOn, "$IM_ON"}, SwitchCase{&IMsOff, "$IM_OFF"},
                      SwitchCase{[] { IMsOnFor(u"Zo\u00EB Q"); }, "$IM_ON, Zo\xEB Q"},
                      SwitchCase{[] { IMsOffFor(u"bob"); }, "$IM_OFF, bob"}));

TEST_F(SendImTest, TheSwitchesTurnTheClientsReceptionOffAndOn) {
    IMsOff();
    EXPECT_FALSE(Ims().Receives("Bob"));
    EXPECT_FALSE(Ims().Receive("Bob", "hi"));
    // A refused message opens no conversation window either.
    EXPECT_EQ(Ims().Conversation("Bob"), 0u);
    // After the general off, this lets Bob alone through. The name is given in lower case and
    // still matches.
    IMsOnFor(u"bob");
    EXPECT_TRUE(Ims().Receives("Bob"));
    EXPECT_FALSE(Ims().Receives("Ann"));
    IMsOn();
    EXPECT_TRUE(Ims().Receives("Ann"));
    IMsOffFor(u"Ann");
    EXPECT_FALSE(Ims().Receive("Ann", "hi"));
    EXPECT_TRUE(Ims().Receive("Bob", "hi"));
    // Refused messages are kept in order: Bob's from the general off, then Ann's from her own. The
    // later one to Bob was received, so it is not listed.
    EXPECT_EQ(Ims().Blocked(), (std::vector<Message>{{"Bob", "hi"}, {"Ann", "hi"}}));
}

TEST_F(SendImTest, AnEmptyNameOpensNothingAndSendsNothing) {
    // A name made only of spaces is treated like an empty one.
    for (const char16_t* empty : {u"", u"  "}) {
        IMsOffFor(empty);
        IMsOnFor(empty);
        SendIM(empty, u"hi");
        EXPECT_FALSE(CheckIMs(empty));
    }
    EXPECT_TRUE(Ims().Addressed().empty());
    EXPECT_TRUE(Ims().Sent().empty());
    EXPECT_TRUE(Client().LinesReceived().empty());
    // A blank name must not turn into the general switch: reception is still on after IMsOffFor
    // was given one.
    EXPECT_TRUE(Ims().Receives("Bob"));
}

TEST_F(SendImTest, TheSwitchesGiveUpAtTheLimitAsSendIMDoes) {
    Ims().SetIncomplete(true);
    const double began = desk->Now();
    IMsOff();
    ExpectAtTheLimit(began);
    // The command was never sent, so reception stays as it was; the caller gets no return value to
    // tell it so.
    EXPECT_TRUE(Ims().Receives("Bob"));
}

}  // namespace
}  // namespace aol
