// Locks shared by the programs of the session: named mutexes of kernel32.
// A mutex belongs to the thread that took it; one whose thread ended holding
// it is given to the next waiter as abandoned (taken over).
#include "platform/win32/win32.h"

#include <string>

namespace aol::plat {

using win32::QuitPending;
using win32::ToMilliseconds;

namespace {

HANDLE ToLock(LockHandle lock) { return reinterpret_cast<HANDLE>(lock); }

LockTake FromWait(DWORD result) {
    if (result == WAIT_OBJECT_0) return LockTake::Taken;
    if (result == WAIT_ABANDONED_0) return LockTake::TakenOver;
    return LockTake::Busy;
}

}  // namespace

LockHandle OpenSharedLock(const Text& name) {
    const std::wstring wide(name.begin(), name.end());
    // Opens the mutex when another program made it (the error code says so;
    // the handle is as good).
    return reinterpret_cast<LockHandle>(::CreateMutexW(nullptr, FALSE, wide.c_str()));
}

void CloseSharedLock(LockHandle lock) {
    if (lock != 0) ::CloseHandle(ToLock(lock));
}

LockTake TakeSharedLock(LockHandle lock, double maxSeconds) {
    if (lock == 0) return LockTake::Busy;
    HANDLE handle = ToLock(lock);
    const DWORD ms = ToMilliseconds(maxSeconds);
    // With a quit request pending, wait for the lock alone, or the caller
    // would spin.
    if (ms == 0 || QuitPending()) return FromWait(::WaitForSingleObject(handle, ms));
    return FromWait(::MsgWaitForMultipleObjects(1, &handle, FALSE, ms, QS_ALLINPUT));
}

void ReleaseSharedLock(LockHandle lock) {
    if (lock != 0) ::ReleaseMutex(ToLock(lock));
}

}  // namespace aol::plat
