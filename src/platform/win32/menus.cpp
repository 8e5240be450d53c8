// Menu bars and pop-up menus of a window, read through user32.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

#include <vector>

namespace aol::plat {

using win32::FromHmenu;
using win32::ToHmenu;
using win32::ToHwnd;

MenuHandle MenuBarOf(Hwnd window) {
    if (window == 0) return 0;
    return FromHmenu(::GetMenu(ToHwnd(window)));
}

// Positions count from 0. An item that opens no submenu gives 0, the same answer as no menu.
MenuHandle SubMenuAt(MenuHandle menu, int position) {
    if (menu == 0) return 0;
    return FromHmenu(::GetSubMenu(ToHmenu(menu), position));
}

int MenuItemCount(MenuHandle menu) {
    if (menu == 0) return -1;
    return ::GetMenuItemCount(ToHmenu(menu));
}

std::int32_t MenuItemId(MenuHandle menu, int position) {
    if (menu == 0) return -1;
    // The system answers 0xFFFFFFFF for an item that opens a submenu; the cast makes it -1, so
    // callers can't tell it from a missing menu.
    return static_cast<std::int32_t>(::GetMenuItemID(ToHmenu(menu), position));
}

// The flags decide whether item is a position (MF_BYPOSITION) or a command id (MF_BYCOMMAND, which
// is 0 and so the default).
Text MenuItemText(MenuHandle menu, std::uint32_t item, int bufferChars,
                   unsigned flags) {
    if (menu == 0 || bufferChars <= 0) return Text();
    std::vector<char> buffer(static_cast<std::size_t>(bufferChars) + 1, '\0');
    int copied = ::GetMenuStringA(ToHmenu(menu), item, buffer.data(), bufferChars, flags);
    if (copied <= 0) return Text();
    if (copied > bufferChars - 1) copied = bufferChars - 1;
    return FromAnsi(Ansi(buffer.data(), static_cast<std::size_t>(copied)));
}

}  // namespace aol::plat
