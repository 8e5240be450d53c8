// The driver's table for instant messages: reading, answering and sending them, availability and the reception switches.
#include "driver/driver.h"
#include "im/im_switches.h"
#include "im/im_windows.h"
#include "im/send_im.h"

namespace aol::driver {

const std::vector<Routine>& ImRoutines() {
    using K = Kind;
    static const std::vector<Routine> table = {
        // The open conversation window.
        {"FindIMWindow", {}, [](Args&) { return WindowResult(FindIMWindow()); }},
        {"GetIMText", {}, [](Args&) { return TextResult(GetIMText()); }},
        {"GetIMSender", {}, [](Args&) { return TextResult(GetIMSender()); }},
        {"GetLastIM", {}, [](Args&) { return TextResult(GetLastIM()); }},
        {"ReplyIM", {K::Text}, [](Args& a) { ReplyIM(a.TextAt(0)); return Nothing(); }},

        // Sending, and asking whether a member can receive them.
        {"SendIM", {K::Text, K::Text},
         [](Args& a) { SendIM(a.TextAt(0), a.TextAt(1)); return Nothing(); }},
        {"CheckIMs", {K::Text}, [](Args& a) { return FlagResult(CheckIMs(a.TextAt(0))); }},

        // Reception switches.
        {"IMsOn", {}, [](Args&) { IMsOn(); return Nothing(); }},
        {"IMsOff", {}, [](Args&) { IMsOff(); return Nothing(); }},
        {"IMsOnFor", {K::Text}, [](Args& a) { IMsOnFor(a.TextAt(0)); return Nothing(); }},
        {"IMsOffFor", {K::Text}, [](Args& a) { IMsOffFor(a.TextAt(0)); return Nothing(); }},
    };
    return table;
}

}  // namespace aol::driver
