// Listing top-level windows of a class, the screen's size, and a sleep that
// lets none of the program's window messages run, straight onto user32 and
// kernel32.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

namespace aol::plat {

using win32::FromHwnd;
using win32::ToHwnd;
using win32::ToMilliseconds;

Hwnd FindTopWindowAfter(Hwnd after, const char* className, const Text* caption) {
    Ansi wanted;
    if (caption != nullptr) wanted = ToAnsi(*caption);
    return FromHwnd(::FindWindowExA(nullptr, ToHwnd(after), className,
                                    caption != nullptr ? wanted.c_str() : nullptr));
}

Point ScreenSize() {
    return Point{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

// A plain sleep: the thread's queue is neither read nor waited on, so no
// message of the program's runs, and a message waiting in the queue does not
// cut the sleep short (a wait on the queue would return at once and spin).
void SleepWithoutMessages(double maxSeconds) {
    const DWORD ms = ToMilliseconds(maxSeconds);
    ::Sleep(ms == 0 ? 0 : 1);
}

}  // namespace aol::plat
