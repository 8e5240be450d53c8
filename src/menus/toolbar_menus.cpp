#include "menus/toolbar_menus.h"

#include <algorithm>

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

}  // namespace

Hwnd FindToolbarIcon(std::int32_t iconNumber) {
    Hwnd host = FindChild(FindFrame(), cls::kToolbarHost);
    Hwnd toolbar = FindChild(host, cls::kToolbar);
    return FindNthChild(toolbar, cls::kIcon, iconNumber);
}

Hwnd FindClientPopupMenu(Hwnd frame) {
    std::uint32_t client = 0;
    plat::WindowThreadProcess(frame, &client);
    if (client == 0) return 0;
    for (Hwnd menu = plat::FindTopWindowAfter(0, cls::kPopupMenu, nullptr); menu != 0;
         menu = plat::FindTopWindowAfter(menu, cls::kPopupMenu, nullptr)) {
        std::uint32_t owner = 0;
        plat::WindowThreadProcess(menu, &owner);
        if (owner == client && plat::IsShown(menu)) return menu;
    }
    return 0;
}

bool ToolbarMenuPick(std::int32_t iconNumber, const std::vector<std::uint32_t>& keys) {
    const Hwnd frame = FindFrame();
    const Hwnd icon = FindToolbarIcon(iconNumber);
    // No such icon (no client, or a number the toolbar does not have): no
    // menu can come, so there is nothing to wait for.
    if (icon == 0) return false;

    CursorKeeper cursor;
    // Out of the way of the menu: a cursor resting over it would select the
    // entry under it. The window manager clamps the point to the last pixel.
    const Point corner = plat::ScreenSize();
    plat::MoveCursor(corner.x, corner.y);

    Post(icon, msg::WM_LBUTTONDOWN, 0, 0);
    Post(icon, msg::WM_LBUTTONUP, 0, 0);

    // The program's own messages wait at first: a handler run here could
    // open a menu or window of its own in the middle of the pick. A menu
    // later than kQuietSeconds (a slow client, or an icon that opens none)
    // is waited for with them running, so that the program is never held
    // still for longer than that.
    const double began = plat::MonotonicSeconds();
    const double limit = ClientWaitLimit();
    Hwnd menu = 0;
    for (;;) {
        menu = FindClientPopupMenu(frame);
        if (menu != 0) break;
        const double waited = plat::MonotonicSeconds() - began;
        const double left = limit - waited;
        if (left <= 0) return false;
        if (waited < kQuietSeconds) {
            const double quiet = kQuietSeconds - waited;
            plat::SleepWithoutMessages(std::min({left, quiet, kIdleSleep}));
        } else {
            LetMessagesRun();
            IdleBriefly(left);
        }
    }

    for (std::uint32_t key : keys) PostKey(menu, key);
    PostKey(menu, msg::VK_RETURN);
    return true;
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
