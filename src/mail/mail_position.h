// Opening or removing the mail at a position (from 0) of one of the
// client's mail lists. Each selects the entry (LB_SETCURSEL, sent) and then
// posts Enter to the list (the client opens the mail after the routine has
// returned) or clicks the window's removal icon (sent). A missing window,
// page or list, and an index outside the list, change nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace aol {

void OpenMailFirstTab(std::int32_t index);
void OpenMailSecondTab(std::int32_t index);
void OpenMailThirdTab(std::int32_t index);
void OpenSavedMail(std::int32_t index);

// The entries after the removed one move up by one place.
void DeleteMailFirstTab(std::int32_t index);
void DeleteSavedMail(std::int32_t index);

}  // namespace aol
