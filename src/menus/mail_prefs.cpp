#include "menus/mail_prefs.h"

#include <cstdint>

#include "client/actions.h"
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
    const Hwnd area = FindClientArea();
    if (!ToolbarMenuPick(kPreferencesIcon, {msg::VK_DOWN, msg::VK_DOWN, msg::VK_DOWN})) return;

    Hwnd preferences = 0;
    const bool shown = WaitFor([&] {
        preferences = area != 0
                          ? plat::FindChildWindow(area, 0, cls::kChild, &kPreferencesCaption)
                          : 0;
        if (preferences == 0) return false;
        for (const Text& label : kSectionLabels) {
            if (plat::FindChildWindow(preferences, 0, cls::kStatic, &label) == 0) return false;
        }
        return true;
    });
    if (!shown) return;

    const Hwnd mailIcon = FindNthChild(preferences, cls::kIcon, kMailIcon);
    Hwnd dialog = 0;
    const bool opened = WaitWithPauses(
        [&] {
            ClickIcon(mailIcon);
            dialog = plat::FindTopWindow(kModal, &kDialogCaption);
        },
        1, [&] { return dialog != 0; });
    if (!opened) return;

    // A box the dialog lacks is 0 and takes nothing.
    Hwnd boxes[6] = {};
    for (int n = 1; n <= 6; ++n) boxes[n - 1] = FindNthChild(dialog, cls::kCheckbox, n);
    const Hwnd confirm = FindChild(dialog, cls::kIcon);

    Send(boxes[0], msg::BM_SETCHECK, 0, 0);
    Send(boxes[1], msg::BM_SETCHECK, kAllBits, 0);
    Send(boxes[5], msg::BM_SETCHECK, 0, 0);
    ClickIcon(confirm);
    LetMessagesRun();
    CloseWindow(preferences);
}

}  // namespace aol
