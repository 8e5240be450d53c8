// Pause, text and placement primitives, and the chat room routines, on
// small window trees built straight on the simulated desktop.
#include <gtest/gtest.h>

#include <vector>

#include "chat/chat_room.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/sim/desktop.h"

namespace aol {
namespace {

using sim::Behaviour;
using sim::Desktop;

class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        SetClientWaitLimit(kDefaultClientWaitLimit);
        client = desk->CreateProcess("aol");
        frame = desk->CreateWindow(client, "AOL Frame25", "America  Online", 0);
        area = desk->CreateWindow(client, "MDIClient", "", frame);
    }

    // A chat room: view, entry box (recording what Enter says), list,
    // icon, label. Returns the room window.
    Hwnd AddRoom(const Ansi& caption, int richBoxes = 2) {
        Hwnd room = desk->CreateWindow(client, "AOL Child", caption, area);
        for (int i = 0; i < richBoxes; ++i) {
            sim::WndProc proc = nullptr;
            if (i == 1) {
                proc = [this](Hwnd w, std::uint32_t m, std::uintptr_t wp,
                              std::intptr_t) -> std::optional<std::intptr_t> {
                    if (m == msg::WM_CHAR && wp == 13) {
                        said.push_back(desk->WindowText(w));
                        return 0;
                    }
                    return std::nullopt;
                };
            }
            desk->CreateWindow(client, "RICHCNTL", "", room, Behaviour::Edit, proc);
        }
        desk->CreateWindow(client, "_AOL_Listbox", "", room, Behaviour::ListBox);
        desk->CreateWindow(client, "_AOL_Icon", "", room);
        desk->CreateWindow(client, "_AOL_Static", "", room);
        return room;
    }

    Hwnd AddChild(const Ansi& caption) {
        return desk->CreateWindow(client, "AOL Child", caption, area);
    }

    Desktop* desk = nullptr;
    sim::Pid client = 0;
    Hwnd frame = 0, area = 0;
    std::vector<Ansi> said;
};

// ---- Pause

struct PauseCase {
    double startTime;
    int seconds;
    double expectedLength;
};

class PauseLength : public Primitives,
                    public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseLength, EndsWhenTheRoundedStartPlusTheSecondsIsReached) {
    const PauseCase& c = GetParam();
    desk->SetTimeOfDay(c.startTime);
    double began = desk->Now();
    Pause(c.seconds);
    EXPECT_NEAR(desk->Now() - began, c.expectedLength, desk->IdleStep() + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Clock, PauseLength,
    ::testing::Values(PauseCase{100.4, 0, 0.0},     // rounds down: at once
                      PauseCase{100.6, 0, 0.4},     // rounds up: until 101.0
                      PauseCase{100.5, 0, 0.0},     // half to even: 100
                      PauseCase{101.5, 0, 0.5},     // half to even: 102
                      PauseCase{100.6, 1, 1.4},
                      PauseCase{100.4, 1, 0.6},
                      PauseCase{86399.7, 1, 1.3},   // crosses midnight
                      PauseCase{100.0, -5, 0.0}));  // negative: at once

TEST_F(Primitives, PauseAcrossMidnightEndsOneSecondAfterIt) {
    desk->SetTimeOfDay(86400.0 - 0.3);
    Pause(1);
    EXPECT_NEAR(desk->TimeOfDay(), 1.0, desk->IdleStep() + 1e-9);
}

TEST_F(Primitives, PauseOfMoreThanADayEnds) {
    desk->SetIdleStep(60.0);  // keep the number of passes small
    desk->SetTimeOfDay(5000.0);
    double began = desk->Now();
    Pause(2 * 86400 + 7);
    EXPECT_NEAR(desk->Now() - began, 2 * 86400 + 7, 60.0);
}

TEST_F(Primitives, PauseLetsTheProgramsMessagesRun) {
    desk->SetTimeOfDay(100.0);
    bool ran = false;
    desk->After(0.5, [&] { ran = true; });
    Pause(1);
    EXPECT_TRUE(ran);
}

// ---- Waits

TEST_F(Primitives, WaitEndsAtTheLimitAlsoAcrossMidnight) {
    SetClientWaitLimit(5.0);
    desk->SetTimeOfDay(86400.0 - 2.0);
    double began = desk->Now();
    EXPECT_FALSE(WaitFor([] { return false; }));
    EXPECT_NEAR(desk->Now() - began, 5.0, 0.02);
}

TEST_F(Primitives, WaitSeesWhatItWaitsForWithinOneIdleInterval) {
    bool there = false;
    desk->After(1.0, [&] { there = true; });
    double began = desk->Now();
    EXPECT_TRUE(WaitFor([&] { return there; }));
    EXPECT_LE(desk->Now() - began, 1.0 + kIdleSleep + 1e-9);
}

TEST_F(Primitives, WaitSleepsBetweenPassesInsteadOfSpinning) {
    SetClientWaitLimit(2.0);
    int passesBefore = desk->Passes();
    WaitFor([] { return false; });
    // Each idle interval holds the wait's own pass and the one of its sleep;
    // a spinning wait would make many passes without the clock moving.
    EXPECT_LE(desk->Passes() - passesBefore, 2 * static_cast<int>(2.0 / desk->IdleStep()) + 4);
}

// ---- Texts

TEST_F(Primitives, CaptionsAndTexts) {
    Hwnd captioned = AddChild("Town Square");
    Hwnd bare = AddChild("");
    EXPECT_EQ(GetCaption(captioned), u"Town Square");
    EXPECT_EQ(GetCaption(bare), u"");
    EXPECT_EQ(GetCaption(0), u"");

    Hwnd edit = desk->CreateWindow(client, "RICHCNTL", "", bare, Behaviour::Edit);
    EXPECT_EQ(GetText(edit), u"");
    SetText(edit, u"h\u00E9llo \u2022\u00F7\u2022");
    EXPECT_EQ(desk->WindowText(edit), "h\xE9llo \x95\xF7\x95");
    EXPECT_EQ(GetText(edit), u"h\u00E9llo \u2022\u00F7\u2022");
    EXPECT_EQ(GetText(0), u"");
    SetText(0, u"nothing");  // does nothing, does not fail
}

TEST_F(Primitives, CharactersOutsideTheCodePageGoOverAsQuestionMarks) {
    Hwnd edit = desk->CreateWindow(client, "RICHCNTL", "", AddChild("x"), Behaviour::Edit);
    SetText(edit, u"a\u4E2Db\u0394");
    EXPECT_EQ(desk->WindowText(edit), "a?b?");
}

TEST_F(Primitives, ListTextIsTheFirstEntry) {
    Hwnd list = desk->CreateWindow(client, "_AOL_Listbox", "", AddChild("x"), Behaviour::ListBox);
    EXPECT_EQ(GetListText(list), u"");
    desk->Items(list).push_back({"Alpha", 0});
    desk->Items(list).push_back({"Beta", 0});
    EXPECT_EQ(GetListText(list), u"Alpha");
}

TEST_F(Primitives, StayOnTopAndBack) {
    Hwnd own = desk->CreateWindow(desk->ProgramPid(), "ThunderForm", "afk", 0);
    StayOnTop(own);
    EXPECT_TRUE(desk->Topmost(own));
    NotOnTop(own);
    EXPECT_FALSE(desk->Topmost(own));
}

TEST_F(Primitives, AHungClientDoesNotFreezeTheProgram) {
    SetClientWaitLimit(3.0);
    Hwnd room = AddRoom("Lobby");
    Hwnd entry = FindEntryBox(room);
    desk->SetWindowText(entry, "old");
    desk->SetHung(client, true);
    double began = desk->Now();
    EXPECT_EQ(GetText(entry), u"");
    ChatSend(u"hello");
    // Each routine gives up after one limit and sends nothing more.
    EXPECT_LE(desk->Now() - began, 2 * 3.0 + 0.1);
    desk->SetHung(client, false);
    EXPECT_TRUE(said.empty());
}

// ---- The client windows

// Only the client area's own "AOL Child" windows are tried, in the window
// manager's order, and the walk stops at the first that passes.
TEST_F(Primitives, FindClientWindowGivesTheFirstClientWindowThatPasses) {
    desk->CreateWindow(client, "_AOL_Static", "Lobby", area);       // not a client window
    Hwnd outer = AddChild("Outer");
    desk->CreateWindow(client, "AOL Child", "Lobby", outer);        // a grandchild
    Hwnd lobby = AddChild("Lobby");
    Hwnd second = AddChild("Lobby");
    std::vector<Hwnd> tried;
    const auto isLobby = [&](Hwnd w) {
        tried.push_back(w);
        return desk->WindowText(w) == "Lobby";
    };
    EXPECT_EQ(FindClientWindow(isLobby), lobby);
    EXPECT_EQ(tried, (std::vector<Hwnd>{outer, lobby}));
    desk->BringToFront(second);
    EXPECT_EQ(FindClientWindow(isLobby), second);
    EXPECT_EQ(FindClientWindow([](Hwnd) { return false; }), 0u);
    desk->DestroyWindow(area);
    tried.clear();
    EXPECT_EQ(FindClientWindow(isLobby), 0u);
    EXPECT_TRUE(tried.empty());
}

// ---- The chat room

TEST_F(Primitives, FindsTheFirstChildThatLooksLikeAChatRoom) {
    AddChild("Welcome, JoeSmith!");
    EXPECT_EQ(FindChatRoom(), 0u);
    Hwnd first = AddRoom("Lobby");
    Hwnd second = AddRoom("Town Square");
    EXPECT_EQ(FindChatRoom(), first);
    desk->BringToFront(second);
    EXPECT_EQ(FindChatRoom(), second);
}

TEST_F(Primitives, AnyCaptionCountsWhenTheChildrenAreThere) {
    Hwnd odd = AddRoom("Member Directory");
    EXPECT_EQ(FindChatRoom(), odd);
}

TEST_F(Primitives, NoClientNoRoom) {
    desk->DestroyWindow(frame);
    EXPECT_EQ(FindChatRoom(), 0u);
    ChatSend(u"lost");
    EXPECT_EQ(GetScreenName(), u"");
}

TEST_F(Primitives, ChatSendSaysTheExactBytes) {
    AddRoom("Lobby");
    ChatSend(u"</b></u></i><font face=arial>\u2022\u00F7\u2022 \u00E5\u0192k \u00B2 \u2022\u00F7\u2022");
    ChatSend(u"</b>\u2039\u00AC\u00AD\u203A [");
    ChatSend(u"");
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "</b></u></i><font face=arial>\x95\xF7\x95 \xE5\x83k \xB2 \x95\xF7\x95");
    EXPECT_EQ(said[1], "</b>\x8B\xAC\xAD\x9B [");
    EXPECT_EQ(said[2], "");  // the empty text clears the box and presses Enter
}

TEST_F(Primitives, ChatSendNeedsASecondRichTextBox) {
    AddRoom("Lobby", 1);
    ChatSend(u"hi");
    EXPECT_TRUE(said.empty());
}

struct NameCase {
    const char* caption;
    const char16_t* name;
};

class ScreenName : public Primitives, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ScreenName, IsReadFromTheWelcomeCaption) {
    AddRoom("Lobby");
    AddChild(GetParam().caption);
    EXPECT_EQ(GetScreenName(), Text(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, ScreenName,
    ::testing::Values(NameCase{"Welcome, JoeSmith!", u"JoeSmith"},
                      NameCase{"Welcome, Joe Smith!", u"Joe Smith"},
                      NameCase{"Welcome, !", u""},
                      NameCase{"welcome, joe!", u""},
                      NameCase{"Welcome, Joe! Hi!", u"Joe"},
                      NameCase{"Welcome, Joe", u"Joe"},
                      NameCase{"Welcome,Joe!", u""},
                      NameCase{"Welcome", u""}));

TEST_F(Primitives, TheFirstWelcomeWindowCounts) {
    AddChild("Welcome, Ann!");
    AddChild("Welcome, Bob!");
    EXPECT_EQ(GetScreenName(), u"Ann");
}

}  // namespace
}  // namespace aol
