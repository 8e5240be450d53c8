// The library's one setting.
#pragma once

namespace aol {

// The longest any wait for a client window or control may last, in seconds,
// and the longest a sent message may wait for the client to handle it.
// The default, 30 s, is well beyond what a member on a slow dial-up line
// sees in normal use; a program may change it at any time.
constexpr double kDefaultClientWaitLimit = 30.0;
double ClientWaitLimit();
void SetClientWaitLimit(double seconds);

}  // namespace aol
