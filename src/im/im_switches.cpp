#include "im/im_switches.h"

#include "client/keyword.h"
#include "im/send_im.h"

namespace aol {

const Text kIMSwitchMessage = u"=)";

namespace {

const Text kOn = u"$IM_ON";
const Text kOff = u"$IM_OFF";
const Text kNameAfter = u", ";

}  // namespace

void IMsOn() { SendIM(kOn, kIMSwitchMessage); }
void IMsOff() { SendIM(kOff, kIMSwitchMessage); }
// Without a name the switch would be for everyone: nothing is sent.
void IMsOnFor(const Text& screenName) {
    if (IsBlankName(screenName)) return;
    SendIM(kOn + kNameAfter + screenName, kIMSwitchMessage);
}
void IMsOffFor(const Text& screenName) {
    if (IsBlankName(screenName)) return;
    SendIM(kOff + kNameAfter + screenName, kIMSwitchMessage);
}

}  // namespace aol
