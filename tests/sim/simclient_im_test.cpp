// The simulated client's instant messages on the simulated desktop: the
// "Send Instant Message" window the link opens, its answers in the
// "America Online" box, the conversation windows and the reception
// switches, as the library reaches them through the seam.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using simclient::ImWindows;
using Message = ImWindows::Message;

constexpr double kTimeout = 1.0;

// The message's own result is dropped: the tests here judge a message by what it leaves behind,
// such as window texts, Sent() or the reported events.
void SendTo(Hwnd w, std::uint32_t m, std::uintptr_t wp = 0) {
    std::intptr_t result = 0;
    plat::SendToWindow(w, m, wp, 0, &result, kTimeout);
}

// A click is the press and the release together; a release alone does nothing, as the test of
// sending to Ann shows. Both are sent rather than posted, so a test can check the effect right
// after the call.
void Click(Hwnd w) {
    SendTo(w, msg::WM_LBUTTONDOWN);
    SendTo(w, msg::WM_LBUTTONUP);
}

// The n-th (from 1) child of a class, as the library counts them.
Hwnd NthChild(Hwnd parent, const char* cls, int n) {
    // Zero starts the search at the first child, and each pass goes on after the match before it.
    // For the second "RICHCNTL", pass one finds the first and pass two the next one behind it.
    Hwnd found = 0;
    for (int i = 0; i < n; ++i) {
        found = plat::FindChildWindow(parent, found, cls, nullptr);
        // Without this stop the next pass would start again from the first child: with one match
        // and n = 3, pass two finds nothing and pass three would return the first child as if it
        // were the third.
        if (found == 0) return 0;
    }
    return found;
}

class SimClientIm : public ::testing::Test {
protected:
    // The desktop is reset before the client is built, because the client puts its windows on it.
    // The sink is set last, so events holds what the client reports from here on and nothing from
    // its construction.
    void SetUp() override {
        desk = &sim::Desktop::Reset();
        aol = std::make_unique<simclient::InProcessClient>(simclient::DemoFixture());
        Client().SetEventSink([this](const std::string& e) { events.push_back(e); });
    }
    // The client goes here, while events still exists. Left to the fixture's destructor, events
    // would be destroyed first, being declared after aol, and the sink would then push into a dead
    // vector if the client reported something while closing.
    void TearDown() override { aol.reset(); }
    simclient::Client& Client() { return aol->Core(); }
    ImWindows& Ims() { return aol->Core().Im(); }

    // The link typed as the library types it: the text, a space, Enter.
    void Link(const Text& recipient) {
        const Hwnd edit = Client().KeywordBox();
        // A failed ASSERT leaves this helper and not the test that called it, so the test runs on
        // and its later checks fail too.
        ASSERT_TRUE(plat::SendSetText(edit, u"aol://9293:" + recipient, kTimeout));
        // The typed space does not reach the recipient, which is taken from the text as it was
        // set: Link(u"Bob") gives "Bob", not "Bob" with a space.
        SendTo(edit, msg::WM_CHAR, 32);
        SendTo(edit, msg::WM_CHAR, 13);
    }
    void Settle() {
        // Handling one piece of work can queue another, such as the closing of a window after a
        // send. Further passes give such follow-up work its turn.
        for (int i = 0; i < 3; ++i) desk->DoEvents();
    }
    static Hwnd FindBox() {
        // The class alone would not do, since "#32770" is the class of ordinary Windows dialog
        // boxes; the caption narrows the search to the client's own. The answer is 0 while no box
        // is open.
        const Text caption = u"America Online";
        return plat::FindTopWindow("#32770", &caption);
    }
    // The box's texts: its "Static" children in order.
    static std::vector<Ansi> BoxTexts() {
        // The first "Static" is the icon's place and has no text, so expected lists begin with ""
        // and carry the message second. Tests settle first, so that the box is there to be read.
        std::vector<Ansi> out;
        const Hwnd box = FindBox();
        for (Hwnd s = plat::FindChildWindow(box, 0, "Static", nullptr); s != 0;
             s = plat::FindChildWindow(box, s, "Static", nullptr))
            out.push_back(sim::Desktop::Current().WindowText(s));
        return out;
    }
    std::vector<std::string> Classes(Hwnd parent) const {
        std::vector<std::string> out;
        for (Hwnd c : desk->Children(parent)) out.push_back(desk->ClassName(c));
        return out;
    }
    // Children lists the frontmost window first. The area must hold at least one window, as
    // front() on an empty list is undefined.
    Hwnd Front() { return desk->Children(Client().ClientArea()).front(); }

    sim::Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    // In the order reported. Names and texts follow the event's word as hex bytes, so spaces or
    // bytes above 7F in them cannot blur the line.
    std::vector<std::string> events;
};

// The list is taken by value, so the caller's stays as it was. Two classes and 10 icons give the
// 12 children of a complete window, in order.
std::vector<std::string> IconsAfter(std::vector<std::string> first, int icons) {
    for (int i = 0; i < icons; ++i) first.push_back("_AOL_Icon");
    return first;
}

TEST_F(SimClientIm, TheLinkOpensTheSendWindowInFront) {
    Link(u"Bob");
    const Hwnd window = Ims().SendWindow();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Front(), window);
    EXPECT_EQ(desk->WindowText(window), "Send Instant Message");
    EXPECT_EQ(Classes(window), IconsAfter({"_AOL_Static", "RICHCNTL"}, 10));
    EXPECT_EQ(desk->WindowText(NthChild(window, "_AOL_Static", 1)), "To: Bob");
    // Icons are found by position, counted from 1. The other tests rely on these two places: 9
    // sends and 10 asks whether the member is available.
    EXPECT_EQ(desk->WindowText(NthChild(window, "_AOL_Icon", 9)), "Send");
    EXPECT_EQ(desk->WindowText(NthChild(window, "_AOL_Icon", 10)), "Available?");
    EXPECT_EQ(Ims().Recipient(), "Bob");
    EXPECT_EQ(events.back(), "im-window 426f62");
}

TEST_F(SimClientIm, TheRecipientKeepsTheSpacesOfTheLinkAsItWasSet) {
    Link(u"$IM_OFF, ");
    EXPECT_EQ(Client().Keywords().back(), "aol://9293:$IM_OFF,");  // the box, trimmed
    // The trailing space matters: "$IM_OFF, " is a command with an empty name, and the switch
    // cases below expect it to change nothing.
    EXPECT_EQ(Ims().Recipient(), "$IM_OFF, ");
    // Typed by hand (no text set into the box): the trimmed text.
    const Hwnd edit = Client().KeywordBox();
    // The cast keeps a char above 7F from being sign-extended into a huge WPARAM. The result can
    // be "Ann" only if the first link's text no longer counts once its Enter is handled.
    for (char c : std::string("aol://9293:Ann  ")) SendTo(edit, msg::WM_CHAR, static_cast<unsigned char>(c));
    SendTo(edit, msg::WM_CHAR, 13);
    EXPECT_EQ(Ims().Recipient(), "Ann");
}

TEST_F(SimClientIm, SendingToAMemberSignedOnClosesTheWindow) {
    Link(u"Ann");
    const Hwnd window = Ims().SendWindow();
    // Byte 95 is the bullet in Windows-1252. It must arrive in Sent() and in the event as that one
    // byte, hence 68 69 20 95 below.
    desk->SetWindowText(Ims().MessageField(), "hi \x95");
    SendTo(NthChild(window, "_AOL_Icon", 9), msg::WM_LBUTTONUP);  // no press first
    EXPECT_TRUE(Ims().Sent().empty());
    Click(NthChild(window, "_AOL_Icon", 9));
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Ann", "hi \x95"}}));
    EXPECT_EQ(events.back(), "im-sent 416e6e 68692095");
    Settle();
    // The handle was saved before the click, so the window can be looked up after it has closed.
    // Ann is in the demo room and thus signed on, which is why no box appears.
    EXPECT_FALSE(desk->Exists(window));
    EXPECT_EQ(FindBox(), 0u);
}

TEST_F(SimClientIm, EnterInTheMessageFieldSendsToo) {
    Link(u"Bob");
    const Hwnd window = Ims().SendWindow();
    desk->SetWindowText(Ims().MessageField(), "hi");
    // Enter does the work of the ninth icon, and the carriage return does not become part of the
    // message, which stays "hi".
    SendTo(Ims().MessageField(), msg::WM_CHAR, 13);
    EXPECT_EQ(Ims().Sent(), (std::vector<Message>{{"Bob", "hi"}}));
    Settle();
    EXPECT_FALSE(desk->Exists(window));
}

TEST_F(SimClientIm, SendingToAMemberSignedOffShowsTheBoxAndKeepsTheWindow) {
    Link(u"Nobody");
    const Hwnd window = Ims().SendWindow();
    // No message was set: the refusal depends on the recipient alone, and the window stays open
    // behind the box.
    Click(NthChild(window, "_AOL_Icon", 9));
    Settle();
    ASSERT_NE(FindBox(), 0u);
    EXPECT_EQ(BoxTexts(), (std::vector<Ansi>{"", "Nobody is not currently signed on."}));
    const Text ok = u"OK";
    EXPECT_EQ(plat::FindChildWindow(FindBox(), 0, "Button", nullptr),
              plat::FindChildWindow(FindBox(), 0, "Button", &ok));
    EXPECT_TRUE(desk->Exists(window));
    // Closing the window forgets it.
    plat::PostToWindow(window, msg::WM_CLOSE, 0, 0);
    // The close was posted, so SendWindows() still has to wait for the desktop to handle it.
    Settle();
    EXPECT_TRUE(Ims().SendWindows().empty());
}

struct AvailabilityCase {
    const char* member;
    // The full text expected in the box. It repeats the name as the link gave it, so "sallyq" is
    // not turned into "Sally Q".
    const char* answer;
};

class SimClientAvailability : public SimClientIm,
                              public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(SimClientAvailability, TheTenthIconAnswersInTheBoxsSecondStatic) {
    // The case "sallyq" must match this name, which shows that members are compared without regard
    // to case and spaces.
    Ims().SignOn("Sally Q");  // signed on, in no room
    Link(FromAnsi(GetParam().member));
    const Hwnd window = Ims().SendWindow();
    Click(NthChild(window, "_AOL_Icon", 10));
    Settle();
    EXPECT_EQ(BoxTexts(), (std::vector<Ansi>{"", GetParam().answer}));
    EXPECT_TRUE(desk->Exists(window));
    EXPECT_TRUE(Ims().Sent().empty());
}

// The cases take a member in the room, one signed on elsewhere, the client's own member, one not
// signed on, and an empty recipient, which gets a prompt instead of an answer.
INSTANTIATE_TEST_SUITE_P(
    Members, SimClientAvailability,
    ::testing::Values(
        AvailabilityCase{"Bob", "Bob is online and able to receive Instant Messages."},
        AvailabilityCase{"sallyq", "sallyq is online and able to receive Instant Messages."},
        AvailabilityCase{"JoeSmith", "JoeSmith is online and able to receive Instant Messages."},
        AvailabilityCase{"Nobody", "Nobody is not currently signed on."},
        AvailabilityCase{"", "Please type the screen name of a member."}));

TEST_F(SimClientIm, TheMembersOwnAnswerFollowsItsReception) {
    Ims().SetAnswerDelay(0);
    Link(u"$IM_OFF");
    // "$IM_OFF" is not a member but a command: sending to it switches the client's own reception
    // off and shows no box. The box read below is therefore the answer to the second window.
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    Settle();
    Link(u"JoeSmith");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 10));
    Settle();
    EXPECT_EQ(BoxTexts(), (std::vector<Ansi>{"", "JoeSmith cannot currently receive Instant Messages."}));
}

TEST_F(SimClientIm, AMemberSignedOffLeavesTheRoomAndIsRefused) {
    EXPECT_TRUE(Ims().SignedOn("bob"));
    EXPECT_TRUE(Ims().SignOff("Bob"));
    // The second call finds Bob already signed off and returns false.
    EXPECT_FALSE(Ims().SignOff("Bob"));
    EXPECT_EQ(Client().Members(), (std::vector<Ansi>{"JoeSmith", "Ann", "ZoeQ"}));
    Link(u"Bob");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    Settle();
    EXPECT_EQ(BoxTexts(), (std::vector<Ansi>{"", "Bob is not currently signed on."}));
}

TEST_F(SimClientIm, TheWindowOpensAfterTheSetDelayAndMayStayIncomplete) {
    Ims().SetWindowDelay(1.0);
    // An incomplete window has 8 icons instead of 10, so it lacks "Send" and "Available?", and
    // looking for the ninth icon gives 0.
    Ims().SetIncomplete(true);
    Link(u"Bob");
    EXPECT_EQ(Ims().SendWindow(), 0u);
    desk->Advance(1.0);
    const Hwnd window = Ims().SendWindow();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Classes(window), IconsAfter({"_AOL_Static", "RICHCNTL"}, 8));
    // The two icons are added to the window already open, so its handle stays good.
    Ims().CompleteWindows();
    EXPECT_EQ(Classes(window), IconsAfter({"_AOL_Static", "RICHCNTL"}, 10));
}

TEST_F(SimClientIm, TheAnswerComesAfterTheSetDelay) {
    Ims().SetAnswerDelay(2.0);
    Link(u"Nobody");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    // The two steps stop at 1.9 and 2.1, on either side of the delay of 2.0, so the test does not
    // depend on what happens at exactly 2.0.
    desk->Advance(1.9);
    EXPECT_EQ(FindBox(), 0u);
    desk->Advance(0.2);
    EXPECT_NE(FindBox(), 0u);
}

// ---- Conversations

TEST_F(SimClientIm, AMessageOpensAConversationWindowInFrontOrAddsToTheOpenOne) {
    EXPECT_TRUE(Ims().Receive("Bob", "hi"));
    const Hwnd window = Ims().Conversation("Bob");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(Front(), window);
    EXPECT_EQ(desk->WindowText(window), "> Instant Message: Bob");
    EXPECT_EQ(Classes(window), IconsAfter({"RICHCNTL", "RICHCNTL"}, 10));
    // A line is the name, a colon, a tab, a space and the message. The closing space belongs to
    // the end of the whole text: once a second line follows, "hi" is followed directly by the line
    // break.
    EXPECT_EQ(desk->WindowText(NthChild(window, "RICHCNTL", 1)), "Bob:\t hi ");

    // With the room in front and the name in another case, the message must still find Bob's open
    // window. The new line shows the name as it came, "bob".
    desk->BringToFront(Client().Room());
    EXPECT_TRUE(Ims().Receive("bob", "there?"));
    EXPECT_EQ(Ims().Conversation("Bob"), window);
    EXPECT_EQ(Ims().ConversationText("Bob"), "Bob:\t hi\r\nbob:\t there? ");
    EXPECT_EQ(events, (std::vector<std::string>{"im-received 426f62 6869",
                                                "im-received 626f62 74686572653f"}));
    EXPECT_TRUE(Ims().SignedOn("Bob"));
}

TEST_F(SimClientIm, TheNinthIconAnswersAndTheCaptionLosesItsMarker) {
    ASSERT_TRUE(Ims().Receive("Sally", "hi"));
    const Hwnd window = Ims().Conversation("Sally");
    const Hwnd entry = Ims().ConversationEntry("Sally");
    EXPECT_EQ(entry, NthChild(window, "RICHCNTL", 2));
    desk->SetWindowText(entry, "hey");
    Click(NthChild(window, "_AOL_Icon", 9));
    // Answering removes the ">" and keeps the space after it, so the caption now begins with a
    // space.
    EXPECT_EQ(desk->WindowText(window), " Instant Message: Sally");
    EXPECT_EQ(Ims().ConversationText("Sally"), "Sally:\t hi\r\nJoeSmith:\t hey ");
    EXPECT_EQ(desk->WindowText(entry), "");
    EXPECT_EQ(Ims().Replies(), (std::vector<Message>{{"Sally", "hey"}}));
    EXPECT_EQ(events.back(), "im-reply 53616c6c79 686579");
    // An empty entry sends nothing.
    Click(NthChild(window, "_AOL_Icon", 9));
    // The first answer emptied the entry, so this click had nothing to send and the count stays at
    // 1.
    EXPECT_EQ(Ims().Replies().size(), 1u);
}

TEST_F(SimClientIm, AnAnswerToAMemberWhoSignedOffIsRefused) {
    ASSERT_TRUE(Ims().Receive("Sally", "bye"));
    // Sally was never signed on by hand: her message counted as signing on, which is why the test
    // before this one could answer her. Here she leaves while the conversation is open.
    Ims().SignOff("Sally");
    desk->SetWindowText(Ims().ConversationEntry("Sally"), "wait");
    Click(NthChild(Ims().Conversation("Sally"), "_AOL_Icon", 9));
    Settle();
    EXPECT_EQ(BoxTexts(), (std::vector<Ansi>{"", "Sally is not currently signed on."}));
    // A refused answer stays in the entry and is not recorded as a reply.
    EXPECT_EQ(desk->WindowText(Ims().ConversationEntry("Sally")), "wait");
    EXPECT_TRUE(Ims().Replies().empty());
}

TEST_F(SimClientIm, TheImFixtureStartsWithSallysMessageInFront) {
    // The fixture is dereferenced unchecked, so the name "im" has to exist.
    aol->Restart(*simclient::NamedFixture("im"));
    const Hwnd window = aol->Core().Im().Conversation("Sally");
    ASSERT_NE(window, 0u);
    EXPECT_EQ(desk->Children(aol->Core().ClientArea()).front(), window);
    EXPECT_EQ(aol->Core().Im().ConversationText("Sally"), "Sally:\t are you there? ");
    EXPECT_NE(aol->Core().Room(), 0u);
}

// ---- Reception switches

struct SwitchCase {
    const char* recipient;
    bool bob;    // Bob's messages shown afterwards
    bool ann;    // Ann's
    // Also tells whether the send window stays: a command closes it without a box, a refusal keeps
    // it open behind one.
    bool box;    // refused as a member who is not signed on
};

class SimClientSwitches : public SimClientIm, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SimClientSwitches, TheCommandAddresseesSwitchReception) {
    Link(FromAnsi(GetParam().recipient));
    const Hwnd window = Ims().SendWindow();
    Click(NthChild(window, "_AOL_Icon", 9));
    Settle();
    EXPECT_EQ(Ims().Receives("Bob"), GetParam().bob);
    EXPECT_EQ(Ims().Receives("Ann"), GetParam().ann);
    EXPECT_EQ(FindBox() != 0, GetParam().box);
    EXPECT_EQ(desk->Exists(window), GetParam().box);
}

// Case and spaces do not matter, so "b o b" is Bob. An empty name after the comma changes nothing,
// and "$IM_OFFICE" is an ordinary recipient, since a command must match as a whole and not as a
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Commands, SimClientSwitches,
    ::testing::Values(SwitchCase{"$IM_OFF", false, false, false},
                      SwitchCase{"$im_off", false, false, false},
                      SwitchCase{"$IM_ON", true, true, false},
                      SwitchCase{"$IM_OFF, Bob", false, true, false},
                      SwitchCase{"$IM_OFF,b o b", false, true, false},
                      SwitchCase{"$IM_OFF, ", true, true, false},
                      SwitchCase{"$IM_OFFICE", true, true, true}));

TEST_F(SimClientIm, OneMemberSwitchedOnWhileEveryoneIsOff) {
    Link(u"$IM_OFF");
    // There is no Settle between these steps: a command takes effect within the click, and
    // SendWindow() must already answer for the newest link.
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    Link(u"$IM_ON, Ann");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    EXPECT_TRUE(Ims().Receives("Ann"));
    EXPECT_FALSE(Ims().Receives("Bob"));
    // A blocked message returns false, opens no conversation and is kept in Blocked().
    EXPECT_FALSE(Ims().Receive("Bob", "psst"));
    EXPECT_EQ(Ims().Conversation("Bob"), 0u);
    EXPECT_EQ(Ims().Blocked(), (std::vector<Message>{{"Bob", "psst"}}));
    EXPECT_EQ(events.back(), "im-blocked 426f62 70737374");
    // Switching everyone on again forgets the one member's switch.
    Link(u"$IM_OFF, Ann");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    Link(u"$IM_ON");
    Click(NthChild(Ims().SendWindow(), "_AOL_Icon", 9));
    EXPECT_TRUE(Ims().Receives("Ann"));
    std::vector<std::string> switches;
    // The prefix "ims-" picks the switch events and passes over "im-window", "im-sent" and
    // "im-blocked". A bare event switches everyone; one with hex bytes switches that member,
    // 416e6e being Ann.
    for (const std::string& e : events)
        if (e.rfind("ims-", 0) == 0) switches.push_back(e);
    EXPECT_EQ(switches, (std::vector<std::string>{"ims-off", "ims-on 416e6e", "ims-off 416e6e",
                                                  "ims-on"}));
}

}  // namespace
}  // namespace aol
