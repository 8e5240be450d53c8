#include "menus/mail_prefs.h"

#include <cstdint>
#include <utility>

#include "client/actions.h"
#include "client/answered.h"
#include "client/client_lock.h"
#include "client/own_windows.h"
#include "client/wait.h"
#include "client/window_model.h"
#include "menus/toolbar_menus.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {
namespace {

const Text kPreferencesCaption = u"Preferences";
const Text kDialogCaption = u"Mail Preferences";
const Text kSectionLabels[] = {u"General", u"Mail", u"Font", u"Marketing"};

constexpr const char* kModal = "_AOL_Modal";
constexpr std::int32_t kPreferencesIcon = 6;
constexpr std::int32_t kMailIcon = 3;

// BM_SETCHECK's wParam for the second box: every bit set, as the client has
// always been sent it, rather than 1.
constexpr std::uintptr_t kAllBits = static_cast<std::uintptr_t>(-1);

}  // namespace

void SetMailPrefs() {
    const ClientLock lock;
    if (!lock.Held()) return;

    // A "Preferences" window or "Mail Preferences" dialog open before the
    // call is the member's: only the ones the pick and the click bring count.
    const WindowsBefore windows([] { return ClientWindowsCaptioned(kPreferencesCaption); });
    if (!ToolbarMenuPick(kPreferencesIcon, {msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN})) return;

    Hwnd preferences = 0;
    const bool shown = WaitFor([&] {
        preferences = windows.FirstNew([](Hwnd w) {
            for (const Text& label : kSectionLabels) {
                if (plat::FindChildWindow(w, 0, cls::kStatic, &label) == 0) return false;
            }
            return true;
        });
        return preferences != 0;
    });
    if (!shown) return;

    const Hwnd mailIcon = FindNthChild(preferences, cls::kIcon, kMailIcon);
    const WindowsBefore dialogs([] { return ClientTopWindows(kModal, &kDialogCaption); });
    Hwnd dialog = 0;
    // A click the client did not handle in time (or no mail icon to click)
    // ends the wait: that client shows no dialog.
    const bool opened = WaitWithPauses(
        [&] {
            if (!ClickIconAnswered(mailIcon)) return false;
            dialog = dialogs.FirstNew();
            return true;
        },
        1, [&] { return dialog != 0; });
    if (!opened) return;

    // A box the dialog lacks is 0 and takes nothing.
    Hwnd boxes[6] = {};
    for (int n = 1; n <= 6; ++n) boxes[n - 1] = FindNthChild(dialog, cls::kCheckbox, n);
    const Hwnd confirm = FindChild(dialog, cls::kIcon);

    // A client that stops answering is sent nothing more.
    const std::pair<Hwnd, std::uintptr_t> settings[] = {
        {boxes[0], 0}, {boxes[1], kAllBits}, {boxes[5], 0}};
    for (const auto& [box, check] : settings) {
        if (box != 0 && !SendChecked(box, msg::BM_SETCHECK, check, 0, nullptr)) return;
    }
    if (!ClickIconAnswered(confirm)) return;
    LetMessagesRun();
    CloseWindow(preferences);
}

}  // namespace aol
