// Toolbar menus, member lookups and mail preferences against aolsim.exe, a
// separate Windows process: real pop-up menus of the window manager chosen by
// posted keys, real check boxes, the client's real "America Online" box, and
// the program's own real message boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/actions.h"
#include "client/primitives.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "mail/write_mail.h"
#include "members/alive_check.h"
#include "members/error_window.h"
#include "members/master_check.h"
#include "members/profile_check.h"
#include "menus/mail_prefs.h"
#include "menus/toolbar_menus.h"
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

using wine_tests::ChildProcess;
using wine_tests::OwnDirectory;
using wine_tests::WaitForWindow;
using wine_tests::WindowsPath;

// As hex, text with line breaks or bytes above 0x7F fits on one log line and can be compared byte
// for byte.
std::string Hex(const Ansi& bytes) { return simclient::HexBytes(bytes); }

// The text of a message box: its first "Static" with text (under Wine an
// empty one stands first, in the icon's place).
std::string BoxText(HWND box) {
    // Passing the previous child makes FindWindowExA go on to the next sibling, and a null result
    // ends the loop.
    for (HWND s = FindWindowExA(box, nullptr, "Static", nullptr); s;
         s = FindWindowExA(box, s, "Static", nullptr)) {
        // Holds up to 511 characters and a zero; longer text is cut. The ANSI call gives code page
        // bytes, so callers compare with text such as "\xF8".
        char text[512] = {};
        GetWindowTextA(s, text, sizeof text);
        if (text[0]) return text;
    }
    return std::string();
}

// A visible top-level "#32768" of the process, or 0.
Hwnd VisibleMenuOf(DWORD pid) {
    // "#32768" is the system's window class for menus. With no parent given, the search runs over
    // the top-level windows of all processes, hence the check of the owner.
    for (HWND m = FindWindowExA(nullptr, nullptr, "#32768", nullptr); m;
         m = FindWindowExA(nullptr, m, "#32768", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(m, &owner);
        // A menu window can exist without being shown, so it must be visible as well.
        if (owner == pid && IsWindowVisible(m)) return plat::win32::FromHwnd(m);
    }
    return 0;
}

// Answers the message boxes this process shows, from a thread of its own,
// as a member would: waits for a "#32770" box of the process, notes its
// caption and text and presses OK. One box per Answerer.
class BoxAnswerer {
public:
    // The thread starts watching right away. Create the object before the call that shows the box:
    // that call does not return until its box is closed, so nothing after it could answer.
    BoxAnswerer() { thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr); }
    ~BoxAnswerer() {
        // The thread looks at the flag between rounds, about every 20 ms, so a test that ends
        // early need not sit out the 15 seconds.
        stop_ = true;
        if (thread_) {
            WaitForSingleObject(thread_, 10000);
            CloseHandle(thread_);
        }
    }
    // Waits for the thread to have answered (or given up).
    void Join() {
        // The 20 seconds are longer than the 15 the thread allows itself, so a thread that found
        // no box has given up by then.
        if (thread_) WaitForSingleObject(thread_, 20000);
    }
    // Written by the thread without a lock, so read them after Join. Both stay empty if no box
    // came.
    std::string caption, text;

private:
    // CreateThread needs a plain function, so this is static and gets the object through its
    // parameter.
    static DWORD WINAPI Run(void* self) {
        auto* me = static_cast<BoxAnswerer*>(self);
        // The limit turns a box that never comes into a failed comparison in the test instead of a
        // hang.
        const DWORD until = GetTickCount() + 15000;
        while (!me->stop_ && GetTickCount() < until) {
            for (HWND box = FindWindowExA(nullptr, nullptr, "#32770", nullptr); box;
                 box = FindWindowExA(nullptr, box, "#32770", nullptr)) {
                DWORD pid = 0;
                GetWindowThreadProcessId(box, &pid);
                // The client's own "#32770" boxes belong to another process and are passed over:
                // the code under test has to deal with those itself.
                if (pid != GetCurrentProcessId() || !IsWindowVisible(box)) continue;
                char caption[256] = {};
                GetWindowTextA(box, caption, sizeof caption);
                me->caption = caption;
                me->text = BoxText(box);
                // The box ends as if OK had been clicked. Caption and text are read before this,
                // since the box may be gone right after, and posting keeps this thread from
                // waiting on the one that runs the box.
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return 0;
            }
            Sleep(20);
        }
        return 1;
    }
    HANDLE thread_ = nullptr;
    volatile bool stop_ = false;
};

// One client serves the whole suite, so its log, its settings and any window left open carry over
// to the next test. Tests therefore close what they open, and put back a changed delay or label
// that would disturb later ones.
class MenusLookupsProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        log_ = simclient::FreshLogPath("aolsim_menus_tests");
        process_ = simclient::StartAolSim(WindowsPath(AOL_SIMCLIENT_EXE),
                                          "--fixture demo --log \"" + log_ + "\"");
    }
    // The client is stopped first, as a log that is still open might not be deletable.
    static void TearDownTestSuite() {
        simclient::StopAolSim(process_);
        DeleteFileA(log_.c_str());
    }
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes looking for
        // windows of a client that is not there.
        ASSERT_TRUE(process_.running()) << "aolsim.exe did not start";
        SetClientWaitLimit(10.0);
    }
    // Some tests shorten the limit to 1 or 1.5 seconds, and it lasts beyond the test unless it is
    // set back.
    void TearDown() override { SetClientWaitLimit(kDefaultClientWaitLimit); }

    // The log keeps the lines of earlier tests. Where a repeat of the same line matters, compare
    // counts from LinesIn before and after.
    static bool LogHas(const std::string& line) { return simclient::LogHasLine(log_, line); }
    static bool Control(const std::string& command) {
        return simclient::SendControl(process_, command);
    }
    static Hwnd ClientWindow(const char16_t* caption) {
        const Text wanted = caption;
        return plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &wanted);
    }
    // Waits until the client window with the caption has gone.
    static bool Gone(const char16_t* caption) {
        // WaitForWindow waits for a handle other than 0, so the test is turned round: 1 means yes,
        // the window has gone, and 0 means keep waiting. The result is false if it is still there
        // after 5 seconds.
        return WaitForWindow([&] { return ClientWindow(caption) == 0 ? Hwnd(1) : Hwnd(0); },
                             5.0) != 0;
    }
    // The same for top-level windows, such as message boxes and modals, which a search below the
    // client area would not find.
    static bool TopGone(const char* cls, const char16_t* caption) {
        const Text wanted = caption;
        return WaitForWindow(
                   [&] { return plat::FindTopWindow(cls, &wanted) == 0 ? Hwnd(1) : Hwnd(0); },
                   5.0) != 0;
    }

    // Moves the cursor and waits (2 s at most) until the system reads it
    // back there: under Wine the move reaches the X server on its own time,
    // and a pick that read the cursor before would put back the old place.
    static void PlaceCursor(int x, int y) {
        SetCursorPos(x, y);
        WaitForWindow([&] {
            POINT p{};
            GetCursorPos(&p);
            return p.x == x && p.y == y ? Hwnd(1) : Hwnd(0);
        }, 2.0);
    }

    static std::string log_;
    static simclient::AolSimProcess process_;
};

std::string MenusLookupsProcessTest::log_;
simclient::AolSimProcess MenusLookupsProcessTest::process_;

TEST_F(MenusLookupsProcessTest, PostedKeysChooseEntriesOfTheRealPopUpMenus) {
    // These picks return nothing, so the line in the client's log is the proof that the right
    // entry was chosen.
    struct Pick {
        void (*run)();
        const char* line;
    };
    const Pick picks[] = {{Icon3MenuDown5, "popup 3005"},
                          {Icon3MenuDown4, "popup 3004"},
                          {Icon3MenuDown2, "popup 3002"},
                          {Icon3MenuUpRight, "popup 3011"}};
    for (const Pick& pick : picks) {
        // A pick may move the cursor but has to put it back. Placing it anew in each round checks
        // this for each pick by itself.
        PlaceCursor(111, 222);
        pick.run();
        POINT p{};
        GetCursorPos(&p);
        EXPECT_EQ(p.x, 111) << pick.line;
        EXPECT_EQ(p.y, 222) << pick.line;
        EXPECT_TRUE(LogHas(pick.line)) << pick.line;
        // The menu has closed before the next pick opens another.
        EXPECT_NE(WaitForWindow([] { return VisibleMenuOf(process_.info.dwProcessId) == 0
                                                ? Hwnd(1) : Hwnd(0); }, 5.0), 0u)
            << pick.line;
    }
}

TEST_F(MenusLookupsProcessTest, NoMenuMeansFalseAtTheLimitWithTheCursorBack) {
    // The call is expected to use up the whole limit, so a short one keeps the test quick.
    SetClientWaitLimit(1.0);
    PlaceCursor(50, 60);
    const double began = plat::MonotonicSeconds();
    EXPECT_FALSE(ToolbarMenuPick(1, {40}));  // the first icon opens no menu
    const double took = plat::MonotonicSeconds() - began;
    // Slightly under the 1 second limit, to allow for rounding between clocks.
    EXPECT_GE(took, 0.99);
    EXPECT_LT(took, 3.0);
    // The cursor has to come back on the failing path too, not just after a successful pick.
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 50);
    EXPECT_EQ(p.y, 60);
}

TEST_F(MenusLookupsProcessTest, AnotherProgramsOpenMenuIsLeftAlone) {
    ChildProcess other;
    ASSERT_TRUE(other.Start(OwnDirectory() + "\\popup_host.exe", ""));
    // The other menu must be on the screen before the pick starts, or there would be nothing to
    // mistake for the client's menu.
    ASSERT_NE(WaitForWindow([&] { return VisibleMenuOf(other.ProcessId()); }, 10.0), 0u)
        << "the other program's menu did not show";
    // The delay holds the client's menu back, so for a while the other program's menu is the one
    // that can be seen. A pick that took any visible menu would send its keys there.
    ASSERT_TRUE(Control("popup-delay 1"));
    Icon3MenuDown2();
    // The client is shared, so the delay is taken off again for the tests that follow.
    ASSERT_TRUE(Control("popup-delay 0"));
    EXPECT_TRUE(LogHas("popup 3002"));
    // The other program chose nothing: its menu is still open, or was closed
    // without a choice when the client's opened.
    DWORD code = STILL_ACTIVE;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, other.ProcessId());
    ASSERT_NE(process, nullptr);
    // Gives the other program half a second to end, in case a key did reach its menu. Its exit
    // code then tells what was chosen.
    WaitForSingleObject(process, 500);
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    EXPECT_TRUE(code == STILL_ACTIVE || code == 0) << "the other program chose " << code;
    other.Stop();
}

// Counts whole lines: a match must end in a line feed and start the log or follow one. For "popup
// 3002", the log "popup 3002\nxpopup 3002\npopup 30021\n" gives 1. A last line without its line
// feed is not counted.
std::size_t LinesIn(const std::string& log, const std::string& line) {
    std::size_t n = 0;
    for (std::size_t at = log.find(line + "\n"); at != std::string::npos;
         at = log.find(line + "\n", at + 1))
        if (at == 0 || log[at - 1] == '\n') ++n;
    return n;
}

TEST_F(MenusLookupsProcessTest, APickRightAfterAnotherWaitsForTheFirstMenuToClose) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Earlier tests and rounds have logged the same picks, so each round compares with the
        // counts it began with.
        const std::string before = simclient::ReadWholeFile(log_);
        Icon3MenuDown2();
        // At once: the first menu is still closing.
        EXPECT_TRUE(ToolbarMenuPick(10, {VK_UP, VK_UP}));
        const Hwnd lookup = WaitForWindow([] { return ClientWindow(u"Get a Member's Profile"); },
                                          5.0);
        EXPECT_NE(lookup, 0u) << "the second pick chose its entry";
        EXPECT_NE(WaitForWindow([] { return VisibleMenuOf(process_.info.dwProcessId) == 0
                                                ? Hwnd(1) : Hwnd(0); }, 5.0), 0u)
            << "no menu stays open";
        const std::string after = simclient::ReadWholeFile(log_);
        // Exactly one more of each: a lost pick would leave a count unchanged, and keys sent twice
        // could raise it by two.
        EXPECT_EQ(LinesIn(after, "popup 3002"), LinesIn(before, "popup 3002") + 1);
        EXPECT_EQ(LinesIn(after, "popup 1004"), LinesIn(before, "popup 1004") + 1);
        // The window must be gone before the next round, whose wait would otherwise find this old
        // one at once.
        CloseWindow(lookup);
        EXPECT_TRUE(Gone(u"Get a Member's Profile"));
    }
}

TEST_F(MenusLookupsProcessTest, AMenuOfTheClientsOpenBeforeThePickIsNotTouched) {
    // The member has the People menu open.
    const Hwnd icon = FindToolbarIcon(10);
    // Posted rather than sent: a pop-up menu holds its owner in a loop of its own until it closes,
    // and a sent click could wait for that.
    PostMessageA(plat::win32::ToHwnd(icon), WM_LBUTTONDOWN, 0, 0);
    PostMessageA(plat::win32::ToHwnd(icon), WM_LBUTTONUP, 0, 0);
    const Hwnd own = WaitForWindow([] { return VisibleMenuOf(process_.info.dwProcessId); }, 5.0);
    ASSERT_NE(own, 0u);
    SetClientWaitLimit(1.5);
    // The whole log is compared, so a line of any kind written during the pick fails the test, not
    // just a menu choice.
    const std::string before = simclient::ReadWholeFile(log_);
    EXPECT_FALSE(ToolbarMenuPick(3, {VK_DOWN, VK_DOWN}));
    EXPECT_EQ(VisibleMenuOf(process_.info.dwProcessId), own) << "still open, untouched";
    EXPECT_EQ(simclient::ReadWholeFile(log_), before) << "nothing chosen";
    // Escape closes the member's menu without choosing, so the next test starts with none open.
    PostMessageA(plat::win32::ToHwnd(own), WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(plat::win32::ToHwnd(own), WM_KEYUP, VK_ESCAPE, 0);
    EXPECT_NE(WaitForWindow([] { return VisibleMenuOf(process_.info.dwProcessId) == 0
                                            ? Hwnd(1) : Hwnd(0); }, 5.0), 0u);
}

TEST_F(MenusLookupsProcessTest, ProfileCheckTakesItsOwnProfileNotTheOneTheMemberHasOpen) {
    // The member looked Ann up: her "Member Profile" window stays open.
    ASSERT_TRUE(Control("profile Ann Ann's own profile"));
    ASSERT_TRUE(Control("profile Bob Bob's profile"));
    // Two Up keys in the menu of icon 10 reach the entry that opens the profile lookup.
    ASSERT_TRUE(ToolbarMenuPick(10, {VK_UP, VK_UP}));
    const Hwnd lookup = WaitForWindow([] { return ClientWindow(u"Get a Member's Profile"); }, 5.0);
    ASSERT_NE(lookup, 0u);
    // Another process sees the window as soon as it is made, before its
    // controls: wait for the icon, made after the name field.
    ASSERT_NE(WaitForWindow([&] { return FindChild(lookup, "_AOL_Icon"); }, 5.0), 0u);
    ASSERT_TRUE(plat::SendSetText(FindChild(lookup, "_AOL_Edit"), u"Ann", 5.0));
    ClickIcon(FindChild(lookup, "_AOL_Icon"));
    // The handle is kept because Bob's profile window will carry the same caption and can be told
    // apart by nothing else here.
    const Hwnd ann = WaitForWindow([] { return ClientWindow(u"Member Profile"); }, 5.0);
    ASSERT_NE(ann, 0u);
    // With this lookup gone, ProfileCheck has to open one of its own.
    CloseWindow(lookup);
    ASSERT_TRUE(Gone(u"Get a Member's Profile"));

    // The second round shows that Ann's window is still passed over after a profile of the
    // program's own has come and gone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        BoxAnswerer member;
        EXPECT_EQ(ProfileCheck(u"Bob"), u"Bob's profile");
        member.Join();
        EXPECT_EQ(member.text, "Bob's profile");
        // Its own profile window goes by a posted WM_CLOSE, which the client
        // may take a moment to handle; Ann's stays.
        EXPECT_EQ(WaitForWindow([&] { return ClientWindow(u"Member Profile") == ann ? ann : 0; },
                                5.0),
                  ann)
            << "only its own profile is closed";
    }
    CloseWindow(ann);
    EXPECT_TRUE(Gone(u"Member Profile"));
}

TEST_F(MenusLookupsProcessTest, SetMailPrefsSetsTheRealCheckBoxes) {
    // Boxes 1, 3, 5 and 6 start ticked. Boxes 3 to 5 hold the mixed pattern 1, 0, 1, so setting or
    // clearing them all would show.
    ASSERT_TRUE(Control("mail-settings 101011"));
    SetMailPrefs();
    // Box 1 and 6 cleared, box 2 ticked by BM_SETCHECK -1, 3 to 5 as they were.
    EXPECT_TRUE(LogHas("mail-prefs 011010"));
    EXPECT_TRUE(TopGone("_AOL_Modal", u"Mail Preferences"));
    EXPECT_TRUE(Gone(u"Preferences"));
}

TEST_F(MenusLookupsProcessTest, ProfileCheckWithTheClientsRealAnswerBox) {
    BoxAnswerer member;
    // The returned text and the text in the box differ for a member without a profile, so both are
    // checked.
    EXPECT_EQ(ProfileCheck(u"Zed"), u"< No Profile >");
    member.Join();
    EXPECT_EQ(member.caption, "Profile Check");
    EXPECT_EQ(member.text, "They dont have a profile =(");
    EXPECT_TRUE(LogHas("profile-lookup " + Hex("Zed")));
    // The client's answer box is not one that BoxAnswerer touches, so its absence shows that
    // ProfileCheck closed it.
    EXPECT_TRUE(TopGone("#32770", u"America Online"));
    EXPECT_TRUE(Gone(u"Get a Member's Profile"));
}

TEST_F(MenusLookupsProcessTest, ProfileCheckReadsAndShowsAProfile) {
    // The same letter takes three forms: the UTF-8 bytes C3 B8 in the command, U+00F8 in the
    // program's text and the single byte F8 in the ANSI text of the box.
    ASSERT_TRUE(Control("profile Cy Name: Cy \xC3\xB8\r\nHobbies: none"));
    BoxAnswerer member;
    EXPECT_EQ(ProfileCheck(u"Cy"), u"Name: Cy \u00F8\r\nHobbies: none");
    member.Join();
    EXPECT_EQ(member.caption, "Profile");
    EXPECT_EQ(member.text, "Name: Cy \xF8\r\nHobbies: none");
    EXPECT_TRUE(Gone(u"Member Profile"));
    EXPECT_TRUE(Gone(u"Get a Member's Profile"));
}

TEST_F(MenusLookupsProcessTest, MasterCheckReadsTheRealModalAndSaysTheLine) {
    EXPECT_TRUE(MasterCheck());
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [JoeSmith] \xAD\x9B is a master")));
    EXPECT_TRUE(TopGone("_AOL_Modal", u"Parental Controls"));
    EXPECT_TRUE(Gone(u"Parental Controls"));

    // A line break in the label where a space stood is enough to turn the answer to false.
    ASSERT_TRUE(Control("controls-label Set\r\nParental Controls"));
    EXPECT_FALSE(MasterCheck());
    // The label is put back before the remaining checks, so that later tests find the client as it
    // was.
    ASSERT_TRUE(Control("controls-label Set Parental Controls"));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [JoeSmith] \xAD\x9B is not a master")));
    EXPECT_TRUE(Gone(u"Parental Controls"));
}

TEST_F(MenusLookupsProcessTest, AliveCheckReadsTheRealErrorWindowAndAnswersNo) {
    ASSERT_TRUE(Control("mail-unknown Gone Guy"));
    // Passed by reference and changed by the call: the name comes back without its space, and the
    // line said in the room uses that form.
    Text gone = u"Gone Guy";
    EXPECT_FALSE(AliveCheck(gone));
    EXPECT_EQ(gone, u"GoneGuy");
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [GoneGuy] \xAD\x9B is dead")));
    // AliveCheck leaves an unsent mail behind and has to answer the client's question about it by
    // itself, as no BoxAnswerer runs here.
    EXPECT_TRUE(LogHas("answer no"));
    EXPECT_TRUE(Gone(u"Error"));
    EXPECT_TRUE(Gone(u"Write Mail"));
    EXPECT_TRUE(TopGone("#32770", u"America Online"));

    // A living member must leave nothing open either, neither the compose window nor the question.
    Text bob = u"Bob";
    EXPECT_TRUE(AliveCheck(bob));
    EXPECT_TRUE(LogHas("said " + Hex("</b>\x8B\xAC\xAD\x9B [Bob] \xAD\x9B is alive!")));
    EXPECT_TRUE(Gone(u"Write Mail"));
    EXPECT_TRUE(TopGone("#32770", u"America Online"));
}

TEST_F(MenusLookupsProcessTest, TheRealErrorWindowIsReadNameByName) {
    // Set again although the test before does the same, so this one also works when run alone.
    ASSERT_TRUE(Control("mail-unknown Gone Guy"));
    // Bob is known to the client, so of the three recipients the first two count as errors.
    WriteMail(u"Gone Guy, *, Bob", u"Hello", u"there");
    // The Error window can appear before its text is filled in, so the wait is for a count above 0
    // and not just for the window.
    ASSERT_NE(WaitForWindow([] { return ErrorCount() > 0 ? FindErrorWindow() : Hwnd(0); }, 10.0),
              0u);
    EXPECT_EQ(ErrorCount(), 2);
    EXPECT_EQ(ErrorName(1), u"Gone Guy");
    EXPECT_EQ(ErrorName(2), u"*");
    // Names are numbered from 1 to ErrorCount. Numbers on either side of that range give an empty
    // text.
    EXPECT_EQ(ErrorName(3), Text());
    EXPECT_EQ(ErrorName(0), Text());

    // Away with the Error window and the unsent mail.
    CloseWindow(FindErrorWindow());
    // The mail was not sent, so closing it brings up the client's question, which is answered
    // below with "&No".
    CloseWindow(ClientWindow(u"Write Mail"));
    const Text caption = u"America Online", no = u"&No";
    const Hwnd button = WaitForWindow(
        [&] { return plat::FindChildWindow(plat::FindTopWindow("#32770", &caption), 0, "Button", &no); },
        10.0);
    ASSERT_NE(button, 0u);
    PressSpace(button);
    EXPECT_TRUE(Gone(u"Write Mail"));
    EXPECT_TRUE(Gone(u"Error"));
    // With no Error window left the count is 0 again.
    EXPECT_EQ(ErrorCount(), 0);
}

#ifdef AOL_DRIVER_EXE

// aoldrv.exe's result comes once the member has closed its real, modal box.
TEST_F(MenusLookupsProcessTest, TheDriverPrintsTheProfileOnceItsBoxIsClosed) {
    wine_tests::PipedProcess driver;
    ASSERT_TRUE(driver.Start(WindowsPath(AOL_DRIVER_EXE), "ProfileCheck Zed"));

    const Text caption = u"Profile Check";
    const Hwnd box = WaitForWindow([&] { return plat::FindTopWindow("#32770", &caption); }, 20.0);
    ASSERT_NE(box, 0u) << "aoldrv.exe showed no box";
    DWORD boxPid = 0;
    GetWindowThreadProcessId(plat::win32::ToHwnd(box), &boxPid);
    EXPECT_EQ(boxPid, driver.ProcessId());
    EXPECT_EQ(driver.Waiting(), 0u) << "the result came before the box was closed";
    EXPECT_FALSE(driver.Ended(0));

    PostMessageA(plat::win32::ToHwnd(box), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(driver.Ended(20000));
    const std::string out = driver.Output();
    EXPECT_EQ(driver.Status(), 0u);
    EXPECT_EQ(out, "< No Profile >\n");
    EXPECT_TRUE(Gone(u"Get a Member's Profile"));
}

#endif

#else

TEST(MenusLookupsProcessTest, NeedsTheSimulatedClient) {
    GTEST_SKIP() << "aolsim.exe is not part of this build";
}

#endif

}  // namespace
}  // namespace aol
