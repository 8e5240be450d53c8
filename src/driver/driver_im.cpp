// The driver's table for instant messages: reading, answering and sending them, availability and the reception switches.
#include "driver/driver.h"
#include "im/im_switches.h"
#include "im/im_windows.h"
#include "im/send_im.h"

namespace aol::driver {

// Exposes the instant-message routines through adapters that unpack Args and wrap the result. The
// reading routines and ReplyIM take no window: they work on the conversation that is open when
// they are called, so a script can't choose between several through this table. SendIM names its
// recipient instead, and CheckIMs both speaks in the room and returns its flag.
const std::vector<Routine>& ImRoutines() {
    using K = Kind;
    using R = Returns;
    // The adapters capture nothing, so the table holds no state between calls. SendIM takes two
    // texts of the same kind, recipient at 0 and message at 1; swapping them would compile and
    // address the message text as a screen name. The general switches take no argument, while the
    // For variants need a screen name.
    static const std::vector<Routine> table = {
        // The open conversation window.
        {"FindIMWindow", {}, [](Args&) { return WindowResult(FindIMWindow()); },
         {}, R::Window, "Finds the open instant-message conversation window."},
        {"GetIMText", {}, [](Args&) { return TextResult(GetIMText()); },
         {}, R::Text, "Reads the whole conversation of the open instant-message window."},
        {"GetIMSender", {}, [](Args&) { return TextResult(GetIMSender()); },
         {}, R::Text, "Reads the other party's screen name from the conversation window's caption."},
        {"GetLastIM", {}, [](Args&) { return TextResult(GetLastIM()); },
         {}, R::Text, "Reads the last message of the open conversation."},
        {"ReplyIM", {K::Text}, [](Args& a) { ReplyIM(a.TextAt(0)); return Nothing(); },
         {"text"}, R::Nothing, "Types an answer into the open conversation window and sends it."},

        // Sending, and asking whether a member can receive them.
        {"SendIM", {K::Text, K::Text},
         [](Args& a) { SendIM(a.TextAt(0), a.TextAt(1)); return Nothing(); },
         {"recipient", "message"}, R::Nothing,
         "Sends an instant message to a screen name through the Send Instant Message window."},
        {"CheckIMs", {K::Text}, [](Args& a) { return FlagResult(CheckIMs(a.TextAt(0))); },
         {"screenName"}, R::Flag,
         "Asks whether a member can receive instant messages, reports it in the room and gives it."},

        // Reception switches.
        {"IMsOn", {}, [](Args&) { IMsOn(); return Nothing(); },
         {}, R::Nothing, "Switches the reception of instant messages on for everyone."},
        {"IMsOff", {}, [](Args&) { IMsOff(); return Nothing(); },
         {}, R::Nothing, "Switches the reception of instant messages off for everyone."},
        {"IMsOnFor", {K::Text}, [](Args& a) { IMsOnFor(a.TextAt(0)); return Nothing(); },
         {"screenName"}, R::Nothing, "Switches the reception of instant messages on for one screen name."},
        {"IMsOffFor", {K::Text}, [](Args& a) { IMsOffFor(a.TextAt(0)); return Nothing(); },
         {"screenName"}, R::Nothing, "Switches the reception of instant messages off for one screen name."},
    };
    // The vector is static and const, so the reference outlives this call and callers share one
    // unchanging table; its entries keep the order written above.
    return table;
}

}  // namespace aol::driver
