// afk.exe and the simulated client aolsim.exe as two Windows processes: what
// the client receives (from aolsim's log, byte for byte), the real buttons
// pressed, the minute notice on a shortened timer, an addressed line's reply
// and its two message boxes closed by their OK buttons, "afk off", the
// unload lines, the client going away and coming back while the member is
// away, the client hanging (the window keeps answering and closes in time,
// and scanning resumes after), Tab between the controls, the session ending,
// the window as a person uses it (typing at once after start, pasting, a
// second start, the focus after minimizing and restoring), and the manifest
// that marks the programs DPI-aware. The client's chat view is in the tests'
// view form (common/test_view_form.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "platform/codepage.h"
#include "wine/child_process.h"

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_AFK_EXE)
#include "common/test_view_form.h"
#include "simclient/client.h"
#include "simclient/control.h"
#endif

namespace aol {
namespace {

#if defined(AOL_SIMCLIENT_EXE) && defined(AOL_AFK_EXE)

using wine_tests::ChildProcess;
using wine_tests::WindowsOf;
using wine_tests::WindowsPath;

// The lines as the client receives them (Windows-1252 bytes).
const Text kLoad1 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 \u00E5\u0192k \u00B2 \u2022\u00F7\u2022";
const Text kBanner2 =
    u"</b></u></i><font face=arial>\u2022\u00F7\u2022 <sub>t</sub>i<sup>r</sup>o<sub>v</sub>"
    u"a<sup>s</sup>u \u2022\u00F7\u2022";
const Text kLoad3 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 [l\u00F8\u00E5d\u00EAd] [joesmith] \u2022\u00F7\u2022";
const Text kUnload1 = u"  " + kLoad1;
const Text kUnload3 =
    u"</b></u></i><font face=arial>\u2022\u00F7\u2022 [\u00FB\u00F1l\u00F8\u00E5d\u00EAd] [joesmith] \u2022\u00F7\u2022";
const Text kOn1 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 <u>joesmith</u> \u00EF\u0161 \u00E5\u0192k \u2022\u00F7\u2022";
const Text kOn2 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 \u2020\u00FF\u00FE\u00EA .joesmith \u00E5\u00F1d m\u00EA\u0161\u0161\u00E5g\u00EA  \u2022\u00F7\u2022";
const Text kOn3 = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [reason?] \u2022\u00F7\u2022";
Text Minute1(const Text& n) {
    return u"\u2022\u00F7\u2022 <u>joesmith</u> \u00EF\u0161 \u00E5\u0192k [" + n + u"] \u2022\u00F7\u2022";
}
const Text kMinute2 = u"\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [reason?] \u2022\u00F7\u2022";
const Text kOff = u"\u2022\u00F7\u2022 \u00E5\u0192k \u00F8\u0192\u0192\u2022\u00F7\u2022";
const Text kReplyBob = u"\u2022\u00F7\u2022 <u>Bob</u> \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 r\u00E8\u00E7\u00F8rd\u00EAd \u2022\u00F7\u2022";

std::string Hex(const Text& line) { return simclient::HexBytes(ToAnsi(line)); }


// The lines said, in order, from aolsim's log.
std::vector<std::string> SaidLines(const std::string& log) {
    std::vector<std::string> said;
    std::istringstream in(simclient::ReadWholeFile(log));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("said ", 0) == 0) said.push_back(line.substr(5));
    return said;
}

std::vector<std::string> Hexes(std::initializer_list<Text> lines) {
    std::vector<std::string> out;
    for (const Text& l : lines) out.push_back(Hex(l));
    return out;
}

bool Eventually(const std::function<bool()>& condition, double seconds) {
    const double until = plat::MonotonicSeconds() + seconds;
    while (!condition()) {
        if (plat::MonotonicSeconds() > until) return condition();
        Sleep(20);
    }
    return true;
}

std::string Caption(HWND w) {
    char text[512] = {};
    GetWindowTextA(w, text, sizeof text);
    return text;
}

// The text of a message box: its "Static" child that holds text.
std::string BoxText(HWND box) {
    for (HWND c = FindWindowExA(box, nullptr, "Static", nullptr); c;
         c = FindWindowExA(box, c, "Static", nullptr)) {
        const std::string text = Caption(c);
        if (!text.empty()) return text;
    }
    return std::string();
}

class AfkEndToEnd : public ::testing::Test {
protected:
    void TearDown() override {
        afk_.Stop();
        simclient::StopAolSim(aol_);
    }

    void StartClient(const std::string& log) {
        aol_ = simclient::StartAolSim(WindowsPath(AOL_SIMCLIENT_EXE),
                                      "--fixture demo --log \"" + log + "\" " +
                                          testsupport::TestViewFormArgument());
        ASSERT_TRUE(aol_.running()) << "aolsim.exe did not start";
    }

    void StartAfk(const char* timerMs = "2500") {
        ASSERT_TRUE(afk_.Start(WindowsPath(AOL_AFK_EXE), std::string("--timer-ms ") + timerMs));
        window_ = nullptr;
        ASSERT_TRUE(Eventually(
            [&] {
                auto found = WindowsOf(afk_.ProcessId(), "AfkForm");
                if (!found.empty()) window_ = found[0];
                return window_ != nullptr;
            },
            20));
    }

    HWND Button(const char* caption) { return FindWindowExA(window_, nullptr, "Button", caption); }
    // A person's click on a real button of afk.exe.
    void Press(const char* caption) {
        HWND button = Button(caption);
        ASSERT_NE(button, nullptr) << caption;
        PostMessageA(button, BM_CLICK, 0, 0);
    }

    // Waits until the log's said lines end with (or hold from index from) the lines.
    bool SaidFrom(const std::string& log, std::size_t from, const std::vector<std::string>& lines,
                  double seconds = 10) {
        return Eventually(
            [&] {
                auto said = SaidLines(log);
                return said.size() >= from + lines.size() &&
                       std::vector<std::string>(said.begin() + static_cast<std::ptrdiff_t>(from),
                                                said.begin() + static_cast<std::ptrdiff_t>(from + lines.size())) == lines;
            },
            seconds);
    }

    // The open message box of afk.exe, once there.
    HWND WaitForBox(double seconds = 10) {
        HWND box = nullptr;
        Eventually(
            [&] {
                auto boxes = WindowsOf(afk_.ProcessId(), "#32770");
                box = boxes.empty() ? nullptr : boxes[0];
                return box != nullptr;
            },
            seconds);
        return box;
    }
    void PressOk(HWND box) {
        HWND ok = FindWindowExA(box, nullptr, "Button", nullptr);
        ASSERT_NE(ok, nullptr);
        PostMessageA(ok, BM_CLICK, 0, 0);
        ASSERT_TRUE(Eventually([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5));
    }

    HWND Text1() { return FindWindowExA(window_, nullptr, "Edit", nullptr); }

    // Types one character into Text1 as a person does (posted) and gives
    // the seconds until the window has taken it (the text changed: it grew,
    // or the character replaced the selected prompt), or a negative number
    // when it did not within 10 s. The text is asked with a sent message,
    // which the window answers even while it waits on the client; the typed
    // character waits for the window's message loop.
    double TypeAndTime(char c) {
        HWND edit = Text1();
        const Text before = Shown(edit);
        if (before == kNoAnswer) return -1;
        const double posted = plat::MonotonicSeconds();
        PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 0);
        while (plat::MonotonicSeconds() - posted < 10) {
            const Text now = Shown(edit);
            if (now != kNoAnswer && now != before) return plat::MonotonicSeconds() - posted;
            Sleep(2);
        }
        return -1;
    }

    // A person's typing: each key as the keyboard brings it to the window
    // with the focus, key down and key up, posted; the program's own message
    // loop turns the key into its character (TranslateMessage). Keys without
    // Shift only.
    void TypeKeys(const std::string& text) {
        for (char c : text) {
            HWND to = Focus();
            const SHORT vk = VkKeyScanA(c);
            ASSERT_EQ(vk >> 8, 0) << "a key with Shift: " << c;
            PostMessageA(to, WM_KEYDOWN, static_cast<WPARAM>(vk & 0xFF), 0);
            PostMessageA(to, WM_KEYUP, static_cast<WPARAM>(vk & 0xFF), 0xC0000001);
        }
    }
    // The box's text as it shows it (read in UTF-16), with a sent message;
    // kNoAnswer when the window did not answer within 5 s.
    static constexpr const char16_t* kNoAnswer = u"\n(no answer)";
    Text Shown(HWND edit) {
        wchar_t text[4096] = {};
        DWORD_PTR got = 0;
        if (!SendMessageTimeoutW(edit, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text),
                                 SMTO_NORMAL, 5000, &got))
            return kNoAnswer;
        return Text(reinterpret_cast<const char16_t*>(text), got);
    }
    // Puts a text on the clipboard, as another program's copy does.
    static bool CopyToClipboard(const Text& text) {
        if (!OpenClipboard(nullptr)) return false;
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
        bool put = false;
        if (memory != nullptr) {
            auto* to = static_cast<char16_t*>(GlobalLock(memory));
            std::copy(text.begin(), text.end(), to);
            to[text.size()] = u'\0';
            GlobalUnlock(memory);
            put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            if (!put) GlobalFree(memory);
        }
        CloseClipboard();
        return put;
    }

    // The window with the keyboard focus in afk.exe's thread.
    HWND Focus() {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        DWORD thread = GetWindowThreadProcessId(window_, nullptr);
        return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    }

    simclient::AolSimProcess aol_;
    ChildProcess afk_;
    HWND window_ = nullptr;
};

TEST_F(AfkEndToEnd, TheWholeStoryBetweenTwoProcesses) {
    const std::string log = simclient::FreshLogPath("afk_e2e");
    StartClient(log);
    StartAfk();
    EXPECT_EQ(Caption(window_), "afk \xB2");
    const LONG style = GetWindowLongA(window_, GWL_STYLE);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    RECT inside{};
    GetClientRect(window_, &inside);
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(inside.right, (1815 * dpi + 720) / 1440);
    EXPECT_EQ(inside.bottom, (825 * dpi + 720) / 1440);

    // The load banner, byte for byte; the window went on top first.
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    EXPECT_TRUE(GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST);

    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    // A minute notice on the shortened timer.
    ASSERT_TRUE(SaidFrom(log, 6, Hexes({Minute1(u"1"), kMinute2})));

    ASSERT_TRUE(simclient::SendControl(aol_, "say Bob .JoeSmith hi"));
    HWND first = WaitForBox();
    ASSERT_NE(first, nullptr);
    // The reply went out at once, before the member closed any box.
    auto said = SaidLines(log);
    ASSERT_FALSE(said.empty());
    EXPECT_NE(std::find(said.begin(), said.end(), Hex(kReplyBob)), said.end());
    EXPECT_EQ(Caption(first), "afk");
    EXPECT_EQ(BoxText(first), "Bob");
    PressOk(first);
    HWND second = WaitForBox();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(BoxText(second), ".JoeSmith hi");
    PressOk(second);

    const std::size_t before = SaidLines(log).size();
    Press("afk off");
    ASSERT_TRUE(Eventually(
        [&] {
            auto s = SaidLines(log);
            return std::find(s.begin() + static_cast<std::ptrdiff_t>(before), s.end(), Hex(kOff)) != s.end();
        },
        10));
    // A minute notice that was under way when the button was pressed may
    // still finish; after that, no more notices while present.
    Sleep(3000);
    auto afterOff = SaidLines(log);
    Sleep(3000);
    EXPECT_EQ(SaidLines(log).size(), afterOff.size());
    ASSERT_GE(afterOff.size(), 2u);
    EXPECT_TRUE(afterOff.back() == Hex(kOff) || afterOff[afterOff.size() - 2] == Hex(kOff));

    PostMessageA(window_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(SaidFrom(log, afterOff.size(), Hexes({kUnload1, kBanner2, kUnload3})));
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10)) << "afk.exe did not end";
    Sleep(500);
    EXPECT_EQ(SaidLines(log).size(), afterOff.size() + 3);
}

TEST_F(AfkEndToEnd, TheClientGoesAwayAndComesBackWhileTheMemberIsAway) {
    const std::string first = simclient::FreshLogPath("afk_e2e_first");
    const std::string second = simclient::FreshLogPath("afk_e2e_second");
    StartClient(first);
    StartAfk();
    ASSERT_TRUE(SaidFrom(first, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    Press("afk on");
    ASSERT_TRUE(SaidFrom(first, 3, Hexes({kOn1, kOn2, kOn3})));

    simclient::StopAolSim(aol_);
    Sleep(6000);  // two minute notices with no client there
    EXPECT_TRUE(afk_.Running());
    EXPECT_TRUE(WindowsOf(afk_.ProcessId(), "#32770").empty()) << "afk.exe showed a box";

    StartClient(second);
    // The next notices reach the new room: the counter went on meanwhile
    // (by how much depends on how long the restart took).
    std::vector<std::string> laterNotices;
    for (int n = 2; n <= 500; ++n) laterNotices.push_back(Hex(Minute1(FromUtf8(std::to_string(n)))));
    ASSERT_TRUE(Eventually(
        [&] {
            auto s = SaidLines(second);
            for (std::size_t i = 0; i + 1 < s.size(); ++i)
                if (s[i + 1] == Hex(kMinute2) &&
                    std::find(laterNotices.begin(), laterNotices.end(), s[i]) != laterNotices.end())
                    return true;
            return false;
        },
        15));
    EXPECT_TRUE(afk_.Running());
    EXPECT_TRUE(WindowsOf(afk_.ProcessId(), "#32770").empty());
    // It still answers in the new room.
    ASSERT_TRUE(simclient::SendControl(aol_, "say Bob .joesmith back?"));
    HWND box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), "Bob");
    PressOk(box);
    box = WaitForBox();
    ASSERT_NE(box, nullptr);
    PressOk(box);
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
}

// The client hangs while the member is away: the window keeps taking what
// is typed, a button press is handled, and closing it is done in time.
TEST_F(AfkEndToEnd, WithTheClientHungTheWindowAnswersAndClosesInTime) {
    const std::string log = simclient::FreshLogPath("afk_e2e_hung");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    ASSERT_NE(Text1(), nullptr);
    ASSERT_GE(TypeAndTime('a'), 0);

    ASSERT_TRUE(simclient::SendControl(aol_, "hang 14"));
    ASSERT_TRUE(simclient::LogHasLine(log, "hang 14000"));
    const double hungAt = plat::MonotonicSeconds();
    // Typing for 12 s of the hang (minute notices come every 2.5 s, so the
    // window also sends to the hung client meanwhile); a press of "afk on"
    // in the middle.
    double longest = 0;
    int typed = 0;
    while (plat::MonotonicSeconds() - hungAt < 12) {
        if (typed == 20) Press("afk on");
        const double took = TypeAndTime('b');
        ASSERT_GE(took, 0) << "a typed character was never taken";
        longest = std::max(longest, took);
        ++typed;
        Sleep(100);
    }
    std::printf("[ figures  ] hung client: %d characters typed, the longest taken after %.3f s\n",
                typed, longest);
    // The window answers within a second; the bound leaves room for a
    // loaded machine (before, one send waited out its 30 s).
    EXPECT_LT(longest, 2.5);

    const double closing = plat::MonotonicSeconds();
    PostMessageA(window_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !afk_.Running(); }, 15)) << "afk.exe did not end";
    const double took = plat::MonotonicSeconds() - closing;
    std::printf("[ figures  ] hung client: closed after %.3f s\n", took);
    EXPECT_LT(took, 8.0);  // within 5 s, with room for a loaded machine
    DeleteFileA(log.c_str());
}

// Closing a moment after the client hung, before Windows judges it hung.
TEST_F(AfkEndToEnd, ClosingRightAfterTheClientHungIsDoneInTime) {
    const std::string log = simclient::FreshLogPath("afk_e2e_fresh_hang");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    ASSERT_TRUE(simclient::SendControl(aol_, "hang 6"));
    ASSERT_TRUE(simclient::LogHasLine(log, "hang 6000"));
    Sleep(500);
    const double closing = plat::MonotonicSeconds();
    PostMessageA(window_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !afk_.Running(); }, 15)) << "afk.exe did not end";
    const double took = plat::MonotonicSeconds() - closing;
    std::printf("[ figures  ] freshly hung client: closed after %.3f s\n", took);
    EXPECT_LT(took, 8.0);
    DeleteFileA(log.c_str());
}

// After a hang scanning resumes: a line said then is answered once, and the
// line answered before the hang is not answered again.
TEST_F(AfkEndToEnd, AfterAHangScanningResumesAndEachLineIsAnsweredOnce) {
    const std::string log = simclient::FreshLogPath("afk_e2e_resume");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    ASSERT_TRUE(simclient::SendControl(aol_, "say Bob .JoeSmith before"));
    for (int box = 0; box < 2; ++box) {
        HWND b = WaitForBox();
        ASSERT_NE(b, nullptr);
        PressOk(b);
    }
    ASSERT_TRUE(simclient::SendControl(aol_, "hang 4"));
    ASSERT_TRUE(simclient::LogHasLine(log, "hang 4000"));
    // The client takes commands again once it wakes.
    ASSERT_TRUE(Eventually([&] { return simclient::SendControl(aol_, "say Ann .JoeSmith after", 500); },
                           20));
    const double back = plat::MonotonicSeconds();
    HWND box = WaitForBox(15);
    ASSERT_NE(box, nullptr) << "scanning did not resume";
    std::printf("[ figures  ] after the hang: the line answered %.3f s after the client woke\n",
                plat::MonotonicSeconds() - back);
    EXPECT_EQ(BoxText(box), "Ann");
    PressOk(box);
    box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), ".JoeSmith after");
    PressOk(box);
    Sleep(1500);
    auto said = SaidLines(log);
    const Text replyAnn = u"\u2022\u00F7\u2022 <u>Ann</u> \u00FF\u00F8\u00FBr m\u00EA\u0161\u0161\u00E5g\u00E9 w\u00E5\u0161 r\u00E8\u00E7\u00F8rd\u00EAd \u2022\u00F7\u2022";
    EXPECT_EQ(std::count(said.begin(), said.end(), Hex(kReplyBob)), 1);
    EXPECT_EQ(std::count(said.begin(), said.end(), Hex(replyAnn)), 1);
    EXPECT_TRUE(WindowsOf(afk_.ProcessId(), "#32770").empty());
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// "afk on" while the client does not answer: a line said soon after it
// answers again is answered, once, with its two boxes.
TEST_F(AfkEndToEnd, AStartWhileTheClientHangsMissesNoLineSaidAfterItAnswers) {
    const std::string log = simclient::FreshLogPath("afk_e2e_start_hung");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    ASSERT_TRUE(simclient::SendControl(aol_, "hang 2"));
    ASSERT_TRUE(simclient::LogHasLine(log, "hang 2000"));
    Press("afk on");
    ASSERT_TRUE(Eventually([&] { return simclient::SendControl(aol_, "ping", 200); }, 20));
    Sleep(500);
    ASSERT_TRUE(simclient::SendControl(aol_, "say Bob .joesmith are you there?"));
    HWND box = WaitForBox(10);
    ASSERT_NE(box, nullptr) << "the line said after the client answered again was not raised";
    EXPECT_EQ(BoxText(box), "Bob");
    PressOk(box);
    box = WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BoxText(box), ".joesmith are you there?");
    PressOk(box);
    Sleep(1500);
    auto said = SaidLines(log);
    EXPECT_EQ(std::count(said.begin(), said.end(), Hex(kReplyBob)), 1);
    EXPECT_TRUE(WindowsOf(afk_.ProcessId(), "#32770").empty());
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// A client that answers every message 250 ms late is still read: each
// addressed line is answered once, and the window takes typing meanwhile.
// (The minute notice comes every 20 s here: against so slow a client each
// notice takes the window a second or two.)
TEST_F(AfkEndToEnd, ASlowClientIsReadAndEveryLineAnsweredOnce) {
    const std::string log = simclient::FreshLogPath("afk_e2e_slow");
    StartClient(log);
    StartAfk("20000");
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    ASSERT_TRUE(simclient::SendControl(aol_, "message-delay 0.25"));
    double slowest = 0;
    for (int i = 0; i < 3; ++i) {
        const double said = plat::MonotonicSeconds();
        ASSERT_TRUE(simclient::SendControl(aol_, "say Bob .joesmith line " + std::to_string(i)));
        HWND box = WaitForBox(15);
        ASSERT_NE(box, nullptr) << "line " << i << " was not raised";
        slowest = std::max(slowest, plat::MonotonicSeconds() - said);
        EXPECT_EQ(BoxText(box), "Bob");
        PressOk(box);
        box = WaitForBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxText(box), ".joesmith line " + std::to_string(i));
        PressOk(box);
        const double typed = TypeAndTime('x');
        EXPECT_GE(typed, 0);
        EXPECT_LT(typed, 3.0);  // wide: the machine is shared
    }
    std::printf("[ figures  ] client answering in 250 ms: the slowest line's box %.3f s after it was said\n",
                slowest);
    Sleep(1500);
    auto said = SaidLines(log);
    EXPECT_EQ(std::count(said.begin(), said.end(), Hex(kReplyBob)), 3);
    ASSERT_TRUE(simclient::SendControl(aol_, "message-delay 0"));
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// A client 60 ms late on every message: the lines of "afk on" come within a
// few seconds, each minute's reason line right after its away line, and the
// closing says every unload line. (A pause that let messages run never
// ended while a scan tick was always pending.)
TEST_F(AfkEndToEnd, AClientLateOnEveryMessageIsToldEveryLineOnTime) {
    const std::string log = simclient::FreshLogPath("afk_e2e_late");
    StartClient(log);
    StartAfk("3200");
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    ASSERT_TRUE(simclient::SendControl(aol_, "message-delay 0.06"));
    const double pressed = plat::MonotonicSeconds();
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3}), 15));
    const double onTook = plat::MonotonicSeconds() - pressed;
    EXPECT_LT(onTook, 6.0);  // wide: the machine is shared
    // Two minute notices: each reason line comes right after its away line.
    double longestGap = 0;
    for (int minute = 1; minute <= 2; ++minute) {
        const std::size_t at = 6 + 2 * static_cast<std::size_t>(minute - 1);
        ASSERT_TRUE(SaidFrom(log, at, Hexes({Minute1(FromAnsi(std::to_string(minute)))}), 10));
        const double awaySaid = plat::MonotonicSeconds();
        ASSERT_TRUE(SaidFrom(log, at, Hexes({Minute1(FromAnsi(std::to_string(minute))), kMinute2}), 10));
        longestGap = std::max(longestGap, plat::MonotonicSeconds() - awaySaid);
    }
    EXPECT_LT(longestGap, 3.0);
    const std::size_t before = SaidLines(log).size();
    const double closed = plat::MonotonicSeconds();
    PostMessageA(window_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Eventually([&] { return !afk_.Running(); }, 15));
    const double closeTook = plat::MonotonicSeconds() - closed;
    EXPECT_LT(closeTook, 8.0);
    EXPECT_TRUE(SaidFrom(log, before, Hexes({kUnload1, kBanner2, kUnload3}), 3));
    std::printf("[ figures  ] client 60 ms late: afk on's lines in %.2f s, a reason line at most %.2f s "
                "after its away line, closed in %.2f s\n",
                onTook, longestGap, closeTook);
    DeleteFileA(log.c_str());
}

TEST_F(AfkEndToEnd, TabMovesBetweenTheWindowsControls) {
    const std::string log = simclient::FreshLogPath("afk_e2e_tab");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    const HWND order[] = {Text1(), Button("afk on"), Button("afk off")};
    auto indexOf = [&](HWND w) {
        for (int i = 0; i < 3; ++i)
            if (order[i] == w) return i;
        return -1;
    };
    auto tab = [&] {
        HWND from = Focus();
        PostMessageA(from != nullptr ? from : Text1(), WM_KEYDOWN, VK_TAB, 0);
        PostMessageA(from != nullptr ? from : Text1(), WM_KEYUP, VK_TAB, 0);
        Eventually([&] { return Focus() != from && Focus() != nullptr; }, 5);
        return Focus();
    };
    HWND first = Focus() != nullptr ? Focus() : tab();
    ASSERT_GE(indexOf(first), 0) << "the focus is on none of the controls";
    int at = indexOf(first);
    for (int step = 0; step < 4; ++step) {
        HWND next = tab();
        at = (at + 1) % 3;
        EXPECT_EQ(next, order[at]) << "after Tab number " << step + 1;
    }
    // Typing goes to Text1 once the focus is back there, and nothing was said.
    const std::size_t said = SaidLines(log).size();
    while (Focus() != Text1() && at < 10) {
        tab();
        ++at;
    }
    EXPECT_EQ(Focus(), Text1());
    Sleep(300);
    EXPECT_EQ(SaidLines(log).size(), said);
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// The member types at once after starting: the keys replace the prompt.
TEST_F(AfkEndToEnd, TypingAtOnceAfterStartReplacesThePrompt) {
    const std::string log = simclient::FreshLogPath("afk_e2e_type");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(Eventually([&] { return Focus() == Text1(); }, 10)) << "the focus is not in the box";
    TypeKeys("gone fishing");  // while the load lines are going out
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    EXPECT_TRUE(Eventually([&] { return Shown(Text1()) == u"gone fishing"; }, 5))
        << ToUtf8(Shown(Text1()));
    Press("afk on");
    const Text reason = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: "
                        u"[gone fishing] \u2022\u00F7\u2022";
    EXPECT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, reason})));
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// A paste shows at once what the room gets: the box, read back, holds only
// what the code page holds, and the reason line says exactly that.
TEST_F(AfkEndToEnd, APasteShowsWhatTheRoomWillGet) {
    const std::string log = simclient::FreshLogPath("afk_e2e_paste");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    ASSERT_TRUE(Eventually([&] { return Focus() == Text1(); }, 10));
    const Text pasted = u"\u03A9mega \u2615 caf\u00E9 \u20AC5 \u201Cq\u201D \u65E5\u672C";
    ASSERT_TRUE(CopyToClipboard(pasted));
    PostMessageA(Text1(), WM_PASTE, 0, 0);  // Ctrl+V over the selected prompt
    ASSERT_TRUE(Eventually([&] { return Shown(Text1()) != u"reason?"; }, 5));
    const Text shown = Shown(Text1());
    EXPECT_NE(shown, pasted);
    EXPECT_EQ(FromAnsi(ToAnsi(shown)), shown) << "the box shows what the page lacks";
    ASSERT_EQ(shown.size(), pasted.size()) << ToUtf8(shown);
    EXPECT_EQ(shown.substr(1), u"mega ? caf\u00E9 \u20AC5 \u201Cq\u201D ??");
    // Typed, the first character turns into what the paste made of it.
    PostMessageW(Text1(), WM_CHAR, pasted[0], 0);
    ASSERT_TRUE(Eventually([&] { return Shown(Text1()).size() == pasted.size() + 1; }, 5));
    EXPECT_EQ(Shown(Text1()), shown + shown.substr(0, 1));
    PostMessageW(Text1(), WM_CHAR, 8, 0);  // Backspace: the box as pasted again
    ASSERT_TRUE(Eventually([&] { return Shown(Text1()) == shown; }, 5));
    Press("afk on");
    const Text reason = u"</b></u></i><font face=arial>\u2022\u00F7\u2022 r\u00EA\u00E5\u0161\u00F8\u00F1: [" +
                        shown + u"] \u2022\u00F7\u2022";
    EXPECT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, reason})));
    std::printf("[ figures  ] pasted \"%s\" shows as \"%s\"\n", ToUtf8(pasted).c_str(),
                ToUtf8(shown).c_str());
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// A second start brings the first window to the front, restored, and ends;
// the room hears the banners once.
TEST_F(AfkEndToEnd, ASecondStartBringsTheFirstWindowForwardAndSaysNothing) {
    const std::string log = simclient::FreshLogPath("afk_e2e_second");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    ShowWindow(window_, SW_MINIMIZE);
    ASSERT_TRUE(Eventually([&] { return IsIconic(window_) != FALSE; }, 5));

    ChildProcess second;
    ASSERT_TRUE(second.Start(WindowsPath(AOL_AFK_EXE), "--timer-ms 2500"));
    EXPECT_TRUE(Eventually([&] { return !second.Running(); }, 10)) << "the second start stays";
    EXPECT_TRUE(Eventually([&] { return !IsIconic(window_) && GetForegroundWindow() == window_; }, 5))
        << "the first window did not come forward";
    EXPECT_TRUE(afk_.Running());
    Sleep(2000);
    EXPECT_EQ(SaidLines(log).size(), 3u);  // no second banner

    // The one window goes on answering, once per line.
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// "afk on", Tab to "afk off", the window minimized and restored from
// outside (as the taskbar does): the focus is back on "afk off".
TEST_F(AfkEndToEnd, AfterMinimizeAndRestoreTheFocusIsWhereItWas) {
    const std::string log = simclient::FreshLogPath("afk_e2e_restore");
    StartClient(log);
    StartAfk("60000");
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    Press("afk on");
    ASSERT_TRUE(SaidFrom(log, 3, Hexes({kOn1, kOn2, kOn3})));
    ASSERT_TRUE(Eventually([&] { return Focus() == Button("afk on"); }, 5));
    PostMessageA(Focus(), WM_KEYDOWN, VK_TAB, 0);
    PostMessageA(Focus(), WM_KEYUP, VK_TAB, 0xC0000001);
    ASSERT_TRUE(Eventually([&] { return Focus() == Button("afk off"); }, 5));

    PostMessageA(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(Eventually([&] { return IsIconic(window_) != FALSE; }, 5));
    PostMessageA(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
    ASSERT_TRUE(Eventually([&] { return !IsIconic(window_); }, 5));
    EXPECT_TRUE(Eventually([&] { return Focus() == Button("afk off"); }, 5))
        << "the focus is on " << (Focus() == Text1() ? "the reason box" : "another window");
    EXPECT_EQ(SaidLines(log).size(), 6u);  // nothing pressed on the way
    PostMessageA(window_, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10));
    DeleteFileA(log.c_str());
}

// The member logs off or shuts Windows down: the unload lines are said
// before the window answers that the session may end, once.
TEST_F(AfkEndToEnd, TheSessionEndingSaysTheUnloadLinesOnce) {
    const std::string log = simclient::FreshLogPath("afk_e2e_session");
    StartClient(log);
    StartAfk();
    ASSERT_TRUE(SaidFrom(log, 0, Hexes({kLoad1, kBanner2, kLoad3})));
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutA(window_, WM_QUERYENDSESSION, 0, 0, SMTO_NORMAL, 5000, &answer));
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
    ASSERT_TRUE(SendMessageTimeoutA(window_, WM_ENDSESSION, TRUE, 0, SMTO_NORMAL, 10000, &answer));
    // The lines were said by the time the message returned.
    EXPECT_TRUE(SaidFrom(log, 3, Hexes({kUnload1, kBanner2, kUnload3}), 0.5));
    EXPECT_TRUE(Eventually([&] { return !afk_.Running(); }, 10)) << "afk.exe did not end";
    Sleep(500);
    EXPECT_EQ(SaidLines(log).size(), 6u);
    DeleteFileA(log.c_str());
}

// The application manifest of a program, as the loader sees it.
std::string ManifestOf(const std::string& program) {
    HMODULE module = LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module == nullptr) return std::string();
    std::string text;
    if (HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        HGLOBAL loaded = LoadResource(module, found);
        const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
        if (bytes != nullptr) text.assign(bytes, SizeofResource(module, found));
    }
    FreeLibrary(module);
    return text;
}

TEST(AfkManifest, TheProgramsAreMarkedDpiAware) {
    for (const char* program : {AOL_AFK_EXE, AOL_SIMCLIENT_EXE}) {
        const std::string manifest = ManifestOf(WindowsPath(program));
        EXPECT_NE(manifest.find("<dpiAware>true</dpiAware>"), std::string::npos) << program;
        EXPECT_NE(manifest.find("http://schemas.microsoft.com/SMI/2005/WindowsSettings"),
                  std::string::npos)
            << program;
    }
}

#endif

}  // namespace
}  // namespace aol
