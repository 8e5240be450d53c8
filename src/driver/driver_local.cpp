// The driver's table for local files, INI settings, file attributes, sounds and window slides.
#include "driver/driver.h"

namespace aol::driver {

const std::vector<Routine>& LocalRoutines() {
    static const std::vector<Routine> table = {};
    return table;
}

}  // namespace aol::driver
