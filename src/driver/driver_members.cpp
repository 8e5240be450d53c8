// The driver's table for member lookups: profiles, the parental-controls master check, the alive check and the error window.
#include "driver/driver.h"

namespace aol::driver {

const std::vector<Routine>& MembersRoutines() {
    static const std::vector<Routine> table = {};
    return table;
}

}  // namespace aol::driver
