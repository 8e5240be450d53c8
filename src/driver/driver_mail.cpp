// The driver's table for mail: the mailbox and saved mail, counting, writing, forwarding, listings and clean-up walks.
#include "driver/driver.h"

namespace aol::driver {

const std::vector<Routine>& MailRoutines() {
    static const std::vector<Routine> table = {};
    return table;
}

}  // namespace aol::driver
