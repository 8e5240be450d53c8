#include "client/client_lock.h"

#include <string>

#include "client/wait.h"
#include "client/window_model.h"
#include "platform/send_limits.h"

namespace aol {
namespace {

// This thread's hold: how many ClientLocks hold it now, and the shared lock
// the first one took.
struct Hold {
    int depth = 0;
    plat::LockHandle lock = 0;
    bool tookOver = false;
};
thread_local Hold tlsHold;

// A lock name of the session's own namespace on Windows, where every
// program of the member's desktop opens it.
const char kLockPrefix[] = "Local\\aolib client ";

}  // namespace

Text ClientLockName(std::uint32_t clientProcessId) {
    const std::string name = kLockPrefix + std::to_string(clientProcessId);
    return Text(name.begin(), name.end());
}

ClientLock::ClientLock(double maxWaitSeconds) { Take(ClientProcessId(), maxWaitSeconds); }

ClientLock::ClientLock(Hwnd window, double maxWaitSeconds) {
    if (tlsHold.depth > 0) {
        Take(0, maxWaitSeconds);  // joins the thread's hold
        return;
    }
    const std::uint32_t clientPid = ClientProcessId();
    std::uint32_t owner = 0;
    plat::WindowThreadProcess(window, &owner);
    if (clientPid != 0 && owner != clientPid) {
        held_ = true;  // not the client's window: nothing to share
        return;
    }
    Take(clientPid, maxWaitSeconds);
}

void ClientLock::Take(std::uint32_t clientPid, double maxWaitSeconds) {
    if (tlsHold.depth > 0) {
        ++tlsHold.depth;
        held_ = true;
        counted_ = true;
        return;
    }
    if (clientPid == 0) {
        // No client: nothing to share, and nothing to give back.
        held_ = true;
        return;
    }
    const plat::LockHandle lock = plat::OpenSharedLock(ClientLockName(clientPid));
    if (lock == 0) return;
    const double began = plat::MonotonicSeconds();
    const double budget = plat::TimeBudgetLeft();
    double limit = ClientWaitLimit() < budget ? ClientWaitLimit() : budget;
    if (maxWaitSeconds < limit) limit = maxWaitSeconds;
    plat::LockTake take = plat::TakeSharedLock(lock, 0);
    while (take == plat::LockTake::Busy) {
        const double left = limit - (plat::MonotonicSeconds() - began);
        // A microsecond left is none: a clock that cannot step that finely
        // (the simulated one, far from its zero) would never end the wait.
        if (!(left > 1e-6)) break;
        // The program's handlers run here; one that takes the lock for a
        // routine of its own gives it back before it returns, or keeps it
        // (the AFK window's sender, from a line's text to its Enter): then
        // this take joins that hold instead of taking the lock again.
        LetMessagesRun();
        if (tlsHold.depth > 0) {
            plat::CloseSharedLock(lock);
            ++tlsHold.depth;
            held_ = true;
            counted_ = true;
            return;
        }
        take = plat::TakeSharedLock(lock, left < kIdleSleep * 10 ? left : kIdleSleep * 10);
    }
    if (take == plat::LockTake::Busy) {
        plat::CloseSharedLock(lock);
        return;
    }
    held_ = true;
    counted_ = true;
    tlsHold.depth = 1;
    tlsHold.lock = lock;
    tlsHold.tookOver = take == plat::LockTake::TakenOver;
}

bool ClientLock::TookOver() const { return held_ && tlsHold.depth > 0 && tlsHold.tookOver; }

bool ClientLock::ClaimTakeOver() {
    const bool took = TookOver();
    if (took) tlsHold.tookOver = false;
    return took;
}

ClientLock::~ClientLock() {
    // Only a lock that counted itself into the thread's hold gives back;
    // the last to end gives the shared lock back, whichever took it (a hold
    // kept from one tick to the next may end after a routine's nested in it).
    if (!counted_ || tlsHold.depth == 0) return;
    if (--tlsHold.depth > 0) return;
    plat::ReleaseSharedLock(tlsHold.lock);
    plat::CloseSharedLock(tlsHold.lock);
    tlsHold.lock = 0;
    tlsHold.tookOver = false;
}

}  // namespace aol
