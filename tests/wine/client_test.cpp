// The library against the simulated client running as a separate Windows
// program (aolsim.exe): the same routines as on the simulated desktop, now
// across a real process boundary, through the real window manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "chat/chat_room.h"
#include "chat/room_names.h"
#include "chat/roster.h"
#include "local/slides.h"
#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/win32/win32.h"
#include "wine/child_process.h"

#ifdef AOL_SIMCLIENT_EXE
#include "simclient/client.h"
#include "simclient/control.h"
#endif

namespace aol {
namespace {

#ifdef AOL_SIMCLIENT_EXE

using wine_tests::WindowsPath;

// The exact bytes as aolsim.exe writes them in its log: lower-case hex.
std::string Hex(const Ansi& bytes) { return simclient::HexBytes(bytes); }


// One aolsim.exe with the demo fixture for the whole suite: the welcome
// window of JoeSmith and the room "Town Square" with Bob, JoeSmith, Ann and
// ZoeQ.
class ClientProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        log_ = simclient::FreshLogPath("aolsim_wine_tests");
        process_ = simclient::StartAolSim(WindowsPath(AOL_SIMCLIENT_EXE),
                                          "--fixture demo --log \"" + log_ + "\"");
    }

    static void TearDownTestSuite() {
        simclient::StopAolSim(process_);
        DeleteFileA(log_.c_str());
    }

    void SetUp() override {
        ASSERT_TRUE(process_.running()) << "aolsim.exe did not start";
        SetClientWaitLimit(5.0);
    }

    void TearDown() override { SetClientWaitLimit(kDefaultClientWaitLimit); }

    // Waits until the log holds the line, or a few seconds pass.
    static bool LogHas(const std::string& line) { return simclient::LogHasLine(log_, line); }

    static std::string log_;
    static simclient::AolSimProcess process_;
};

std::string ClientProcessTest::log_;
simclient::AolSimProcess ClientProcessTest::process_;

TEST_F(ClientProcessTest, FindsTheClientsWindowsAndTheScreenName) {
    ASSERT_NE(FindFrame(), 0u);
    ASSERT_NE(FindClientArea(), 0u);
    EXPECT_EQ(GetScreenName(), u"JoeSmith");
    Hwnd room = FindChatRoom();
    ASSERT_NE(room, 0u);
    EXPECT_EQ(GetCaption(room), u"Town Square");
    EXPECT_NE(FindEntryBox(room), 0u);
    EXPECT_NE(FindConversationView(room), 0u);
}

TEST_F(ClientProcessTest, ReadsTheRoomListByMessageAndFromTheClientsMemory) {
    Hwnd list = FindRoomList(FindChatRoom());
    ASSERT_NE(list, 0u);
    EXPECT_EQ(RoomCount(), 4);
    EXPECT_EQ(GetListText(list), u"Bob");

    std::uint32_t pid = 0;
    plat::WindowThreadProcess(list, &pid);
    ProcessHandle process = plat::OpenClientProcess(PROCESS_VM_READ, false, pid);
    ASSERT_NE(process, 0u);
    const Text expected[] = {u"Bob", u"JoeSmith", u"Ann", u"ZoeQ"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadEntryName(process, list, i), expected[i]) << i;
    EXPECT_EQ(ReadEntryName(process, list, 4), Text());
    plat::CloseProcess(process);
}

TEST_F(ClientProcessTest, ChatSendSaysTheLineInTheAnsiCodePage) {
    const Text line = u"</b>\u2039\u00AC\u203A [ back in \u00F8 5 \u2022";
    ChatSend(line);
    EXPECT_TRUE(LogHas("said " + Hex(ToAnsi(line))));
    // The entry box is emptied by the client once the line is said.
    EXPECT_EQ(GetText(FindEntryBox(FindChatRoom())), Text());
}

TEST_F(ClientProcessTest, AMemberJoiningShowsInTheCount) {
    ASSERT_TRUE(simclient::SendControl("join Zed"));
    EXPECT_EQ(RoomCount(), 5);
    ASSERT_TRUE(simclient::SendControl("leave Zed"));
    EXPECT_EQ(RoomCount(), 4);
}

TEST_F(ClientProcessTest, AHungClientCostsNoMoreThanTheWaitLimit) {
    SetClientWaitLimit(2.0);
    ASSERT_TRUE(simclient::SendControl("hang 5"));
    ASSERT_TRUE(LogHas("hang 5000"));
    const double before = plat::MonotonicSeconds();
    Hwnd room = FindChatRoom();  // finding windows needs no answer
    EXPECT_EQ(GetText(FindConversationView(room)), Text());
    const double first = plat::MonotonicSeconds() - before;
    // The first send waits out the limit; the bound leaves room for a loaded
    // machine and stays well short of the 5-second hang.
    EXPECT_GE(first, 1.9);
    EXPECT_LT(first, 4.0) << "the sent message gave up at the limit";
    // The sends right after it give up at once instead of waiting 2 s each.
    const double rest = plat::MonotonicSeconds();
    EXPECT_EQ(GetListText(FindRoomList(room)), Text());
    EXPECT_EQ(RoomCount(), 0);
    ChatSend(u"lost");
    EXPECT_LT(plat::MonotonicSeconds() - rest, 1.0);
    // The client answers again once it wakes (tried again now and then).
    SetClientWaitLimit(10.0);
    int count = 0;
    const double until = plat::MonotonicSeconds() + 15;
    while ((count = RoomCount()) != 4 && plat::MonotonicSeconds() < until) Sleep(100);
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(LogHas("said " + Hex("lost")));
}

// The window manager's broadcast handle, in its 16-bit and its 32-bit form,
// stands for every top-level window: a routine given it as its window does
// nothing, so neither the client nor the caller's own window is closed.
TEST_F(ClientProcessTest, TheBroadcastHandleClosesNoWindow) {
    HWND own = CreateWindowExA(0, "STATIC", "own window", WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(own, nullptr);
    const Hwnd frame = FindFrame();
    ASSERT_NE(frame, 0u);
    for (const Hwnd handle : {Hwnd{0xFFFF}, Hwnd{0xFFFFFFFF}}) {
        CloseWindow(handle);
        HideWindow(handle);
        PressSpace(handle);
        ClickIcon(handle);
    }
    MSG message;
    const double until = plat::MonotonicSeconds() + 1.0;
    while (plat::MonotonicSeconds() < until) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
        Sleep(20);
    }
    EXPECT_TRUE(IsWindow(own));
    EXPECT_TRUE(IsWindowVisible(plat::win32::ToHwnd(frame)));
    EXPECT_EQ(FindFrame(), frame);
    EXPECT_EQ(RoomCount(), 4) << "the client still answers";
    DestroyWindow(own);
}

// Showing, hiding and placing the client's frame while the client hangs:
// the change is left to the client, and no routine waits for it past the
// wait limit (the window manager's own calls would wait out the hang).
TEST_F(ClientProcessTest, AHungClientsFrameIsShownAndPlacedWithinTheWaitLimit) {
    SetClientWaitLimit(1.0);
    const Hwnd frame = FindFrame();
    ASSERT_NE(frame, 0u);
    plat::WindowRect before;
    ASSERT_TRUE(plat::WindowArea(frame, &before));
    ASSERT_TRUE(simclient::SendControl("hang 3"));
    ASSERT_TRUE(LogHas("hang 3000"));
    const double began = plat::MonotonicSeconds();
    HideWindow(frame);
    UnhideWindow(frame);
    StayOnTop(frame);
    NotOnTop(frame);
    const double placed = plat::MonotonicSeconds() - began;
    SlideDown(frame);
    const double slid = plat::MonotonicSeconds() - began - placed;
    std::printf("hung client, limit 1 s: show, hide and placing %.2f s, a slide %.2f s\n",
                placed, slid);
    // Wide of the mark on a loaded machine, and well short of the hang.
    EXPECT_LT(placed, 1.5);
    EXPECT_LT(slid, 2.5) << "the slide looks for the window's move within the limit";
    // Once awake, the client makes the changes in their order.
    const double until = plat::MonotonicSeconds() + 15;
    while (plat::MonotonicSeconds() < until && RoomCount() != 4) Sleep(100);
    EXPECT_TRUE(IsWindowVisible(plat::win32::ToHwnd(frame)));
    EXPECT_EQ(GetWindowLongA(plat::win32::ToHwnd(frame), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetWindowPos(plat::win32::ToHwnd(frame), nullptr, before.left, before.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

#else

TEST(ClientProcessTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
