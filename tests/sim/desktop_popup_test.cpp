// The simulated desktop's pop-up menus (the window manager's keyboard rules
// on "#32768" windows) and its passes in which only the other processes run.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"

namespace aol {
namespace {

using sim::Desktop;

// Drives pop-up menus by keyboard messages alone, and checks what runs in a pass that leaves the
// program out. The menu tests build one menu with a submenu, show it for a client process, post or
// send keys to its first window, and read the choice from the callback, where an id means an
// entry, 0 means closed without a choice, and no call means still open. The tests of outside
// passes queue work for both the program and a client, run one kind of pass and then the other,
// and compare the order in which things ran.
constexpr std::uint32_t kUp = msg::VK_UP, kDown = msg::VK_DOWN, kRight = msg::VK_RIGHT,
                        kEnter = msg::VK_RETURN, kLeft = 37, kEscape = 27;

// Holds a menu whose ids tell the entries apart: A is 1, B is 2, C1 is 31, C2 is 32 and D is 4. C
// only leads to the submenu and has no id, and no entry uses 0, which the callback gives for no
// choice.
class PopupMenus : public ::testing::Test {
protected:
    void SetUp() override {
        desk = &Desktop::Reset();
        owner = desk->CreateProcess("client");
        // A, -, B, C > (C1, -, C2), -, D
        menu = desk->CreateMenu();
        desk->AppendItem(menu, 1, "&A");
        desk->AppendSeparator(menu);
        desk->AppendItem(menu, 2, "&B");
        sub = desk->CreateMenu();
        desk->AppendItem(sub, 31, "C&1");
        desk->AppendSeparator(sub);
        desk->AppendItem(sub, 32, "C&2");
        desk->AppendSubmenu(menu, sub, "&C");
        desk->AppendSeparator(menu);
        desk->AppendItem(menu, 4, "&D");
    }

    // Shows the menu, posts the keys to its first window as the library does
    // (down and up of each), lets the owner handle them, and gives what the
    // menu chose (nullopt: still open).
    std::optional<std::int32_t> Pick(const std::vector<std::uint32_t>& keys) {
        // The callback writes to this local by reference. When the keys leave the menu open, as Up
        // Up Enter does, a test must not run more messages on it after Pick has returned.
        std::optional<std::int32_t> chosen;
        const Hwnd window = desk->ShowPopupMenu(owner, menu, Point{10, 20},
                                                [&](std::int32_t id) { chosen = id; });
        EXPECT_NE(window, 0u);
        for (std::uint32_t key : keys) {
            desk->Post(window, msg::WM_KEYDOWN, key, 0);
            desk->Post(window, msg::WM_KEYUP, key, 0);
        }
        // One pass handles all the queued keys in the order posted, including those that act on a
        // submenu opened by an earlier key of the same batch.
        desk->DoEvents();
        return chosen;
    }

    // Each open level is a top-level window of its own, so a menu with its submenu open counts as
    // 2 and a closed one as 0.
    int OpenMenuWindows() const {
        int n = 0;
        for (Hwnd w : desk->Children(0))
            if (desk->ClassName(w) == "#32768") ++n;
        return n;
    }

    Desktop* desk = nullptr;
    sim::Pid owner = 0;
    MenuHandle menu = 0, sub = 0;
};

// One key sequence and the id it must lead to; what names the rule in failure messages. A case
// must close the menu, since the test demands that the callback ran, so chosen is 0 for a close
// without a choice.
struct KeyCase {
    const char* what;
    std::vector<std::uint32_t> keys;
    std::int32_t chosen;
};

class PopupKeys : public PopupMenus, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PopupKeys, ChoosesTheEntryTheKeysLeadTo) {
    const std::optional<std::int32_t> chosen = Pick(GetParam().keys);
    ASSERT_TRUE(chosen.has_value()) << GetParam().what;
    EXPECT_EQ(*chosen, GetParam().chosen) << GetParam().what;
    EXPECT_EQ(OpenMenuWindows(), 0) << GetParam().what;
}

// Up from nothing lands on D, and a second Up skips the separator to C. In the Left case the keys
// go D, C, C1, back to C, then up to B, so Enter gives 2. In the wrap cases Up then Down goes from
// D round to A, giving 1, and Down then Up goes from A round to D, giving 4.
INSTANTIATE_TEST_SUITE_P(
    Rules, PopupKeys,
    ::testing::Values(
        KeyCase{"first Down selects the first entry", {kDown, kEnter}, 1},
        KeyCase{"a separator does not count", {kDown, kDown, kEnter}, 2},
        KeyCase{"first Up selects the last entry", {kUp, kEnter}, 4},
        KeyCase{"Down goes round at the end", {kUp, kDown, kEnter}, 1},
        KeyCase{"Up goes round at the start", {kDown, kUp, kEnter}, 4},
        KeyCase{"Right opens the submenu at its first entry", {kUp, kUp, kRight, kEnter}, 31},
        KeyCase{"the submenu passes over its separator",
                {kUp, kUp, kRight, kDown, kEnter}, 32},
        KeyCase{"Enter on a submenu entry opens it", {kUp, kUp, kEnter, kEnter}, 31},
        KeyCase{"Left closes the submenu", {kUp, kUp, kRight, kLeft, kUp, kEnter}, 2},
        KeyCase{"Enter with nothing selected closes without a choice", {kEnter}, 0},
        KeyCase{"Escape closes without a choice", {kDown, kEscape}, 0}));

// Up Up passes over the separator above the last entry to the submenu entry,
// which Enter opens rather than choosing anything.
TEST_F(PopupMenus, EnterOnASubmenuEntryOpensIt) {
    // No callback yet means the menu is still open, and the two windows are the menu and its
    // submenu.
    EXPECT_EQ(Pick({kUp, kUp, kEnter}), std::nullopt);
    EXPECT_EQ(OpenMenuWindows(), 2);
}

TEST_F(PopupMenus, TheMenuIsAVisibleTopLevelWindowOfItsOwnerInFront) {
    // A second window of the menu class, created earlier and hidden. Since new windows are
    // normally listed after older ones, the lookup below finds the menu only if it was put in
    // front.
    const Hwnd other = desk->CreateWindow(owner, "#32768", "", 0);  // a hidden one, older
    desk->SetVisible(other, false);
    const Hwnd window = desk->ShowPopupMenu(owner, menu, Point{}, nullptr);
    EXPECT_EQ(plat::FindTopWindow("#32768", nullptr), window);
    EXPECT_TRUE(plat::IsShown(window));
    std::uint32_t pid = 0;
    plat::WindowThreadProcess(window, &pid);
    EXPECT_EQ(pid, owner);
}

// All five keys go to the first window, although the submenu is open from the third on. Up, Up,
// Right reaches C1, Down passes the separator to C2, and Enter gives 32. Only key-down messages
// are posted, so the choice does not wait for a key-up.
TEST_F(PopupMenus, KeysGoToTheDeepestOpenLevelWhicheverWindowGetsThem) {
    std::optional<std::int32_t> chosen;
    const Hwnd top = desk->ShowPopupMenu(owner, menu, Point{},
                                         [&](std::int32_t id) { chosen = id; });
    for (std::uint32_t key : {kUp, kUp, kRight, kDown, kEnter}) desk->Post(top, msg::WM_KEYDOWN, key, 0);
    desk->DoEvents();
    EXPECT_EQ(chosen, std::optional<std::int32_t>(32));
}

TEST_F(PopupMenus, CloseEndsTheMenuWithoutAChoice) {
    std::optional<std::int32_t> chosen;
    const Hwnd top = desk->ShowPopupMenu(owner, menu, Point{},
                                         [&](std::int32_t id) { chosen = id; });
    // Selects A first, so that a close that wrongly took the selected entry would give 1 rather
    // than 0.
    desk->Post(top, msg::WM_KEYDOWN, kDown, 0);
    desk->Post(top, msg::WM_CLOSE, 0, 0);
    desk->DoEvents();
    EXPECT_EQ(chosen, std::optional<std::int32_t>(0));
    EXPECT_FALSE(desk->Exists(top));
}

TEST_F(PopupMenus, SentKeysWorkAsPostedOnes) {
    std::optional<std::int32_t> chosen;
    const Hwnd top = desk->ShowPopupMenu(owner, menu, Point{},
                                         [&](std::int32_t id) { chosen = id; });
    // No DoEvents follows: each send is handled before it returns, so the choice is there after
    // the last one. Down, Down, Enter goes from A to B, which is 2.
    for (std::uint32_t key : {kDown, kDown, kEnter})
        desk->Send(top, msg::WM_KEYDOWN, key, 0, nullptr, 1.0);
    EXPECT_EQ(chosen, std::optional<std::int32_t>(2));
}

// Both refusals return window 0. The empty menu is tried while the owner still runs, so the
// missing entries are the only reason for that refusal.
TEST_F(PopupMenus, AMenuWithoutEntriesOrOwnerShowsNothing) {
    EXPECT_EQ(desk->ShowPopupMenu(owner, desk->CreateMenu(), Point{}, nullptr), 0u);
    desk->EndProcess(owner);
    EXPECT_EQ(desk->ShowPopupMenu(owner, menu, Point{}, nullptr), 0u);
    EXPECT_EQ(OpenMenuWindows(), 0);
}

// ---- Passes for the other processes only

class OutsidePasses : public ::testing::Test {
protected:
    void SetUp() override { desk = &Desktop::Reset(); }
    Desktop* desk = nullptr;
};

TEST_F(OutsidePasses, OtherProcessesRunAndTheProgramWaits) {
    const sim::Pid client = desk->CreateProcess("client");
    std::vector<std::string> ran;
    auto recorder = [&](const std::string& who) {
        return [&ran, who](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t)
                   -> std::optional<std::intptr_t> {
            if (m == msg::WM_COMMAND) ran.push_back(who);
            return 0;
        };
    };
    const Hwnd mine = desk->CreateWindow(desk->ProgramPid(), "Form", "", 0, sim::Behaviour::Plain,
                                         recorder("program message"));
    const Hwnd theirs = desk->CreateWindow(client, "Frame", "", 0, sim::Behaviour::Plain,
                                           recorder("client message"));
    desk->Post(mine, msg::WM_COMMAND, 0, 0);
    desk->Post(theirs, msg::WM_COMMAND, 0, 0);
    desk->SetTimer(mine, 0.01, [&] { ran.push_back("program timer"); });
    desk->SetTimer(0, 0.01, [&] { ran.push_back("timer of no window"); });
    desk->SetTimer(theirs, 0.01, [&] { ran.push_back("client timer"); });
    desk->After(0.01, [&] { ran.push_back("scheduled"); });
    desk->OnEveryPass([&] { ran.push_back("pass action"); });

    const int passes = desk->Passes();
    const double began = desk->Now();
    desk->IdleOutsideProgram(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"scheduled", "client timer", "client message"}));
    EXPECT_EQ(desk->Passes(), passes);
    EXPECT_EQ(desk->OutsidePasses(), 1);
    EXPECT_NEAR(desk->Now() - began, desk->IdleStep(), 1e-9);

    ran.clear();
    desk->DoEvents();  // the program's turn
    // Posted messages first: a timer comes when nothing else waits.
    EXPECT_EQ(ran, (std::vector<std::string>{"program message", "program timer",
                                             "timer of no window", "pass action"}));
}

// Ten sleeps of 0.01 make ten outside passes, and the posted message stays queued through all of
// them until the program pumps its own messages.
TEST_F(OutsidePasses, TheSeamsSleepWithoutMessagesIsSuchAPass) {
    int handled = 0;
    const Hwnd mine = desk->CreateWindow(
        desk->ProgramPid(), "Form", "", 0, sim::Behaviour::Plain,
        [&](Hwnd, std::uint32_t, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
            ++handled;
            return 0;
        });
    desk->Post(mine, msg::WM_COMMAND, 0, 0);
    for (int i = 0; i < 10; ++i) plat::SleepWithoutMessages(0.01);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(desk->OutsidePasses(), 10);
    plat::DoEvents();
    EXPECT_EQ(handled, 1);
}

// Passing 0 starts at the front, and passing the last hit goes on behind it until 0 says there are
// no more. The window of class Other in between is skipped. With a caption given, a does not match
// because its caption is empty, so b is the first hit.
TEST_F(OutsidePasses, TopLevelWindowsOfAClassOneAfterAnother) {
    const Hwnd a = desk->CreateWindow(desk->ProgramPid(), "#32768", "", 0);
    desk->CreateWindow(desk->ProgramPid(), "Other", "", 0);
    const Hwnd b = desk->CreateWindow(desk->ProgramPid(), "#32768", "x", 0);
    EXPECT_EQ(plat::FindTopWindowAfter(0, "#32768", nullptr), a);
    EXPECT_EQ(plat::FindTopWindowAfter(a, "#32768", nullptr), b);
    EXPECT_EQ(plat::FindTopWindowAfter(b, "#32768", nullptr), 0u);
    const Text caption = u"x";
    EXPECT_EQ(plat::FindTopWindowAfter(0, "#32768", &caption), b);
    desk->SetScreenSize(Point{800, 600});
    EXPECT_EQ(plat::ScreenSize().x, 800);
    EXPECT_EQ(plat::ScreenSize().y, 600);
}

}  // namespace
}  // namespace aol
