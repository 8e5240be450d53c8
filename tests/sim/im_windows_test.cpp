// Finding, reading and answering the simulated client's instant-message
// conversation windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "im/im_windows.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

class ImWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
    }
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }
    void Start(const simclient::Fixture& fixture = simclient::DemoFixture()) {
        aol = std::make_unique<simclient::InProcessClient>(fixture);
    }
    // The demo room with one more client window in front: a caption and two
    // rich-text boxes, as a conversation window has.
    void StartWithWindow(const Ansi& caption) {
        simclient::Fixture fixture = simclient::DemoFixture();
        fixture.children.insert(fixture.children.begin(),
                                simclient::OtherChild(caption, {"RICHCNTL", "RICHCNTL"}));
        Start(fixture);
    }
    simclient::ImWindows& Ims() { return aol->Core().Im(); }
    // The first client window of the area, in the window manager's order.
    Hwnd FrontWindow() const { return FindChild(FindClientArea(), cls::kChild); }
    std::vector<Desktop::Delivered> To(Hwnd window) const {
        std::vector<Desktop::Delivered> out;
        for (const auto& d : desk->Log())
            if (d.window == window) out.push_back(d);
        return out;
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

// ---- The caption test

struct CaptionCase {
    const char* caption;
    bool isIM;
};

class ImCaptions : public ImWindowsTest, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(ImCaptions, ThePhraseMustStartWithinTheFirstThreeCharacters) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(IsIMCaption(FromAnsi(c.caption)), c.isIM);
    StartWithWindow(c.caption);
    EXPECT_EQ(FindIMWindow(), c.isIM ? FrontWindow() : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, ImCaptions,
    ::testing::Values(CaptionCase{"Instant Message: Bob", true},     // at the first
                      CaptionCase{">Instant Message: Bob", true},    // one before it
                      CaptionCase{"> Instant Message: Bob", true},   // two before it
                      CaptionCase{"\x95 Instant Message: Bob", true},
                      CaptionCase{">> Instant Message: Bob", false}, // at the fourth
                      CaptionCase{"abcInstant Message", false},
                      CaptionCase{"Send Instant Message", false},
                      CaptionCase{"instant message: Bob", false},    // other case
                      CaptionCase{"> INSTANT MESSAGE: Bob", false},
                      CaptionCase{"Instant Messag", false},
                      CaptionCase{"", false}));

TEST_F(ImWindowsTest, TheFirstConversationWindowInTheWindowOrderIsUsed) {
    Start();
    EXPECT_EQ(FindIMWindow(), 0u);
    ASSERT_TRUE(Ims().Receive("Bob", "first"));
    ASSERT_TRUE(Ims().Receive("Sally", "second"));
    EXPECT_EQ(FrontWindow(), Ims().Conversation("Sally"));
    EXPECT_EQ(FindIMWindow(), Ims().Conversation("Sally"));
    EXPECT_EQ(GetIMSender(), u"Sally");
    EXPECT_EQ(GetLastIM(), u"second");

    // Windows that are not conversations are passed over, wherever they are.
    desk->BringToFront(aol->Core().Room());
    desk->BringToFront(Ims().Conversation("Bob"));
    desk->BringToFront(aol->Core().WelcomeWindow());
    EXPECT_EQ(FindIMWindow(), Ims().Conversation("Bob"));
    EXPECT_EQ(GetIMSender(), u"Bob");
    EXPECT_EQ(GetLastIM(), u"first");
}

TEST_F(ImWindowsTest, NothingIsReadWithoutAConversationWindowOrAClient) {
    Start();
    EXPECT_EQ(GetIMText(), Text());
    EXPECT_EQ(GetIMSender(), Text());
    EXPECT_EQ(GetLastIM(), Text());
    aol->Quit();
    EXPECT_EQ(FindIMWindow(), 0u);
    EXPECT_EQ(GetIMText(), Text());
}

// ---- The sender from the caption

struct SenderCase {
    const char* caption;
    const char* sender;
};

class ImSenders : public ImWindowsTest, public ::testing::WithParamInterface<SenderCase> {};

TEST_P(ImSenders, TheCaptionAfterItsFirstColonLessOneCharacter) {
    StartWithWindow(GetParam().caption);
    ASSERT_NE(FindIMWindow(), 0u);
    EXPECT_EQ(GetIMSender(), FromAnsi(GetParam().sender));
}

INSTANTIATE_TEST_SUITE_P(
    Senders, ImSenders,
    ::testing::Values(SenderCase{"> Instant Message: Bob", "Bob"},
                      SenderCase{"Instant Message From: Joe Smith", "Joe Smith"},
                      SenderCase{"Instant Message: a:b", "a:b"},      // the first colon
                      SenderCase{"Instant Message:Xyz", "yz"},        // one character dropped
                      SenderCase{"Instant Message:  Zo\xEB", " Zo\xEB"},
                      SenderCase{"Instant Message:", ""},             // ends with its colon
                      SenderCase{"Instant Message: ", ""},
                      SenderCase{"Instant Message Bob", ""}));       // no colon

// ---- The last message

struct LastCase {
    const char* text;
    const char* last;
};

class ImLastMessages : public ImWindowsTest, public ::testing::WithParamInterface<LastCase> {};

TEST_P(ImLastMessages, AfterTheLastTabLessOneCharacterAndTheTextsLast) {
    Start();
    ASSERT_TRUE(Ims().Receive("Bob", "hi"));
    desk->SetWindowText(Ims().ConversationView("Bob"), GetParam().text);
    EXPECT_EQ(GetIMText(), FromAnsi(GetParam().text));
    EXPECT_EQ(GetLastIM(), FromAnsi(GetParam().last));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ImLastMessages,
    ::testing::Values(LastCase{"Bob:\t hello ", "hello"},
                      LastCase{"Bob:\t hi \r\nJoeSmith:\t back in 5 ", "back in 5"},
                      LastCase{"Bob:\t a\tb ", ""},          // the last tab counts
                      LastCase{"Bob:\t m\xF8rkav\xEBl!", "m\xF8rkav\xEBl"},
                      LastCase{"[hello]", "hello"},          // no tab: less first and last
                      LastCase{"xyz", "y"},
                      LastCase{"xy", ""},
                      LastCase{"x", ""},
                      LastCase{"", ""},                      // empty
                      LastCase{"Bob:\t", ""},                // ends in its tab
                      LastCase{"Bob:\t ", ""},
                      LastCase{"Bob:\t x", ""},
                      LastCase{"Bob:\t xy", "x"}));

TEST_F(ImWindowsTest, TheClientsOwnConversationReadsBack) {
    Start();
    ASSERT_TRUE(Ims().Receive("Sally", "are you there?"));
    ASSERT_TRUE(Ims().Receive("Sally", "hello? \x95"));
    EXPECT_EQ(GetIMText(), u"Sally:\t are you there?\r\nSally:\t hello? \u2022 ");
    EXPECT_EQ(GetLastIM(), u"hello? \u2022");
    EXPECT_EQ(GetIMSender(), u"Sally");
}

// ---- Answering

TEST_F(ImWindowsTest, ReplyIMTypesTheTextLetsMessagesRunAndClicksTheNinthIcon) {
    Start();
    ASSERT_TRUE(Ims().Receive("Bob", "hi"));
    const Hwnd window = Ims().Conversation("Bob");
    const Hwnd entry = Ims().ConversationEntry("Bob");
    const Hwnd ninth = FindNthChild(window, cls::kIcon, 9);
    ASSERT_NE(ninth, 0u);
    // A message waiting for the client: it runs between typing and clicking.
    const Hwnd marker = aol->Core().WelcomeWindow();
    desk->ClearLog();
    plat::PostToWindow(marker, 0x0400, 7, 0);
    ReplyIM(u"back in 5 \u2022");

    std::vector<std::uint32_t> order;
    for (const auto& d : desk->Log()) {
        if (d.window == entry && d.message == msg::WM_SETTEXT) order.push_back(d.message);
        if (d.window == marker && d.message == 0x0400) order.push_back(d.message);
        if (d.window == ninth) {
            order.push_back(d.message);
            EXPECT_FALSE(d.posted);
            EXPECT_EQ(d.wParam, 0u);
            EXPECT_EQ(d.lParam, 0);
        }
    }
    EXPECT_EQ(order, (std::vector<std::uint32_t>{msg::WM_SETTEXT, 0x0400, msg::WM_LBUTTONDOWN,
                                                 msg::WM_LBUTTONUP}));
    // The client sent it in the ANSI code page, and shows it as the newest.
    EXPECT_EQ(Ims().Replies(),
              (std::vector<simclient::ImWindows::Message>{{"Bob", "back in 5 \x95"}}));
    EXPECT_EQ(GetLastIM(), u"back in 5 \u2022");
    EXPECT_EQ(GetCaption(window), u" Instant Message: Bob");
    EXPECT_EQ(GetText(entry), Text());
}

TEST_F(ImWindowsTest, ReplyIMWithoutAConversationWindowTouchesNothing) {
    Start();
    desk->ClearLog();
    ReplyIM(u"hello");
    // The room has two rich-text boxes and icons too, but no such caption.
    EXPECT_TRUE(desk->Log().empty());
    EXPECT_TRUE(aol->Core().LinesReceived().empty());
}

TEST_F(ImWindowsTest, ReplyIMWithEightIconsTypesButClicksNothing) {
    Start();
    Ims().SetIncomplete(true);
    ASSERT_TRUE(Ims().Receive("Bob", "hi"));
    const Hwnd window = Ims().Conversation("Bob");
    ASSERT_EQ(FindNthChild(window, cls::kIcon, 9), 0u);
    ASSERT_NE(FindNthChild(window, cls::kIcon, 8), 0u);
    desk->ClearLog();
    ReplyIM(u"hello");
    for (const auto& d : desk->Log()) {
        EXPECT_NE(d.message, msg::WM_LBUTTONDOWN);
        EXPECT_NE(d.message, msg::WM_LBUTTONUP);
    }
    EXPECT_EQ(desk->WindowText(Ims().ConversationEntry("Bob")), "hello");
    EXPECT_TRUE(Ims().Replies().empty());
}

TEST_F(ImWindowsTest, ReplyIMDoesNotClickWhenTheClientDidNotTakeTheText) {
    Start();
    ASSERT_TRUE(Ims().Receive("Bob", "hi"));
    desk->SetWindowText(Ims().ConversationEntry("Bob"), "an old draft");
    desk->SetHung(aol->Pid(), true);
    const double began = desk->Now();
    ReplyIM(u"hello");
    // One send given up at the limit; no click after it.
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.1);
    desk->SetHung(aol->Pid(), false);
    desk->DoEvents();
    EXPECT_TRUE(Ims().Replies().empty());
    EXPECT_EQ(desk->WindowText(Ims().ConversationEntry("Bob")), "an old draft");
}

TEST_F(ImWindowsTest, ReplyIMAnswersTheFrontConversation) {
    Start();
    ASSERT_TRUE(Ims().Receive("Bob", "one"));
    ASSERT_TRUE(Ims().Receive("Ann", "two"));
    ReplyIM(u"to Ann");
    EXPECT_EQ(Ims().Replies(), (std::vector<simclient::ImWindows::Message>{{"Ann", "to Ann"}}));
    EXPECT_EQ(Ims().ConversationText("Bob"), "Bob:\t one ");
}

}  // namespace
}  // namespace aol
