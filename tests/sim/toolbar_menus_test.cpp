// Choosing entries of the client's toolbar pop-up menus by posted keys,
// against the simulated client's menus (icons 3, 6 and 10), with the cursor
// parked in the screen's corner, and only a menu of the client's own process
// taking the keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/own_windows.h"
#include "client/client_lock.h"
#include "client/settings.h"
#include "client/window_model.h"
#include "menus/toolbar_menus.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/sim/desktop.h"
#include "simclient/client.h"
#include "simclient/sim/inprocess.h"
#include "simclient/toolbar_menus.h"

namespace aol {
namespace {

using sim::Desktop;
namespace popup = simclient::popup;

// In seconds of the simulated desktop's clock. SetUp makes this the client wait limit, so the
// tests below can expect a pick that finds no menu to end between 5.0 and 5.1 on that clock.
constexpr double kLimit = 5.0;
constexpr std::uint32_t kUp = msg::VK_UP, kRight = msg::VK_RIGHT, kDown = msg::VK_DOWN,
                        kEnter = msg::VK_RETURN;

// One key message as the menu's window got it: the message number and its wParam. The lParam is
// left out because KeysPosted checks it on its own; the equality operator lets whole sequences be
// compared with EXPECT_EQ.
struct PostedKey {
    std::uint32_t message;
    std::uintptr_t key;
    bool operator==(const PostedKey& o) const { return message == o.message && key == o.key; }
};

// Down and up of each key, then of Enter: what the library posts.
std::vector<PostedKey> Pairs(const std::vector<std::uint32_t>& keys) {
    // Enter's pair comes last even for no keys: {} gives two entries, {kUp, kRight} gives six. A
    // caller that expects the menu to be gone at Enter's key-up can therefore drop exactly the
    // last entry.
    std::vector<PostedKey> out;
    for (std::uint32_t k : keys) {
        out.push_back({msg::WM_KEYDOWN, k});
        out.push_back({msg::WM_KEYUP, k});
    }
    out.push_back({msg::WM_KEYDOWN, kEnter});
    out.push_back({msg::WM_KEYUP, kEnter});
    return out;
}

class ToolbarMenus : public ::testing::Test {
protected:
    void SetUp() override {
        // The desktop is reset before the client is made, so that the client's process and windows
        // belong to the fresh desktop that desk points to.
        desk = &Desktop::Reset();
        SetClientWaitLimit(kLimit);
        aol = std::make_unique<simclient::InProcessClient>();
    }
    void TearDown() override {
        aol.reset();
        // The limit is set through a free function and outlives the fixture, so it is put back
        // here; otherwise tests running later in the same program would wait by this fixture's
        // limit.
        SetClientWaitLimit(kDefaultClientWaitLimit);
    }

    simclient::Client& Client() { return aol->Core(); }
    // A reference to the client's own list, which grows with each choice. A test that picks more
    // than once has to remember the size it started from.
    const std::vector<std::int32_t>& Chosen() { return Client().Menus().Chosen(); }
    // A moment for the client to act on the keys posted to its menu.
    void Settle() { desk->Advance(0.5); }

    // Every key posted (and handled) since the log was cleared, with the
    // windows that received them.
    std::vector<PostedKey> KeysPosted(std::vector<Hwnd>* to = nullptr) const {
        // The desktop's log also holds clicks and other messages, so it is filtered down to keys.
        // Each key is checked on the way: it must have been posted, not sent, with lParam 0. The
        // windows are appended to the caller's vector in the same order as the keys, and that
        // vector is not emptied first.
        std::vector<PostedKey> out;
        for (const auto& d : desk->Log()) {
            if (d.message != msg::WM_KEYDOWN && d.message != msg::WM_KEYUP) continue;
            EXPECT_TRUE(d.posted);
            EXPECT_EQ(d.lParam, 0);
            out.push_back({d.message, d.wParam});
            if (to) to->push_back(d.window);
        }
        return out;
    }

    // Looks at clicks on every window, not just one icon, so false means that nothing at all was
    // clicked since the log was last cleared.
    bool ClicksDelivered() const {
        for (const auto& d : desk->Log())
            if (d.message == msg::WM_LBUTTONDOWN || d.message == msg::WM_LBUTTONUP) return true;
        return false;
    }

    // Where the cursor is the first time time passes for the client during
    // the call (when it handles the click).
    void WatchCursor() {
        // Has to be set up before the pick. If no time passes during the call, cursorDuring stays
        // empty, which is why the tests assert has_value() before reading it.
        desk->After(0, [this] { cursorDuring = desk->Cursor(); });
    }

    // A toolbar icon of the client's, after its last, whose click opens a
    // visible pop-up menu window that keeps every key it is sent and goes
    // after Enter's key-up; its number, and the menu in *menu once it has
    // opened.
    std::int32_t RecordingIcon(Hwnd* menu) {
        const Hwnd toolbar = FindChild(FindChild(FindFrame(), cls::kToolbarHost), cls::kToolbar);
        std::int32_t n = 1;
        while (FindToolbarIcon(n) != 0) ++n;
        desk->CreateWindow(aol->Pid(), "_AOL_Icon", "Recording", toolbar, sim::Behaviour::Plain,
                           [this, menu](Hwnd, std::uint32_t m, std::uintptr_t,
                                        std::intptr_t) -> std::optional<std::intptr_t> {
                               if (m != msg::WM_LBUTTONUP) return std::nullopt;
                               *menu = desk->CreateWindow(
                                   aol->Pid(), "#32768", "", 0, sim::Behaviour::Plain,
                                   [this](Hwnd self, std::uint32_t key, std::uintptr_t code,
                                          std::intptr_t) -> std::optional<std::intptr_t> {
                                       if (key == msg::WM_KEYUP && code == kEnter)
                                           desk->After(0, [this, self] { desk->DestroyWindow(self); });
                                       return 0;
                                   });
                               desk->BringToFront(*menu);
                               return 0;
                           });
        return n;
    }

    // Another program with a pop-up menu of its own open.
    Hwnd OtherProgramsMenu(std::optional<std::int32_t>* chosen) {
        // The menu belongs to a separate process, which is the one thing that sets it apart from
        // the client's menus: it has the same window class. The callback writes through the
        // caller's pointer, which stays empty as long as nothing is chosen.
        const sim::Pid other = desk->CreateProcess("other");
        const MenuHandle menu = desk->CreateMenu();
        desk->AppendItem(menu, 901, "&Delete Everything");
        desk->AppendItem(menu, 902, "&Format");
        desk->AppendItem(menu, 903, "&Send");
        return desk->ShowPopupMenu(other, menu, Point{5, 5},
                                   [chosen](std::int32_t id) { *chosen = id; });
    }

    Desktop* desk = nullptr;
    std::unique_ptr<simclient::InProcessClient> aol;
    std::optional<Point> cursorDuring;
};

// One routine with the keys it should post, Enter not included, and the id of the entry it should
// choose. The name also becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
struct MenuUse {
    const char* name;
    std::function<void()> run;
    std::vector<std::uint32_t> keys;
    std::int32_t chosen;
};

class ThirdIconRoutines : public ToolbarMenus, public ::testing::WithParamInterface<MenuUse> {};

TEST_P(ThirdIconRoutines, ChooseTheirEntry) {
    GetParam().run();
    Settle();
    // Comparing with a list of one also shows that the routine chose nothing besides its entry.
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{GetParam().chosen}) << GetParam().name;
}

// A real menu closes on Enter, and what is posted to it after that is never
// handled; a menu window of the client's that stays open shows every key.
TEST_P(ThirdIconRoutines, PostTheirKeysThenEnterToTheMenu) {
    desk->ClearLog();
    GetParam().run();
    Settle();
    std::vector<Hwnd> to;
    // Every key went to the menu the click opened; Enter's key-up finds it
    // gone (Enter chose the entry and closed it).
    std::vector<PostedKey> keys = Pairs(GetParam().keys);
    // For Icon3MenuDown2, Pairs gives six messages, and the five up to Enter's key-down are
    // expected in the log.
    keys.pop_back();
    EXPECT_EQ(KeysPosted(&to), keys) << GetParam().name;
    // Without this, an empty list would make the loop below pass without checking anything.
    ASSERT_FALSE(to.empty());
    for (Hwnd w : to) EXPECT_EQ(w, to[0]);
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{GetParam().chosen}) << GetParam().name;
}

// In a Windows menu that has just opened, Up selects the last entry and Right opens a submenu, so
// Up and Right reach an entry one level deeper, which Enter then chooses.
INSTANTIATE_TEST_SUITE_P(
    Routines, ThirdIconRoutines,
    ::testing::Values(
        MenuUse{"Icon3MenuDown5", Icon3MenuDown5, {kDown, kDown, kDown, kDown, kDown},
                popup::kAddressBook},
        MenuUse{"Icon3MenuDown4", Icon3MenuDown4, {kDown, kDown, kDown, kDown}, popup::kSentMail},
        MenuUse{"Icon3MenuDown2", Icon3MenuDown2, {kDown, kDown}, popup::kWriteMail},
        MenuUse{"Icon3MenuUpRight", Icon3MenuUpRight, {kUp, kRight}, popup::kMailSignatures}),
    [](const ::testing::TestParamInfo<MenuUse>& use) { return std::string(use.param.name); });

// A pick whose effect can be seen beyond the list of choices: opens is the caption of the window
// that the chosen entry brings up in the client's area.
struct WindowPick {
    std::int32_t icon;
    std::vector<std::uint32_t> keys;
    std::int32_t chosen;
    const char16_t* opens;
};

class MenusThatOpenWindows : public ToolbarMenus,
                             public ::testing::WithParamInterface<WindowPick> {};

TEST_P(MenusThatOpenWindows, TheEntryChosenOpensItsWindow) {
    EXPECT_TRUE(ToolbarMenuPick(GetParam().icon, GetParam().keys));
    Settle();
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{GetParam().chosen});
    const Text caption = GetParam().opens;
    EXPECT_NE(plat::FindChildWindow(FindClientArea(), 0, "AOL Child", &caption), 0u);
}

// The second case counts from the bottom: the first Up goes to the last entry, the second to the
// one above it.
INSTANTIATE_TEST_SUITE_P(Entries, MenusThatOpenWindows,
                         ::testing::Values(WindowPick{6, {kDown, kDown, kDown}, popup::kPreferences,
                                                      u"Preferences"},
                                           WindowPick{10, {kUp, kUp}, popup::kGetProfile,
                                                      u"Get a Member's Profile"}));

TEST_F(ToolbarMenus, AnyNumberOfKeysNoneIncluded) {
    EXPECT_TRUE(ToolbarMenuPick(3, {}));
    Settle();
    EXPECT_TRUE(Chosen().empty());  // Enter with nothing selected closes the menu
    EXPECT_EQ(Client().Menus().MenusShown(), 1);

    Hwnd menu = 0;
    const std::int32_t icon = RecordingIcon(&menu);
    desk->ClearLog();
    EXPECT_TRUE(ToolbarMenuPick(icon, {}));
    Settle();
    EXPECT_EQ(KeysPosted(), Pairs({}));
    EXPECT_FALSE(desk->Exists(menu));  // gone after Enter, as a real menu
    desk->ClearLog();
    EXPECT_TRUE(ToolbarMenuPick(icon, {kUp, 65, kDown, kDown, 1000}));
    Settle();
    EXPECT_EQ(KeysPosted(), Pairs({kUp, 65, kDown, kDown, 1000}));
}

TEST_F(ToolbarMenus, TheClickIsPostedToTheIconWithBothParametersZero) {
    desk->ClearLog();
    const Hwnd icon = FindToolbarIcon(3);
    ASSERT_EQ(icon, Client().ToolbarIcon(3));
    ASSERT_TRUE(ToolbarMenuPick(3, {kDown}));
    std::vector<std::uint32_t> clicks;
    // The log can be read without Settle: the pick waits for the menu, and the menu opens only
    // after the icon has handled the click.
    for (const auto& d : desk->Log()) {
        if (d.window != icon) continue;
        EXPECT_TRUE(d.posted);
        EXPECT_EQ(d.wParam, 0u);
        EXPECT_EQ(d.lParam, 0);
        clicks.push_back(d.message);
    }
    EXPECT_EQ(clicks, (std::vector<std::uint32_t>{msg::WM_LBUTTONDOWN, msg::WM_LBUTTONUP}));
}

TEST_F(ToolbarMenus, TheCursorWaitsAtTheScreensCornerAndComesBack) {
    // A size other than the default shows that the corner is taken from the screen itself. The
    // expected point, 800 by 600, lies one past the last pixel, 799 by 599.
    desk->SetScreenSize(Point{800, 600});
    desk->SetCursor(Point{123, 45});
    WatchCursor();
    EXPECT_TRUE(ToolbarMenuPick(3, {kDown}));
    ASSERT_TRUE(cursorDuring.has_value());
    EXPECT_EQ(cursorDuring->x, 800);
    EXPECT_EQ(cursorDuring->y, 600);
    EXPECT_EQ(desk->Cursor().x, 123);
    EXPECT_EQ(desk->Cursor().y, 45);
}

TEST_F(ToolbarMenus, NoMenuShowingEndsAtTheLimitWithTheCursorBackAndNothingPosted) {
    desk->SetCursor(Point{7, 9});
    desk->ClearLog();
    WatchCursor();
    const double began = desk->Now();
    // Giving up must still restore the cursor: it is seen parked at the default screen's width,
    // 1024, while the click is handled, and is back at 7, 9 once the call returns false.
    EXPECT_FALSE(ToolbarMenuPick(1, {kDown}));  // the first icon opens a window, no menu
    EXPECT_GE(desk->Now() - began, kLimit);
    EXPECT_LT(desk->Now() - began, kLimit + 0.1);
    ASSERT_TRUE(cursorDuring.has_value());
    EXPECT_EQ(cursorDuring->x, 1024);
    EXPECT_EQ(desk->Cursor().x, 7);
    EXPECT_EQ(desk->Cursor().y, 9);
    EXPECT_TRUE(KeysPosted().empty());
}

TEST_F(ToolbarMenus, AnIconTheToolbarDoesNotHaveEndsAtOnceClickingNothing) {
    // The toolbar has twelve icons, the keyword box, and two more icons.
    ASSERT_NE(FindToolbarIcon(14), 0u);
    // 15 is the first number past the end, 99 is far past it, and 0 and -1 lie below the first
    // icon, which is number 1. For these the pick must fail before it moves the cursor or starts
    // the 5-second wait.
    for (std::int32_t icon : {15, 99, 0, -1}) {
        ASSERT_EQ(FindToolbarIcon(icon), 0u) << icon;
        desk->SetCursor(Point{1, 2});
        desk->ClearLog();
        const double began = desk->Now();
        EXPECT_FALSE(ToolbarMenuPick(icon, {kDown})) << icon;
        EXPECT_LT(desk->Now() - began, 0.05) << icon;
        EXPECT_FALSE(ClicksDelivered()) << icon;
        EXPECT_TRUE(KeysPosted().empty()) << icon;
        EXPECT_EQ(desk->Cursor().x, 1);
        EXPECT_EQ(desk->Cursor().y, 2);
    }
}

TEST_F(ToolbarMenus, NoClientRunningEndsAtOnceWithTheCursorWhereItWas) {
    // The client's windows are gone, but the aol object remains, so TearDown can still reset it.
    aol->Quit();
    desk->SetCursor(Point{3, 4});
    const double began = desk->Now();
    EXPECT_FALSE(ToolbarMenuPick(3, {kDown}));
    EXPECT_LT(desk->Now() - began, 0.05);
    EXPECT_EQ(desk->Cursor().x, 3);
    EXPECT_EQ(desk->Cursor().y, 4);
}

TEST_F(ToolbarMenus, PastTwoSecondsTheWaitLetsTheProgramsMessagesRun) {
    std::optional<double> handledAt;
    const Hwnd form = desk->CreateWindow(
        desk->ProgramPid(), "ThunderForm", "Form1", 0, sim::Behaviour::Plain,
        [&](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
            // Keeps the time of the first handling only. The test runs no messages itself, so the
            // posted command can be handled only from inside the pick's wait.
            if (m == msg::WM_COMMAND && !handledAt) handledAt = desk->Now();
            return 0;
        });
    desk->Post(form, msg::WM_COMMAND, 0, 0);
    const double began = desk->Now();
    EXPECT_FALSE(ToolbarMenuPick(1, {kDown}));  // the first icon opens no menu
    EXPECT_GE(desk->Now() - began, kLimit);
    ASSERT_TRUE(handledAt.has_value());
    // The command was posted before the pick began, so it stays queued for the first two seconds
    // of the five and runs as soon as the wait starts to let messages through.
    EXPECT_GE(*handledAt - began, 2.0);
    EXPECT_LT(*handledAt - began, 2.1);
}

TEST_F(ToolbarMenus, AnotherProgramsMenuIsPassedOverForTheClientsOwn) {
    std::optional<std::int32_t> otherChose;
    const Hwnd other = OtherProgramsMenu(&otherChose);
    // For the first second the other program's menu is the only one showing. A pick that accepted
    // any pop-up menu would return before that second was over and post its keys to the wrong
    // window.
    Client().Menus().SetMenuDelay(1.0);  // the client is slow to open its menu
    desk->ClearLog();
    const double began = desk->Now();
    Icon3MenuDown2();
    EXPECT_GE(desk->Now() - began, 1.0);
    Settle();
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{popup::kWriteMail});
    std::vector<Hwnd> to;
    EXPECT_FALSE(KeysPosted(&to).empty());
    for (Hwnd w : to) EXPECT_NE(w, other);
    EXPECT_FALSE(otherChose.has_value());
    EXPECT_TRUE(desk->Exists(other));  // still open, untouched
}

TEST_F(ToolbarMenus, AnotherProgramsMenuAloneDoesNotEndTheWait) {
    std::optional<std::int32_t> otherChose;
    const Hwnd other = OtherProgramsMenu(&otherChose);
    // A search by window class alone does find the other program's menu, so the pick can end up
    // with nothing only by looking at which process owns it.
    ASSERT_EQ(plat::FindTopWindow("#32768", nullptr), other);
    desk->ClearLog();
    EXPECT_FALSE(ToolbarMenuPick(1, {kDown}));
    Settle();
    EXPECT_TRUE(KeysPosted().empty());
    EXPECT_FALSE(otherChose.has_value());
}

TEST_F(ToolbarMenus, AMenuTheMemberHasOpenInTheClientIsNotTouched) {
    const MenuHandle menu = desk->CreateMenu();
    desk->AppendItem(menu, 77, "&Open");
    desk->AppendItem(menu, 78, "&Close");
    std::optional<std::int32_t> chosen;
    const Hwnd own = desk->ShowPopupMenu(aol->Pid(), menu, Point{},
                                         [&](std::int32_t id) { chosen = id; });
    desk->ClearLog();
    const double began = desk->Now();
    // Icon 3 would open a menu if clicked. The pick first waits for the open menu to go away, and
    // when that takes the whole limit it fails without having clicked.
    EXPECT_FALSE(ToolbarMenuPick(3, {kDown, kDown}));
    EXPECT_GE(desk->Now() - began, kLimit);
    Settle();
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(desk->Exists(own));
    EXPECT_TRUE(KeysPosted().empty());
    EXPECT_FALSE(ClicksDelivered()) << "no click while a menu of the client's is open";
    EXPECT_TRUE(Chosen().empty());
}

TEST_F(ToolbarMenus, AMenuTheMemberClosesMeanwhileLetsThePickGoOn) {
    const MenuHandle menu = desk->CreateMenu();
    desk->AppendItem(menu, 77, "&Open");
    std::optional<std::int32_t> chosen;
    const Hwnd own = desk->ShowPopupMenu(aol->Pid(), menu, Point{},
                                         [&](std::int32_t id) { chosen = id; });
    // The member presses Escape on it a second later, in the client.
    desk->At(desk->Now() + 1.0, [&] { desk->Post(own, msg::WM_CLOSE, 0, 0); });
    const double began = desk->Now();
    Icon3MenuDown2();
    EXPECT_GE(desk->Now() - began, 1.0);
    Settle();
    // Closing a menu without a choice may either skip the callback or report 0, so both are
    // accepted; 77 would mean that a key of the pick reached the member's menu.
    EXPECT_TRUE(!chosen.has_value() || *chosen == 0) << "nothing chosen in the member's menu";
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{popup::kWriteMail});
}

// No Settle stands between the two picks, so the second may start while the first menu is still
// open with its keys waiting. Its keys must not land in that first menu, whether the client opens
// menus at once or half a second late.
TEST_F(ToolbarMenus, TwoPicksInARowEachChooseTheirEntry) {
    for (double delay : {0.0, 0.5}) {
        SCOPED_TRACE(delay);
        Client().Menus().SetMenuDelay(delay);
        Client().Menus().SetEntriesOpenWindows(false);
        // The choices of the earlier round are still in the list: the second round starts at size
        // 2 and compares the entries from index 2 on.
        const std::size_t before = Chosen().size();
        Icon3MenuDown2();
        EXPECT_TRUE(ToolbarMenuPick(10, {kUp, kUp}));
        Settle();
        EXPECT_EQ(std::vector<std::int32_t>(Chosen().begin() + before, Chosen().end()),
                  (std::vector<std::int32_t>{popup::kWriteMail, popup::kGetProfile}));
        EXPECT_TRUE(ClientPopupMenus().empty());
    }
}

TEST_F(ToolbarMenus, AHiddenMenuWindowOfTheClientDoesNotCount) {
    const Hwnd hidden = desk->CreateWindow(aol->Pid(), "#32768", "", 0);
    desk->SetVisible(hidden, false);
    // Icon 1 opens no menu, so the hidden window is the only one the pick could take for the
    // client's menu; false shows that it was passed over.
    EXPECT_FALSE(ToolbarMenuPick(1, {kDown}));
    EXPECT_TRUE(ClientPopupMenus().empty());
}

TEST_F(ToolbarMenus, TheWaitLetsNoneOfTheProgramsMessagesRun) {
    int handled = 0, timerRuns = 0;
    const Hwnd form = desk->CreateWindow(
        desk->ProgramPid(), "ThunderForm", "Form1", 0, sim::Behaviour::Plain,
        [&](Hwnd, std::uint32_t m, std::uintptr_t, std::intptr_t) -> std::optional<std::intptr_t> {
            if (m == msg::WM_COMMAND) ++handled;
            return 0;
        });
    desk->Post(form, msg::WM_COMMAND, 0, 0);
    desk->SetTimer(form, 0.05, [&] { ++timerRuns; });
    // Half a second keeps the wait well under the two seconds after which messages are let
    // through, yet is long enough for the 0.05 s timer to fall due.
    desk->SetInputDelay(aol->Pid(), 0.5);  // the client takes the click late
    const int passes = desk->Passes();
    const double began = desk->Now();
    EXPECT_TRUE(ToolbarMenuPick(3, {kDown}));
    EXPECT_GE(desk->Now() - began, 0.5);
    EXPECT_EQ(desk->Passes(), passes);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(timerRuns, 0);
    // Shows that the command and the timer were held back, not lost. The timer fell due several
    // times during the wait, but it runs once here.
    desk->DoEvents();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(timerRuns, 1);
}

// ---- No menu left open

// Up then Enter opens the submenu under the last entry: the menu stays open
// and chooses nothing. The pick closes it within the limit and fails, and
// the next pick is not blocked by it.
TEST_F(ToolbarMenus, AMenuThatStaysOpenAfterEnterIsClosedAndThePickFails) {
    const double began = desk->Now();
    EXPECT_FALSE(ToolbarMenuPick(3, {kUp}));
    EXPECT_LE(desk->Now() - began, kLimit + 0.05);
    Settle();
    EXPECT_TRUE(ClientPopupMenus().empty());
    EXPECT_TRUE(Chosen().empty());
    const double next = desk->Now();
    Icon3MenuDown2();
    EXPECT_LT(desk->Now() - next, 1.0);
    Settle();
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{popup::kWriteMail});
    EXPECT_TRUE(ClientPopupMenus().empty());
}

// A program that ended in the middle of its pick left the client's menu open
// and the lock held: the next pick takes the lock over, closes that menu
// without a choice and makes its own.
TEST_F(ToolbarMenus, AMenuLeftOpenByAProgramThatEndedIsClosedAndThePickGoesOn) {
    const sim::Pid other = desk->CreateProcess("ended program");
    desk->HoldSharedLock(ToAnsi(ClientLockName(aol->Pid())), other);
    desk->Post(FindToolbarIcon(3), msg::WM_LBUTTONDOWN, 0, 0);
    desk->Post(FindToolbarIcon(3), msg::WM_LBUTTONUP, 0, 0);
    Settle();
    ASSERT_EQ(ClientPopupMenus().size(), 1u);
    desk->EndProcess(other);
    const double began = desk->Now();
    Icon3MenuDown2();
    EXPECT_LT(desk->Now() - began, 1.0);
    Settle();
    EXPECT_EQ(Chosen(), std::vector<std::int32_t>{popup::kWriteMail});
    EXPECT_TRUE(ClientPopupMenus().empty());
}

}  // namespace
}  // namespace aol
