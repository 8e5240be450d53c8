#include "menus/toolbar_menus.h"

#include <algorithm>
#include <functional>

#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/settings.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

// How long the wait for the menu holds the program's own messages back.
constexpr double kQuietSeconds = 2.0;

// Puts the cursor back where it was when the guard was made, however the
// routine ends.
class CursorKeeper {
public:
    CursorKeeper() : saved_(plat::CursorPosition()) {}
    ~CursorKeeper() { plat::MoveCursor(saved_.x, saved_.y); }
    CursorKeeper(const CursorKeeper&) = delete;
    CursorKeeper& operator=(const CursorKeeper&) = delete;

private:
    Point saved_;
};

void PostKey(Hwnd window, std::uint32_t key) {
    Post(window, msg::WM_KEYDOWN, key, 0);
    Post(window, msg::WM_KEYUP, key, 0);
}

// Closes open pop-up menus (in the window manager's order, front to back)
// without a choice: Escape, once for every level open, posted to the
// backmost, the top level, which stays while each Escape closes the deepest.
void DismissMenus(const std::vector<Hwnd>& open) {
    for (std::size_t level = 0; level < open.size(); ++level) PostKey(open.back(), msg::VK_ESCAPE);
}

}  // namespace

Hwnd FindToolbarIcon(std::int32_t iconNumber) {
    Hwnd host = FindChild(FindFrame(), cls::kToolbarHost);
    Hwnd toolbar = FindChild(host, cls::kToolbar);
    return FindNthChild(toolbar, cls::kIcon, iconNumber);
}

bool ToolbarMenuPick(std::int32_t iconNumber, const std::vector<std::uint32_t>& keys) {
    ClientLock lock;
    if (!lock.Held()) return false;

    const Hwnd icon = FindToolbarIcon(iconNumber);
    // No such icon (no client, or a number the toolbar does not have): no
    // menu can come, so there is nothing to wait for.
    if (icon == 0) return false;

    CursorKeeper cursor;
    // Out of the way of the menu: a cursor resting over it would select the
    // entry under it. The window manager clamps the point to the last pixel.
    const Point corner = plat::ScreenSize();
    plat::MoveCursor(corner.x, corner.y);

    // The program's own messages wait at first: a handler run here could
    // open a menu or window of its own in the middle of the pick. Past
    // kQuietSeconds (a slow client, or an icon that opens none) the wait
    // goes on with them running, so that the program is never held still
    // for longer than that.
    const double began = plat::MonotonicSeconds();
    const double limit = ClientWaitLimit();
    auto waitUntil = [&](const std::function<bool()>& look) {
        for (;;) {
            if (look()) return true;
            const double waited = plat::MonotonicSeconds() - began;
            const double left = limit - waited;
            if (left <= 0) return false;
            if (waited < kQuietSeconds) {
                plat::SleepWithoutMessages(std::min({left, kQuietSeconds - waited, kIdleSleep}));
            } else {
                LetMessagesRun();
                IdleBriefly(left);
            }
        }
    };

    // A menu of the client's already open is not this pick's: the member's,
    // or the one an earlier pick's keys are still closing. The click would
    // land in its loop and the keys in it, so the pick waits for it to go.
    // One left by a program that ended in the middle of its pick (the lock
    // was taken over from it) is nobody's: it is closed.
    if (lock.ClaimTakeOver()) DismissMenus(ClientPopupMenus());
    if (!waitUntil([] { return ClientPopupMenus().empty(); })) return false;

    const WindowsBefore menus(ClientPopupMenus);
    Post(icon, msg::WM_LBUTTONDOWN, 0, 0);
    Post(icon, msg::WM_LBUTTONUP, 0, 0);

    Hwnd menu = 0;
    if (!waitUntil([&] {
            menu = menus.FirstNew();
            return menu != 0;
        }))
        return false;

    for (std::uint32_t key : keys) PostKey(menu, key);
    PostKey(menu, msg::VK_RETURN);

    // The pick ends with its menu closed, so that no later pick (this
    // program's or another's) finds it open. A menu that stays open after
    // Enter (the keys led to a submenu, or past the entries) chose nothing:
    // it is closed at the limit and the pick fails.
    auto ownMenusOpen = [&] {
        std::vector<Hwnd> open;
        for (Hwnd w : ClientPopupMenus())
            if (!menus.WasThere(w)) open.push_back(w);
        return open;
    };
    if (waitUntil([&] { return ownMenusOpen().empty(); })) return true;
    DismissMenus(ownMenusOpen());
    return false;
}

void Icon3MenuDown5() {
    ToolbarMenuPick(3, {msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN});
}

void Icon3MenuDown4() {
    ToolbarMenuPick(3, {msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN});
}

void Icon3MenuDown2() { ToolbarMenuPick(3, {msg::VK_DOWN, msg::VK_DOWN}); }

void Icon3MenuUpRight() { ToolbarMenuPick(3, {msg::VK_UP, msg::VK_RIGHT}); }

}  // namespace aol
