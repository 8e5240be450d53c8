// The driver's table for the toolbar's pop-up menus and the mail preferences.
#include "driver/driver.h"

namespace aol::driver {

const std::vector<Routine>& MenusRoutines() {
    static const std::vector<Routine> table = {};
    return table;
}

}  // namespace aol::driver
