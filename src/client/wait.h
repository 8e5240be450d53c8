// Waiting for the client, the library's one way of letting time pass.
#pragma once

#include <cstdint>
#include <functional>

namespace aol {

// Longest sleep between two passes of a wait that found nothing: what is
// waited for is seen within this interval, and no processor spins.
constexpr double kIdleSleep = 0.010;

// Lets the program's pending window messages run once.
void LetMessagesRun();

// Sleeps until a message arrives for the program or at most kIdleSleep
// (or maxSeconds, when that is shorter).
void IdleBriefly(double maxSeconds = kIdleSleep);

// A wait in passes: each pass lets pending window messages run, then calls
// look. Ends with true as soon as look returns true, or with false once
// ClientWaitLimit has passed since the wait began (on the monotonic clock,
// so a wait across midnight still ends at its limit) or the time budget in
// force has run out.
bool WaitFor(const std::function<bool()>& look);

// A wait whose passes pause between acting and looking: each pass lets
// pending window messages run, calls act, pauses pauseSeconds (as Pause),
// then calls look. Ends with true as soon as look returns true, or with false
// once ClientWaitLimit has passed since the wait began: a pause that would
// run past the limit ends at it (look still has its last turn), so the wait
// never outlives the limit. An act that returns false (a client that did not
// answer it) ends the wait with false at once.
bool WaitWithPauses(const std::function<bool()>& act, std::int32_t pauseSeconds,
                    const std::function<bool()>& look);

}  // namespace aol
