// The simulated desktop: menus, their items and how the seam reads them.
#include "platform/sim/desktop_state.h"

#include <set>

namespace aol::sim {

using namespace detail;

// ---- Menus ---------------------------------------------------------------------

MenuHandle Desktop::CreateMenu() {
    MenuHandle m = impl_->nextHandle++;
    // The empty entry is what makes the handle known: MenuItemCount gives 0 for a menu without
    // items, -1 for an unknown one.
    impl_->menus[m];
    return m;
}

void Desktop::AppendItem(MenuHandle menu, std::int32_t id, const Ansi& text) {
    auto it = impl_->menus.find(menu);
    // An unknown menu is passed over silently, here and in the two calls below.
    if (it == impl_->menus.end()) return;
    MenuItem item;
    item.id = id;
    item.text = text;
    it->second.push_back(item);
}

void Desktop::AppendSubmenu(MenuHandle menu, MenuHandle submenu, const Ansi& text) {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return;
    MenuItem item;
    item.id = -1;
    item.text = text;
    // The handle is stored unchecked, so a submenu can be filled later, and a menu can even hang
    // under itself; FindMenuString allows for that.
    item.submenu = submenu;
    it->second.push_back(item);
}

void Desktop::AppendSeparator(MenuHandle menu) {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return;
    MenuItem item;
    item.id = 0;
    item.separator = true;
    it->second.push_back(item);
}

void Desktop::SetMenu(Hwnd window, MenuHandle menu) {
    if (Impl::Window* w = impl_->Find(window)) w->menu = menu;
}

// Only MenuItemCount looks at this; ids, submenus and texts can still be read by position.
void Desktop::SetMenusUnreadable(bool unreadable) { impl_->menusUnreadable = unreadable; }

MenuHandle Desktop::GetMenu(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->menu : 0;
}

MenuHandle Desktop::GetSubMenu(MenuHandle menu, int position) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || position < 0 ||
        static_cast<std::size_t>(position) >= it->second.size()) {
        return 0;
    }
    return it->second[static_cast<std::size_t>(position)].submenu;
}

int Desktop::MenuItemCount(MenuHandle menu) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || impl_->menusUnreadable) return -1;
    return static_cast<int>(it->second.size());
}

std::int32_t Desktop::MenuItemID(MenuHandle menu, int position) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end() || position < 0 ||
        static_cast<std::size_t>(position) >= it->second.size()) {
        return -1;
    }
    const MenuItem& item = it->second[static_cast<std::size_t>(position)];
    // The same answer as for a position outside the menu; GetSubMenu tells the two apart, as it
    // gives 0 for the latter.
    if (item.submenu != 0) return -1;
    if (item.separator) return 0;
    return item.id;
}

namespace {

// Searches depth first in item order, so an item inside an earlier submenu wins over a later one
// in this menu with the same id.
std::optional<Ansi> FindMenuString(
    const std::map<MenuHandle, std::vector<MenuItem>>& menus, MenuHandle menu,
    std::uint32_t id, std::set<MenuHandle>& seen) {
    auto it = menus.find(menu);
    // The set is shared by the whole search, so a menu is read at most once and one that contains
    // itself does not recurse for ever.
    if (it == menus.end() || !seen.insert(menu).second) return std::nullopt;
    for (const MenuItem& item : it->second) {
        if (item.submenu != 0) {
            if (auto found = FindMenuString(menus, item.submenu, id, seen)) return found;
            continue;
        }
        if (!item.separator && static_cast<std::uint32_t>(item.id) == id) return item.text;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Ansi> Desktop::MenuString(MenuHandle menu, std::uint32_t item,
                                        unsigned flags) const {
    auto it = impl_->menus.find(menu);
    if (it == impl_->menus.end()) return std::nullopt;
    // By position only this menu is read, and separators and submenu entries give their text too.
    // Otherwise item is an id, and submenus are searched as well.
    if ((flags & msg::MF_BYPOSITION) != 0) {
        if (item >= it->second.size()) return std::nullopt;
        return it->second[item].text;
    }
    std::set<MenuHandle> seen;
    return FindMenuString(impl_->menus, menu, item, seen);
}

}  // namespace aol::sim
