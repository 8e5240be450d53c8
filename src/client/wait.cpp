/*
 * Lets time pass while the client works. Both waits let window messages run at the start of a pass
 * and test the limit only after looking, so even a limit of 0 allows one look.
 */
#include "client/wait.h"

#include "client/primitives.h"
#include "client/settings.h"
#include "platform/platform.h"
#include "platform/send_limits.h"

namespace aol {

void LetMessagesRun() { plat::DoEvents(); }

void IdleBriefly(double maxSeconds) {
    plat::WaitForMessage(maxSeconds < kIdleSleep ? maxSeconds : kIdleSleep);
}

bool WaitFor(const std::function<bool()>& look) {
    const double began = plat::MonotonicSeconds();
    const double budget = plat::TimeBudgetLeft();
    // The smaller bound wins: with a wait limit of 30 and 12 seconds of budget left, the wait
    // gives up after 12.
    const double limit = ClientWaitLimit() < budget ? ClientWaitLimit() : budget;
    for (;;) {
        LetMessagesRun();
        if (look()) return true;
        const double left = limit - (plat::MonotonicSeconds() - began);
        if (left <= 0) return false;
        // Passing on what is left keeps the last sleep inside the limit.
        IdleBriefly(left);
    }
}

bool WaitWithPauses(const std::function<bool()>& act, std::int32_t pauseSeconds,
                    const std::function<bool()>& look) {
    const double began = plat::MonotonicSeconds();
    const double deadline = began + ClientWaitLimit();
    for (;;) {
        LetMessagesRun();
        if (!act()) return false;
        PauseUntil(pauseSeconds, deadline);
        if (look()) return true;
        if (plat::MonotonicSeconds() >= deadline) return false;
    }
}

}  // namespace aol
