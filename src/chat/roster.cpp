#include "chat/roster.h"

#include <string>

#include "chat/chat_room.h"
#include "client/actions.h"
#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

const Text kRoomCountBanner = u"</b>\u2039\u00AC\u00AD\u203A m\u00F8rkav\u00EBl \u00AD\u203A by: vorlund";
const Text kRoomCountPrefix = u"</b>\u2039\u00AC\u00AD\u203A [";
const Text kRoomCountSuffix = u"] peeps \u00AD\u203A in this room";

namespace {

// Longest time a posted click on the member window's check box is given to
// take effect before the box is read and, still unticked, clicked again. A
// client that handles posted input late would otherwise get a second click
// that unticks the box again.
constexpr double kClickSettleSeconds = 1.0;

bool LooksLikeMemberWindow(Hwnd window) {
    if (FindChild(window, cls::kCheckbox) == 0) return false;
    if (FindChild(window, cls::kStatic) == 0) return false;
    if (FindChild(window, cls::kGlyph) == 0) return false;
    return FindNthChild(window, cls::kIcon, 2) != 0;
}

bool IsTicked(Hwnd box) { return Send(box, msg::BM_GETCHECK, 0, 0) != 0; }

// Lets messages run until the box reads ticked or the settle time has gone.
void LetClickSettle(Hwnd box) {
    const double began = plat::MonotonicSeconds();
    for (;;) {
        LetMessagesRun();
        if (IsTicked(box)) return;
        const double left = kClickSettleSeconds - (plat::MonotonicSeconds() - began);
        if (left <= 0) return;
        IdleBriefly(left);
    }
}

}  // namespace

std::int32_t RoomCount() {
    Hwnd list = FindRoomList(FindChatRoom());
    if (list == 0) return 0;
    return static_cast<std::int32_t>(Send(list, msg::LB_GETCOUNT, 0, 0));
}

std::int32_t AnnounceRoomCount() {
    const ClientLock lock;
    if (!lock.Held()) return 0;

    const std::int32_t count = RoomCount();
    ChatSend(kRoomCountBanner);
    Pause(0);
    ChatSend(kRoomCountPrefix + FromAnsi(std::to_string(count)) + kRoomCountSuffix);
    return count;
}

Hwnd FindMemberWindow() { return FindClientWindow(LooksLikeMemberWindow); }

void IgnoreByIndex(std::int32_t index) {
    const ClientLock lock;
    if (!lock.Held()) return;

    if (index < 0 || index > RoomCount() - 1) return;
    Hwnd list = FindRoomList(FindChatRoom());
    if (list == 0) return;
    // A client that did not take the selection is not double-clicked: the
    // member window it opened would be that of whichever entry was selected.
    if (!SendChecked(list, msg::LB_SETCURSEL, static_cast<std::uintptr_t>(index), 0, nullptr))
        return;
    // A member window open before the double-click is not this call's: the
    // member may be looking at someone else in it.
    const WindowsBefore before([] { return ClientWindowsWhere(LooksLikeMemberWindow); });
    Post(list, msg::WM_LBUTTONDBLCLK, 0, 0);

    Hwnd member = 0;
    if (!WaitFor([&] {
            member = before.FirstNew();
            return member != 0;
        }))
        return;

    LetMessagesRun();
    const Hwnd box = FindChild(member, cls::kCheckbox);
    LetMessagesRun();

    // Ticking in passes: read the box; still unticked, post a click and let
    // it take effect before the next reading.
    const bool ticked = WaitFor([&] {
        if (IsTicked(box)) return true;
        Post(box, msg::WM_LBUTTONDOWN, 0, 0);
        LetMessagesRun();
        Post(box, msg::WM_LBUTTONUP, 0, 0);
        LetClickSettle(box);
        return false;
    });
    if (!ticked) return;  // the member window stays open

    LetMessagesRun();
    CloseWindow(member);
}

}  // namespace aol
