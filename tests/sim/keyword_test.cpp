// Keyword navigation, room links and waiting for a room, against the
// simulated client's keyword box, rooms and "America Online" message box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/chat_room.h"
#include "client/keyword.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/sim/inprocess.h"

namespace aol {
namespace {

using sim::Desktop;

// Each test gets a fresh desktop with one simulated client on it, and times are read from that
// desktop's own clock. Tests call the library's routines, then check the messages the desktop
// logged, the keywords the client received, or how far the clock moved.
class KeywordNav : public ::testing::Test {
protected:
    // The desktop is reset before the client is made, so that the client starts on the new one.
    // The limit of 5 seconds is what a wait that finds nothing runs to in these tests.
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(5.0);
        simclient::Fixture fixture = simclient::DemoFixture();
        // A link to this room brings up the message box with this text instead of opening a room.
        fixture.closedRooms = {{"Private Party", "This room is full."}};
        aol = std::make_unique<simclient::InProcessClient>(fixture);
    }
    // The wait limit outlives the fixture, so it is put back for the tests that follow.
    void TearDown() override {
        aol.reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }

    simclient::Client& Client() { return aol->Core(); }
    // The client's "America Online" message box, as the seam finds it.
    static Hwnd FindBox() {
        const Text caption = u"America Online";
        return plat::FindTopWindow("#32770", &caption);
    }

    // Not owned; set anew from the desktop that each reset gives.
    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
};

TEST_F(KeywordNav, KeywordSendsTheTextThenSpaceThenEnterToTheKeywordBox) {
    const Hwnd box = Client().KeywordBox();
    ASSERT_EQ(FindKeywordBox(), box);
    desk->ClearLog();
    Keyword(u"aol://9293:Bob");
    std::vector<Desktop::Delivered> got;
    // Only the keyword box's messages count here; those to other windows are left out.
    for (const auto& d : desk->Log())
        if (d.window == box) got.push_back(d);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].message, msg::WM_SETTEXT);
    EXPECT_EQ(got[1].message, msg::WM_CHAR);
    EXPECT_EQ(got[1].wParam, 32u);
    EXPECT_EQ(got[2].message, msg::WM_CHAR);
    EXPECT_EQ(got[2].wParam, 13u);
    // Sent, not posted: each message has been handled before the next one goes out, so the text is
    // in place when Enter arrives.
    for (const auto& d : got) EXPECT_FALSE(d.posted);
    EXPECT_EQ(got[1].lParam, 0);
    EXPECT_EQ(got[2].lParam, 0);
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"aol://9293:Bob"});
}

TEST_F(KeywordNav, KeywordCrossesInTheAnsiCodePage) {
    Keyword(u"m\u00F8rkav\u00EBl \u2039");
    // The first two accented letters keep their values, F8 and EB, but U+2039 becomes the single
    // byte 8B, as in Windows code page 1252.
    EXPECT_EQ(Client().Keywords(), std::vector<Ansi>{"m\xF8rkav\xEBl \x8B"});
}

TEST_F(KeywordNav, EachRoomLinkPutsItsPrefixBeforeTheNameUnchanged) {
    OpenRoom2(u"Hang Out");
    OpenRoom21(u"Hang Out");
    OpenRoom61(u"Hang Out");
    EXPECT_EQ(Client().Keywords(), (std::vector<Ansi>{"aol://2719:2-2-Hang Out",
                                                     "aol://2719:21-2-Hang Out",
                                                     "aol://2719:61-2-Hang Out"}));
    // With no open delay set, the room of the last link is already up when the call returns.
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Hang Out");
}

TEST_F(KeywordNav, NoClientMeansNoKeywordBoxAndNothingSent) {
    aol->Quit();
    desk->ClearLog();
    EXPECT_EQ(FindKeywordBox(), 0u);
    Keyword(u"aol://2719:2-2-Lobby");
    EXPECT_TRUE(desk->Log().empty());
}

TEST_F(KeywordNav, RoomKeyDropsSpacesAndLowersCase) {
    EXPECT_EQ(RoomKey(u" Hang  Out "), u"hangout");
    // Letters outside ASCII are lowered too, and digits stay.
    EXPECT_EQ(RoomKey(u"T\u00C5RN 2"), u"t\u00E5rn2");
    EXPECT_EQ(RoomKey(Text()), Text());
}

struct RoomCaption {
    const char* caption;
    bool sameRoom;
};

class WaitForRoomCaptions : public KeywordNav, public ::testing::WithParamInterface<RoomCaption> {};

TEST_P(WaitForRoomCaptions, EndsWhenTheRoomKeysAgree) {
    // The room opens half a second into the wait, so the wait has to notice a change that comes
    // while it runs.
    desk->After(0.5, [this] { Client().OpenRoom(GetParam().caption, {"Bob"}); });
    Text name = u"Hang Out";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_EQ(name, u"hangout");  // left holding the room key
    if (GetParam().sameRoom) {
        EXPECT_NEAR(desk->Now() - began, 0.5, 0.05);
    } else {
        // The keys must be equal, not merely begin alike: "Hang Out 2" gives hangout2 and "Hang"
        // gives hang, so neither ends the wait for hangout.
        EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, WaitForRoomCaptions,
                         ::testing::Values(RoomCaption{"hangout", true},
                                           RoomCaption{"Hang Out", true},
                                           RoomCaption{"HANG OUT", true},
                                           RoomCaption{"Hang Out 2", false},
                                           RoomCaption{"Hang", false}));

TEST_F(KeywordNav, ARoomOpenedByLinkIsWaitedFor) {
    Client().SetOpenDelay(1.5);
    Client().SetLinkRoomMembers({"Ann", "Bo"});
    Text name = u"Hang Out";
    const double began = desk->Now();
    OpenRoom61(name);
    // The link call returns before the room opens, which is why a separate wait is needed.
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Town Square");  // not there yet
    WaitForRoom(name);
    EXPECT_EQ(GetCaption(FindChatRoom()), u"Hang Out");
    EXPECT_NEAR(desk->Now() - began, 1.5, 0.05);
}

TEST_F(KeywordNav, AMessageBoxEndsTheWaitAndIsDismissedWithTheSpaceKey) {
    OpenRoom2(u"Private Party");
    // Lets the client's pending work run, so that the box is up before the wait starts.
    desk->DoEvents();
    const Hwnd box = FindBox();
    ASSERT_NE(box, 0u);
    // Looked up now, because the box and its button are gone after the wait.
    const Hwnd ok = desk->Find(box, 0, "Button", nullptr);
    desk->ClearLog();
    Text name = u"Private Party";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_LT(desk->Now() - began, 0.1);
    EXPECT_FALSE(desk->Exists(box));
    EXPECT_EQ(FindBox(), 0u);
    EXPECT_EQ(Client().MessageBoxesShown(), std::vector<Ansi>{"This room is full."});
    // Two presses of the space key on the "OK" button, all sent.
    std::vector<Desktop::Delivered> keys;
    for (const auto& d : desk->Log())
        if (d.window == ok) keys.push_back(d);
    // More presses than one are allowed, but the first pair must be down then up, and each key
    // message must be a space.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(keys[0].message, msg::WM_KEYDOWN);
    EXPECT_EQ(keys[1].message, msg::WM_KEYUP);
    for (const auto& d : keys) {
        EXPECT_EQ(d.wParam, 32u);
        EXPECT_EQ(d.lParam, 0);
        EXPECT_FALSE(d.posted);
    }
}

TEST_F(KeywordNav, ABoxAlreadyUpEndsTheWaitWhateverRoomIsAsked) {
    OpenRoom2(u"Private Party");
    desk->DoEvents();
    ASSERT_NE(FindBox(), 0u);
    Text name = u"Somewhere Else";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_LT(desk->Now() - began, 0.1);
    EXPECT_EQ(FindBox(), 0u);
    // The name is reduced to its key even when a box, not the room, ends the wait.
    EXPECT_EQ(name, u"somewhereelse");
}

TEST_F(KeywordNav, ABoxThatWillNotGoStaysOpenAtTheLimit) {
    // A box whose button does nothing: the presses go on until the limit.
    const sim::Pid other = desk->CreateProcess("other");
    const Hwnd box = desk->CreateWindow(other, "#32770", "America Online", 0);
    desk->CreateWindow(other, "Button", "OK", box);
    Text name = u"Lobby";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_TRUE(desk->Exists(box));
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    // Finding the box and pressing its button share one limit: about 5 seconds in all, not a
    // second 5 for the presses.
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.5);
}

TEST_F(KeywordNav, ABoxWithoutItsOkButtonDoesNotEndTheWait) {
    const sim::Pid other = desk->CreateProcess("other");
    const Hwnd box = desk->CreateWindow(other, "#32770", "America Online", 0);
    // Class and caption match the client's box, but without an "OK" button it is left alone and
    // the wait runs its full length.
    desk->CreateWindow(other, "Button", "Cancel", box);
    Text name = u"Lobby";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    EXPECT_TRUE(desk->Exists(box));
}

TEST_F(KeywordNav, WithoutAnyRoomTheWaitEndsAtTheLimitPressingNothing) {
    // Closes the room the client starts with, so that no caption is there to compare.
    Client().CloseRoom();
    desk->ClearLog();
    Text name = u"Nowhere";
    const double began = desk->Now();
    WaitForRoom(name);
    EXPECT_GE(desk->Now() - began, ClientWaitLimit());
    EXPECT_LT(desk->Now() - began, ClientWaitLimit() + 0.5);
    // Without a box, running out of time must not send a key press to any window.
    for (const auto& d : desk->Log()) EXPECT_NE(d.message, msg::WM_KEYDOWN);
}

}  // namespace
}  // namespace aol
