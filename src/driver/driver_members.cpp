// The driver's table for member lookups: profiles, the parental-controls
// master check, the alive check and the error window.
#include "driver/driver.h"
#include "members/alive_check.h"
#include "members/error_window.h"
#include "members/master_check.h"
#include "members/profile_check.h"

namespace aol::driver {

const std::vector<Routine>& MembersRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // The profile check shows its own message box (a real modal box of
        // the driver on Windows); the result is printed once it is closed.
        {"ProfileCheck", {K::Text},
         [](Args& a) { return TextResult(ProfileCheck(a.TextAt(0))); }},
        {"MasterCheck", {}, [](Args&) { return FlagResult(MasterCheck()); }},
        // The alive check leaves its argument without spaces; the flag is
        // what it gives.
        {"AliveCheck", {K::Text}, [](Args& a) { return FlagResult(AliveCheck(a.TextAt(0))); }},

        // The error window.
        {"ErrorCount", {}, [](Args&) { return NumberResult(ErrorCount()); }},
        {"ErrorName", {K::Number}, [](Args& a) { return TextResult(ErrorName(a.NumberAt(0))); }},
    };
    return table;
}

}  // namespace aol::driver
