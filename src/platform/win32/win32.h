// Shared by the Win32 implementation of the platform seam: the Windows
// headers and conversions between the seam's plain numbers and
// the Windows handle types.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <mmsystem.h>

#include <cmath>
#include <cstdint>

#include "platform/platform.h"

namespace aol::plat::win32 {

// Window and menu handles are 32-bit numbers for every program, 32- or
// 64-bit: only their low 32 bits count. A 64-bit program gets them from the
// window manager sign-extended, so a 32-bit handle is widened the same way
// (a 32-bit program just keeps it as it is).
inline HWND ToHwnd(Hwnd window) {
    return reinterpret_cast<HWND>(static_cast<INT_PTR>(static_cast<std::int32_t>(window)));
}
inline Hwnd FromHwnd(HWND window) {
    return static_cast<Hwnd>(reinterpret_cast<UINT_PTR>(window));
}
inline HMENU ToHmenu(MenuHandle menu) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(static_cast<std::int32_t>(menu)));
}
inline MenuHandle FromHmenu(HMENU menu) {
    return static_cast<MenuHandle>(reinterpret_cast<UINT_PTR>(menu));
}
inline HANDLE ToHandle(ProcessHandle process) {
    return reinterpret_cast<HANDLE>(process);
}
inline ProcessHandle FromHandle(HANDLE process) {
    return reinterpret_cast<ProcessHandle>(process);
}

// Whether the handle may name one window: not 0 and not the broadcast handle
// (which the window manager takes as every top-level window). A handle no
// window has is left to the call itself, which fails for it: asking
// IsWindow first would cost a round trip to Wine's server on every call.
inline bool IsOneWindow(Hwnd window) { return window != 0 && !IsBroadcastHandle(window); }

// Seconds as whole milliseconds for the Windows calls: rounded up, so a wait
// never ends early, and at least 1 for a positive time.
inline DWORD ToMilliseconds(double seconds) {
    if (!(seconds > 0)) return 0;
    const double ms = std::ceil(seconds * 1000.0);
    if (ms >= 4294967294.0) return 4294967294u;  // just below INFINITE
    return static_cast<DWORD>(ms);
}

// A quit request taken out of the queue and posted again stays pending in
// the thread's queue state; looking for it does not remove it. While one is
// pending the queue always counts as having input.
inline bool QuitPending() {
    MSG message;
    return ::PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE;
}

// Dialog keys for the program's windows that ask for them: a message for a
// window whose top-level window has the WS_EX_CONTROLPARENT style goes to
// IsDialogMessage, so Tab and Shift+Tab move between its controls. True
// when the message was handled so (it must not be dispatched again). Every
// message loop of the program calls it: the main loop and the pump that
// runs during pauses and waits.
inline bool TakeDialogKey(MSG& message) {
    if (message.hwnd == nullptr) return false;
    HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr || (::GetWindowLongA(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) == 0)
        return false;
    return ::IsDialogMessageA(root, &message) != FALSE;
}

}  // namespace aol::plat::win32
