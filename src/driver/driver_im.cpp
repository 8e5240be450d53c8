// The driver's table for instant messages: reading, answering and sending them, availability and the reception switches.
#include "driver/driver.h"

namespace aol::driver {

const std::vector<Routine>& ImRoutines() {
    static const std::vector<Routine> table = {};
    return table;
}

}  // namespace aol::driver
