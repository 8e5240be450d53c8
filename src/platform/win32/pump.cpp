// The program's own message pump, the idle wait between the passes of a
// wait, and the program's modal message boxes.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

namespace aol::plat {

using win32::QuitPending;
using win32::ToHwnd;
using win32::ToMilliseconds;

namespace {

// The longest one call runs the program's messages: a timer whose handler
// takes longer than its interval always has a message pending, and a pause
// or wait must still come back to look at its clock.
constexpr DWORD kMostPumpMs = 50;

}  // namespace

void DoEvents() {
    MSG message;
    const DWORD began = ::GetTickCount();
    while (::GetTickCount() - began < kMostPumpMs &&
           ::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Leave the quit request for the program's main loop.
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (win32::TakeDialogKey(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

void WaitForMessage(double maxSeconds) {
    const DWORD ms = ToMilliseconds(maxSeconds);
    if (ms == 0) return;
    // With a quit request pending the queue always counts as having input,
    // so waiting for input would return at once and the caller would spin.
    if (QuitPending()) {
        ::Sleep(ms);
        return;
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, ms, QS_ALLINPUT);
}

namespace {

// The calling thread's first visible top-level window, or none.
BOOL CALLBACK TakeVisibleTopLevel(HWND window, LPARAM found) {
    if (::GetParent(window) != nullptr || !::IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

int ShowMessageBox(Hwnd owner, const Text& text, const Text& caption,
               unsigned flags) {
    const Ansi textBytes = ToAnsi(text);
    const Ansi captionBytes = ToAnsi(caption);
    // A routine's own box (owner 0) is modal to the program, as a box the
    // program showed itself would be: owned by its active window, or, when
    // none of its windows is active (the client's windows a routine opened
    // took the activation), by its own visible top-level window. Inside a
    // calling program (aolib.dll) that is the caller's.
    HWND ownerWindow = owner ? ToHwnd(owner) : ::GetActiveWindow();
    if (!ownerWindow) {
        ::EnumThreadWindows(::GetCurrentThreadId(), TakeVisibleTopLevel,
                            reinterpret_cast<LPARAM>(&ownerWindow));
    }
    return ::MessageBoxA(ownerWindow, textBytes.c_str(), captionBytes.c_str(), flags);
}

}  // namespace aol::plat
