#include "members/master_check.h"

#include "chat/chat_room.h"
#include "chat/roster.h"
#include "client/actions.h"
#include "client/answered.h"
#include "client/client_lock.h"
#include "client/settings.h"
#include "client/keyword.h"
#include "client/own_windows.h"
#include "client/primitives.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {

const Text kParentalControlsLink = u"aol://4344:1580.prntcon.12263709.564517913";

namespace {

const Text kControlsCaption = u"Parental Controls";
const Text kMasterLabel = u"Set Parental Controls";
const Text kIsMaster = u"] \u00AD\u203A is a master";
const Text kIsNotMaster = u"] \u00AD\u203A is not a master";

constexpr const char* kModal = "_AOL_Modal";

}  // namespace

bool MasterCheck() {
    const ClientLock lock;
    if (!lock.Held()) return false;

    // A "Parental Controls" window or modal open before the call is the
    // member's: only the ones the link and the clicks bring count.
    const WindowsBefore windows([] { return ClientWindowsCaptioned(kControlsCaption); });
    // A client that did not take the link in time is not waited for again;
    // without a client the wait runs to its limit.
    if (!KeywordTaken(kParentalControlsLink) && FindKeywordBox() != 0) return false;

    Hwnd controls = 0, icon = 0;
    if (!WaitFor([&] {
            controls = windows.FirstNew([&](Hwnd w) {
                icon = FindChild(w, cls::kIcon);
                return icon != 0;
            });
            return controls != 0;
        }))
        return false;
    Pause(1);

    const WindowsBefore modals([] { return ClientTopWindows(kModal, nullptr); });
    Hwnd modal = 0;
    Text label;
    const double deadline = plat::MonotonicSeconds() + ClientWaitLimit();
    if (!WaitWithPauses(
            [&] {
                Post(icon, msg::WM_LBUTTONDOWN, 0, 0);
                Post(icon, msg::WM_LBUTTONUP, 0, 0);
                return true;
            },
            1,
            [&] {
                modal = modals.FirstNew([&](Hwnd m) {
                    const Hwnd labelWindow = FindChild(m, cls::kStatic);
                    return labelWindow != 0 &&
                           ReadTextWithin(labelWindow, deadline - plat::MonotonicSeconds(),
                                          &label) &&
                           !label.empty();
                });
                return modal != 0;
            }))
        return false;

    ReplaceText(label, Text(1, u'\n'), Text());
    ReplaceText(label, Text(1, u'\r'), Text());
    const bool master = label == kMasterLabel;

    ChatSend(kRoomCountPrefix + GetScreenName() + (master ? kIsMaster : kIsNotMaster));
    CloseWindow(modal);
    LetMessagesRun();
    CloseWindow(controls);
    return master;
}

}  // namespace aol
