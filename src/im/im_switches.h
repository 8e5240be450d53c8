// Switching the client's reception of instant messages on or off, for
// everyone or for one screen name, by an instant message to the client's
// command addressees "$IM_ON" and "$IM_OFF".
#pragma once

#include "platform/types.h"

namespace aol {

// The message every switch sends.
extern const Text kIMSwitchMessage;  // "=)"

void IMsOn();   // SendIM("$IM_ON", "=)")
void IMsOff();  // SendIM("$IM_OFF", "=)")
// SendIM("$IM_ON, " + screenName, "=)"), the name as given; nothing for an
// empty name (or one of spaces only), which would switch for everyone.
void IMsOnFor(const Text& screenName);
// SendIM("$IM_OFF, " + screenName, "=)"), the same way.
void IMsOffFor(const Text& screenName);

}  // namespace aol
