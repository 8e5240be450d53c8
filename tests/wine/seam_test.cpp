// The Win32 seam against real windows: windows of this test's own thread and
// of a second process (seam_host.exe, started here), as the library meets
// the client's windows.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/win32/win32.h"
#include "client/primitives.h"
#include "platform/codepage.h"
#include "wine/child_process.h"

namespace aol {
namespace {

using plat::win32::FromHwnd;
using plat::win32::ToHwnd;
using wine_tests::ChildProcess;
using wine_tests::OwnDirectory;
using wine_tests::WaitForWindow;

// The second process, started once for the whole suite.
class SeamHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        caption_ = u"Seam Host " + FromAnsi(std::to_string(GetCurrentProcessId()));
        process_ = new ChildProcess;
        if (!process_->Start(OwnDirectory() + "\\seam_host.exe", "\"" + ToAnsi(caption_) + "\""))
            return;
        // The host window shows before its children are made: wait for the
        // last child too, so no test looks before the window is complete.
        host_ = WaitForWindow(
            [] {
                Hwnd host = plat::FindTopWindow("AolSeamHost", &caption_);
                return plat::FindChildWindow(host, 0, "SeamGrowList", nullptr) != 0 ? host : 0;
            },
            20);
    }

    static void TearDownTestSuite() {
        process_->Stop(host_);
        delete process_;
        process_ = nullptr;
        host_ = 0;
    }

    void SetUp() override { ASSERT_NE(host_, 0u) << "seam_host.exe did not show its window"; }

    static Hwnd Child(const char* className) {
        return plat::FindChildWindow(host_, 0, className, nullptr);
    }

    static Text caption_;
    static ChildProcess* process_;
    static Hwnd host_;
};

Text SeamHostTest::caption_;
ChildProcess* SeamHostTest::process_ = nullptr;
Hwnd SeamHostTest::host_ = 0;

constexpr double kLimit = 5.0;

TEST_F(SeamHostTest, FindsAnotherProcessWindowsByClassWithoutRegardToCase) {
    EXPECT_EQ(plat::FindTopWindow("aolseamhost", &caption_), host_);
    Text other = caption_ + u"x";
    EXPECT_EQ(plat::FindTopWindow("AolSeamHost", &other), 0u);
    EXPECT_NE(Child("listbox"), 0u);
    EXPECT_EQ(plat::FindChildWindow(0, 0, "AolSeamHost", nullptr), 0u)
        << "a lookup under no parent finds nothing";
    EXPECT_EQ(plat::ReadCaption(host_, plat::CaptionLength(host_) + 1), caption_);
}

TEST_F(SeamHostTest, ListGetTextReadsEntriesOfAnotherProcessRight) {
    // Under Wine another process's list answers LB_GETTEXT in UTF-16 even to
    // an ANSI sender; on Windows the system converts. Either way the entries
    // come back as they were put in, in the ANSI code page.
    Hwnd list = Child("LISTBOX");
    ASSERT_NE(list, 0u);
    struct Case {
        int index;
        Text expected;
    };
    const Case cases[] = {
        {0, u"Alpha"},
        {1, u"B\u2022ta \u00F8"},
        {2, u"Gamma \u00E5 long entry"},
    };
    for (const Case& c : cases) {
        Text text = u"stale";
        EXPECT_TRUE(plat::ListGetText(list, c.index, &text, kLimit)) << c.index;
        EXPECT_EQ(text, c.expected) << c.index;
    }
    Text text = u"stale";
    EXPECT_FALSE(plat::ListGetText(list, 3, &text, kLimit)) << "no fourth entry";
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(plat::ListGetText(list, -1, &text, kLimit));
}

TEST_F(SeamHostTest, ListGetTextSurvivesAnEntryLongerThanItsReportedLength) {
    Hwnd list = Child("SeamGrowList");
    ASSERT_NE(list, 0u);
    Text text;
    ASSERT_TRUE(plat::ListGetText(list, 0, &text, kLimit));
    // Whatever part of the longer text arrives, it is a true start of it.
    const Text full = u"Longer than it says";
    EXPECT_GE(text.size(), 4u);
    EXPECT_EQ(full.compare(0, text.size(), text), 0) << ToUtf8(text);
}

TEST_F(SeamHostTest, ListCountAndItemDataCrossTheProcessBoundary) {
    Hwnd list = Child("LISTBOX");
    std::intptr_t count = 0;
    ASSERT_TRUE(plat::SendToWindow(list, LB_GETCOUNT, 0, 0, &count, kLimit));
    EXPECT_EQ(count, 3);

    // Item data holds an address in the other process; its bytes are read
    // from there, as the room list is read from the client.
    std::intptr_t address = 0;
    ASSERT_TRUE(plat::SendToWindow(list, LB_GETITEMDATA, 0, 0, &address, kLimit));
    ASSERT_NE(address, 0);
    std::uint32_t pid = 0;
    EXPECT_NE(plat::WindowThreadProcess(list, &pid), 0u);
    EXPECT_EQ(pid, process_->ProcessId());
    ProcessHandle process = plat::OpenClientProcess(PROCESS_VM_READ, false, pid);
    ASSERT_NE(process, 0u);
    char bytes[15] = {};
    EXPECT_TRUE(plat::ReadClientMemory(process, static_cast<std::uint32_t>(address), bytes,
                                        sizeof bytes));
    EXPECT_STREQ(bytes, "SEAM-MARKER-42");
    EXPECT_FALSE(plat::ReadClientMemory(process, 0, bytes, 4)) << "address 0 is not readable";
    EXPECT_TRUE(plat::CloseProcess(process));
}

TEST_F(SeamHostTest, TextMessagesConvertToAndFromTheAnsiCodePage) {
    Hwnd edit = Child("Edit");
    ASSERT_NE(edit, 0u);
    std::intptr_t length = 0;
    ASSERT_TRUE(plat::SendToWindow(edit, WM_GETTEXTLENGTH, 0, 0, &length, kLimit));
    EXPECT_EQ(length, 11);
    EXPECT_EQ(plat::SendGetText(edit, static_cast<int>(length) + 1, kLimit), u"Edit \u2022 text");
    // A buffer smaller than the text gets its start, terminator included.
    EXPECT_EQ(plat::SendGetText(edit, 5, kLimit), u"Edit");

    const Text line = u"\u2022\u00F7\u00E5\u0192\u2039\u203A \u00AD end";
    EXPECT_TRUE(plat::SendSetText(edit, line, kLimit));
    EXPECT_EQ(plat::SendGetText(edit, 64, kLimit), line);
    EXPECT_TRUE(plat::SendSetText(edit, u"Edit \u2022 text", kLimit));
}

TEST_F(SeamHostTest, SendGivesUpOnAHungReceiverWithinItsTimeout) {
    Hwnd edit = Child("Edit");
    ASSERT_NE(edit, 0u);
    // The host's thread sleeps for 3 s and handles nothing meanwhile. A busy
    // machine may take a while to get the host there: wait until it stops
    // answering (asked past the seam, which would remember the silence).
    ASSERT_TRUE(plat::PostToWindow(host_, WM_APP + 1, 3000, 0));
    const double giveUp = plat::MonotonicSeconds() + 10;
    DWORD_PTR raw = 0;
    while (SendMessageTimeoutW(ToHwnd(edit), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 50, &raw)) {
        ASSERT_LT(plat::MonotonicSeconds(), giveUp) << "the host never stopped answering";
        Sleep(5);
    }
    const double before = plat::MonotonicSeconds();
    std::intptr_t result = 77;
    EXPECT_FALSE(plat::SendToWindow(edit, WM_GETTEXTLENGTH, 0, 0, &result, 0.3));
    const double took = plat::MonotonicSeconds() - before;
    EXPECT_EQ(result, 0);
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 2.0);
    // The sends right after the silence give up at once, whatever their limit.
    const double rest = plat::MonotonicSeconds();
    EXPECT_EQ(plat::SendGetText(edit, 32, 5.0), Text());
    EXPECT_FALSE(plat::SendSetText(edit, u"late", 5.0));
    Text text = u"stale";
    EXPECT_FALSE(plat::ListGetText(Child("LISTBOX"), 0, &text, 5.0));
    EXPECT_LT(plat::MonotonicSeconds() - rest, 1.0);
    // Once the host wakes up it answers again (it is tried again now and then).
    bool answered = false;
    while (!(answered = plat::SendToWindow(edit, WM_GETTEXTLENGTH, 0, 0, &result, kLimit)) &&
           plat::MonotonicSeconds() < giveUp)
        Sleep(50);
    EXPECT_TRUE(answered);
    EXPECT_EQ(result, 11);
}

// ---- Windows of the test's own thread ----------------------------------

// A hidden top-level window with a LISTBOX child, destroyed at the end.
struct OwnWindows {
    OwnWindows() {
        top = CreateWindowExA(0, "STATIC", "Own Seam Window", WS_OVERLAPPED, 0, 0, 200, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_HASSTRINGS, 0, 0, 100, 80,
                               top, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    ~OwnWindows() { DestroyWindow(top); }
    HWND top = nullptr;
    HWND list = nullptr;
};

TEST(OwnThreadSeam, MessagesToOwnWindowsAreHandledAtOnce) {
    OwnWindows own;
    ASSERT_NE(own.list, nullptr);
    SendMessageA(own.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Own \xF8"));
    Text text;
    EXPECT_TRUE(plat::ListGetText(FromHwnd(own.list), 0, &text, 0.001));
    EXPECT_EQ(text, u"Own \u00F8");
    EXPECT_TRUE(plat::SendSetText(FromHwnd(own.top), u"Renamed \u2022", 0.001));
    Hwnd top = FromHwnd(own.top);
    EXPECT_EQ(plat::ReadCaption(top, plat::CaptionLength(top) + 1), u"Renamed \u2022");
    // A caption buffer shorter than the caption keeps bufferChars - 1.
    EXPECT_EQ(plat::ReadCaption(top, 4), u"Ren");
}

TEST(OwnThreadSeam, WindowZeroAndDestroyedWindowsGiveNothing) {
    std::intptr_t result = 5;
    EXPECT_FALSE(plat::SendToWindow(0, WM_GETTEXTLENGTH, 0, 0, &result, 0.1));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(plat::SendGetText(0, 10, 0.1), Text());
    EXPECT_FALSE(plat::SendSetText(0, u"x", 0.1));
    EXPECT_EQ(plat::CaptionLength(0), 0);
    EXPECT_EQ(plat::ReadCaption(0, 10), Text());
    Hwnd gone = 0;
    {
        OwnWindows own;
        gone = FromHwnd(own.list);
    }
    Text text = u"stale";
    EXPECT_FALSE(plat::ListGetText(gone, 0, &text, 0.1));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(plat::SendToWindow(gone, LB_GETCOUNT, 0, 0, &result, 0.1));
    EXPECT_EQ(plat::MenuBarOf(0), 0u);
    EXPECT_EQ(plat::MenuItemCount(0), -1);
}

TEST(OwnThreadSeam, PostingToWindowZeroQueuesNothing) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    EXPECT_FALSE(plat::PostToWindow(0, WM_APP + 7, 1, 2));
    EXPECT_FALSE(PeekMessageA(&message, nullptr, WM_APP + 7, WM_APP + 7, PM_NOREMOVE))
        << "Windows would have queued it for this thread";
}

TEST(OwnThreadSeam, DoEventsRunsPostedMessagesAndKeepsAQuitPending) {
    OwnWindows own;
    SendMessageA(own.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Entry"));
    ASSERT_TRUE(plat::PostToWindow(FromHwnd(own.list), LB_SETCURSEL, 0, 0));
    EXPECT_EQ(SendMessageA(own.list, LB_GETCURSEL, 0, 0), LB_ERR) << "posted, not yet run";
    plat::DoEvents();
    EXPECT_EQ(SendMessageA(own.list, LB_GETCURSEL, 0, 0), 0);

    PostQuitMessage(3);
    plat::DoEvents();
    plat::DoEvents();
    // With the quit pending, waiting for a message does not return at once.
    const double before = plat::MonotonicSeconds();
    plat::WaitForMessage(0.05);
    EXPECT_GE(plat::MonotonicSeconds() - before, 0.04);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

// A timer whose handler takes longer than its interval always has a message
// pending: a pause still ends on time.
LRESULT CALLBACK SlowTimerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        static int ticks = 0;
        Sleep(150);
        // A guard: the pause would otherwise never end.
        if (++ticks % 60 == 0) KillTimer(window, wParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(OwnThreadSeam, APauseEndsOnTimeWhileATimerAlwaysHasAMessagePending) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = SlowTimerProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "AolSlowTimer";
    RegisterClassA(&wc);
    HWND window = CreateWindowA("AolSlowTimer", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                                wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    SetTimer(window, 1, 100, nullptr);
    const double before = plat::MonotonicSeconds();
    Pause(1);
    const double took = plat::MonotonicSeconds() - before;
    KillTimer(window, 1);
    DestroyWindow(window);
    // A pause of 1 s lasts 0.5 to 1.5 s, and one tick of 0.15 s may run past it.
    EXPECT_LT(took, 2.5);
}

TEST(OwnThreadSeam, WaitForMessageReturnsWhenAMessageArrives) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    const DWORD thread = GetCurrentThreadId();
    std::thread poster([thread] {
        Sleep(50);
        PostThreadMessageA(thread, WM_APP + 9, 0, 0);
    });
    const double before = plat::MonotonicSeconds();
    plat::WaitForMessage(3.0);
    const double took = plat::MonotonicSeconds() - before;
    poster.join();
    EXPECT_LT(took, 1.5);
    EXPECT_TRUE(PeekMessageA(&message, nullptr, WM_APP + 9, WM_APP + 9, PM_REMOVE));

    // With nothing arriving it waits its time out.
    const double start = plat::MonotonicSeconds();
    plat::WaitForMessage(0.1);
    EXPECT_GE(plat::MonotonicSeconds() - start, 0.09);
}

TEST(OwnThreadSeam, MessageBoxShowsTextAndCaptionAndReturnsTheButton) {
    const Text caption = u"Count Mail \u2022 seam";
    std::atomic<bool> seenText{false};
    std::thread closer([&] {
        Hwnd box = WaitForWindow([&] { return plat::FindTopWindow("#32770", &caption); }, 10);
        if (box == 0) return;
        Hwnd label = 0;
        while ((label = plat::FindChildWindow(box, label, "Static", nullptr)) != 0) {
            if (plat::ReadCaption(label, 64) == u"You have 3 \u00F8 mails") seenText = true;
        }
        Hwnd button = plat::FindChildWindow(box, 0, "Button", nullptr);
        PostMessageA(ToHwnd(button), BM_CLICK, 0, 0);
    });
    int answer = plat::ShowMessageBox(0, u"You have 3 \u00F8 mails", caption, MB_OK);
    closer.join();
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(seenText);
    // Once closed the box is gone at once (the prefix keeps windows
    // unmanaged, so no closing window lingers).
    EXPECT_EQ(plat::FindTopWindow("#32770", &caption), 0u);
}

TEST(OwnThreadSeam, ClocksAgreeWithTheSystem) {
    const double a = plat::MonotonicSeconds();
    Sleep(30);
    const double b = plat::MonotonicSeconds();
    EXPECT_GE(b - a, 0.025);
    EXPECT_LT(b - a, 1.0);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const double day = plat::TimeOfDay();
    const double expected = now.wHour * 3600.0 + now.wMinute * 60.0 + now.wSecond +
                            now.wMilliseconds / 1000.0;
    EXPECT_GE(day, 0.0);
    EXPECT_LT(day, 86400.0);
    double difference = day - expected;
    if (difference < -43200) difference += 86400;  // across midnight
    EXPECT_GE(difference, 0.0);
    EXPECT_LT(difference, 1.0);
}

TEST(OwnThreadSeam, ProfileStringsRoundTripInTheAnsiCodePage) {
    char directory[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, directory);
    const Text file = FromAnsi(std::string(directory) + "seam_profile_" +
                               std::to_string(GetCurrentProcessId()) + ".ini");
    EXPECT_TRUE(plat::WriteIniString(u"Main", u"NAME", u"Bj\u00F8rn \u2022", file));
    EXPECT_EQ(plat::ReadIniString(u"Main", u"name", u"", file, 750),
              u"Bj\u00F8rn \u2022");
    EXPECT_EQ(plat::ReadIniString(u"Main", u"name", u"", file, 4), u"Bj\u00F8");
    EXPECT_EQ(plat::ReadIniString(u"Main", u"missing", u"dflt", file, 750), u"dflt");
    DeleteFileA(ToAnsi(file).c_str());
}

TEST(OwnThreadSeam, SoundsOfMissingFilesReturnAtOnce) {
    const double before = plat::MonotonicSeconds();
    plat::PlaySoundFile(u"Z:\\no\\such\\sound.wav", 3);
    EXPECT_NE(plat::SendMediaCommand(u"play Z:\\no\\such file.mid"), 0u)
        << "the media interface reports the missing file";
    EXPECT_LT(plat::MonotonicSeconds() - before, 1.0);
}

}  // namespace
}  // namespace aol
