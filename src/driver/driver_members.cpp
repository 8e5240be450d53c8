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
    using R = Returns;
    static const std::vector<Routine> table = {
        // The profile check shows its own message box (a real modal box of
        // the driver on Windows); the result is printed once it is closed.
        {"ProfileCheck", {K::Text},
         [](Args& a) { return TextResult(ProfileCheck(a.TextAt(0))); },
         {"screenName"}, R::Text,
         "Fetches a member's profile, shows it in the program's Profile box and gives it."},
        {"MasterCheck", {}, [](Args&) { return FlagResult(MasterCheck()); },
         {}, R::Flag,
         "Tells whether the signed-on member is the parental-controls master, and says it in the room."},
        // The alive check leaves its argument without spaces; the flag is
        // what it gives.
        {"AliveCheck", {K::Text}, [](Args& a) { return FlagResult(AliveCheck(a.TextAt(0))); },
         {"screenName"}, R::Flag,
         "Tells whether a screen name still exists through a mail the client refuses, and says it in the room.",
         false, "screenName is left without its spaces once the Error window has shown."},

        // The error window.
        {"ErrorCount", {}, [](Args&) { return NumberResult(ErrorCount()); },
         {}, R::Number,
         "Counts the names in the client's Error window."},
        {"ErrorName", {K::Number}, [](Args& a) { return TextResult(ErrorName(a.NumberAt(0))); },
         {"n"}, R::Text,
         "Reads the n-th (from 1) name of the client's Error window."},
    };
    return table;
}

}  // namespace aol::driver
