// The library's one setting.
#pragma once

namespace aol {

// The longest any wait for a client window or control may last, in seconds,
// and the longest a sent message may wait for the client to handle it.
// The default, 30 s, is well beyond what a member on a slow dial-up line
// sees in normal use; a program may change it at any time.
//
// A send gives up sooner when the client already failed to answer, and every
// wait ends with the time budget in force (platform/send_limits.h): one
// routine costs about one limit against a client that stopped answering, not
// one limit per message.
constexpr double kDefaultClientWaitLimit = 30.0;
double ClientWaitLimit();
// Takes a limit of 0 or more seconds; a negative one, infinity or a value
// that is not a number is refused (false) and the limit stays as it was.
bool SetClientWaitLimit(double seconds);

}  // namespace aol
