#include "client/menus.h"

#include "client/client_lock.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "text/text.h"

namespace aol {
namespace {

// Item texts are read into a buffer of this many characters, terminator
// included.
constexpr int kMenuTextBuffer = 100;

// A command identifier that means something to the client: -1 is an item
// that opens a further menu (or none at all), 0 a separator.
bool IsCommand(std::int32_t id) { return id != -1 && id != 0; }

void RunCommand(Hwnd frame, std::int32_t id) {
    Send(frame, msg::WM_COMMAND, static_cast<std::uint32_t>(id), 0);
}

}  // namespace

void RunMenuCommand(std::int32_t menuPosition, std::int32_t itemPosition) {
    const ClientLock lock;
    if (!lock.Held()) return;

    Hwnd frame = FindFrame();
    MenuHandle bar = plat::MenuBarOf(frame);
    if (bar == 0) return;
    // A menu bar that cannot be read (its count is -1) has no menu at any
    // position.
    if (menuPosition < 0 || menuPosition >= plat::MenuItemCount(bar)) return;
    MenuHandle menu = plat::SubMenuAt(bar, menuPosition);
    if (menu == 0) return;
    if (itemPosition < 0 || itemPosition >= plat::MenuItemCount(menu)) return;
    std::int32_t id = plat::MenuItemId(menu, itemPosition);
    if (!IsCommand(id)) return;
    RunCommand(frame, id);
}

void RunMenuByText(const Text& text) {
    const ClientLock lock;
    if (!lock.Held()) return;

    Hwnd frame = FindFrame();
    MenuHandle bar = plat::MenuBarOf(frame);
    if (bar == 0) return;
    const Text wanted = LowerCase(text);
    const int menus = plat::MenuItemCount(bar);
    for (int m = 0; m < menus; ++m) {
        MenuHandle menu = plat::SubMenuAt(bar, m);
        if (menu == 0) continue;
        const int items = plat::MenuItemCount(menu);
        for (int i = 0; i < items; ++i) {
            std::int32_t id = plat::MenuItemId(menu, i);
            if (!IsCommand(id)) continue;
            Text itemText = plat::MenuItemText(menu, static_cast<std::uint32_t>(id),
                                                kMenuTextBuffer, msg::MF_BYCOMMAND);
            if (LowerCase(itemText).find(wanted) != Text::npos) {
                RunCommand(frame, id);
                return;
            }
        }
    }
}

}  // namespace aol
