// One routine at a time on a client. The AFK window, a script through the
// driver and a program through the DLL may all work on one client at once;
// a routine's steps (from its first message to the client to its answer)
// must not be mixed with another program's, or one program's text lands
// between another's text and its Enter, and one takes the other's window as
// its answer. Every routine that acts on the client holds this lock for its
// whole run: a lock of the desktop shared by every program that uses the
// library, one per client (named after the client's process id).
//
//     const ClientLock lock;              // waits at most ClientWaitLimit
//     if (!lock.Held()) return Text();    // as for a missing window
//
// - Waiting: the program's window messages run between looks, as in every
//   wait of the library, and the wait ends at ClientWaitLimit (or sooner,
//   when the time budget in force runs out), or after the wait given.
// - Nesting: a routine called from a routine that holds the lock, and a
//   handler of the program that runs during a held routine's wait, hold it
//   at once (per thread); the first hold takes the shared lock and the last
//   to end gives it back, in whatever order they end.
// - A holder that ended while holding it (a program that crashed or was
//   killed mid-routine) does not block the client: the next taker takes it
//   over (TookOver()).
// - With no client running there is nothing to share: held at once (the
//   routine finds no window and does what it does then).
//
// A sender that must not wait long (the AFK window's chat control) gives a
// short wait: ClientLock lock(0.5).
#pragma once

#include <cstdint>

#include "client/settings.h"
#include "platform/platform.h"

namespace aol {

class ClientLock {
public:
    explicit ClientLock(double maxWaitSeconds = ClientWaitLimit());
    // For a step on one window (the primitives): the lock as above when the
    // window is the client's; held at once, taking nothing, for a window of
    // any other process (the program's own controls), which no other
    // program works on through the client.
    explicit ClientLock(Hwnd window, double maxWaitSeconds = ClientWaitLimit());
    ~ClientLock();
    ClientLock(const ClientLock&) = delete;
    ClientLock& operator=(const ClientLock&) = delete;

    // Whether the caller holds the lock now (also inside an outer hold).
    bool Held() const { return held_; }
    // Whether the hold this lock is part of (its outermost take) found the
    // lock left by a holder that had ended: what that holder left open on
    // the client (a menu) is nobody's now.
    bool TookOver() const;
    // TookOver(), and from now on false for every lock of this hold: what
    // the ended holder left is dealt with once, by the first that asks, not
    // again by later routines of the hold (what is open then is not its).
    bool ClaimTakeOver();

private:
    void Take(std::uint32_t clientPid, double maxWaitSeconds);

    bool held_ = false;
    bool counted_ = false;    // counted into the thread's hold
};

// The name of the lock for the client of this process id.
Text ClientLockName(std::uint32_t clientProcessId);

}  // namespace aol
