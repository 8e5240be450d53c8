// The driver's table for the toolbar's pop-up menus and the mail preferences.
#include "driver/driver.h"
#include "menus/mail_prefs.h"
#include "menus/toolbar_menus.h"

namespace aol::driver {

const std::vector<Routine>& MenusRoutines() {
    using K = Kind;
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
         true},
        {"Icon3MenuDown5", {}, [](Args&) { Icon3MenuDown5(); return Nothing(); }},
        {"Icon3MenuDown4", {}, [](Args&) { Icon3MenuDown4(); return Nothing(); }},
        {"Icon3MenuDown2", {}, [](Args&) { Icon3MenuDown2(); return Nothing(); }},
        {"Icon3MenuUpRight", {}, [](Args&) { Icon3MenuUpRight(); return Nothing(); }},

        // Mail preferences.
        {"SetMailPrefs", {}, [](Args&) { SetMailPrefs(); return Nothing(); }},
    };
    return table;
}

}  // namespace aol::driver
