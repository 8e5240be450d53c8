// The driver's table for the toolbar's pop-up menus and the mail preferences.
#include "driver/driver.h"
#include "menus/mail_prefs.h"
#include "menus/toolbar_menus.h"

namespace aol::driver {

const std::vector<Routine>& MenusRoutines() {
    using K = Kind;
    using R = Returns;
    static const std::vector<Routine> table = {
        // ToolbarMenuPick ICON KEY ...: the keys as decimal virtual-key codes,
        // any number of them (38 Up, 39 Right, 40 Down); Enter is always added.
        {"ToolbarMenuPick", {K::Number, K::Number},
         [](Args& a) {
             std::vector<std::uint32_t> keys;
             for (std::size_t k = 1; k < a.Count(); ++k)
                 keys.push_back(static_cast<std::uint32_t>(a.NumberAt(k)));
             return FlagResult(ToolbarMenuPick(a.NumberAt(0), keys));
         },
         {"icon", "keys"}, R::Flag,
         "Opens the pop-up menu of a toolbar icon and picks an entry by its keys (virtual-key codes), then Enter.", true},
        {"Icon3MenuDown5", {}, [](Args&) { Icon3MenuDown5(); return Nothing(); },
         {}, R::Nothing,
         "Picks the fifth entry of the third toolbar icon's menu."},
        {"Icon3MenuDown4", {}, [](Args&) { Icon3MenuDown4(); return Nothing(); },
         {}, R::Nothing,
         "Picks the fourth entry of the third toolbar icon's menu."},
        {"Icon3MenuDown2", {}, [](Args&) { Icon3MenuDown2(); return Nothing(); },
         {}, R::Nothing,
         "Picks the second entry of the third toolbar icon's menu."},
        {"Icon3MenuUpRight", {}, [](Args&) { Icon3MenuUpRight(); return Nothing(); },
         {}, R::Nothing,
         "Picks the first entry of the submenu under the third toolbar icon menu's last entry."},

        // Mail preferences.
        {"SetMailPrefs", {}, [](Args&) { SetMailPrefs(); return Nothing(); },
         {}, R::Nothing,
         "Sets the client's mail preferences through its Preferences window."},
    };
    return table;
}

}  // namespace aol::driver
