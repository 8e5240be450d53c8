// Counting the entries of one mail list and telling the member in the
// program's own "Count Mail" box ("You have N mails", information icon, one
// OK button, modal to the program); each routine returns once the member has
// closed the box, with the count. A list that does not answer (the client
// has gone or hangs) gives 0 and no box.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

// The mailbox's first, second or third tab list. Without a mailbox: 0 at
// once and no box; a missing page or list counts 0, which is shown.
std::int32_t CountMailFirstTab();
std::int32_t CountMailSecondTab();
std::int32_t CountMailThirdTab();

// The saved list; a missing saved-mail window counts 0, which is shown.
std::int32_t CountSavedMail();

}  // namespace aol
