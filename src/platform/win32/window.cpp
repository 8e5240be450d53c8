// Window lookups, captions, placement, the cursor and window ownership,
// straight onto user32.
#include "platform/win32/win32.h"
#include "platform/codepage.h"

#include <vector>

namespace aol::plat {

using win32::FromHwnd;
using win32::ToHwnd;

namespace {

// The caption as ANSI for a lookup, kept alive for the call.
struct Caption {
    // A null caption and an empty one stay apart: get() gives Windows a null pointer for the
    // first, which matches any title, and a string for the second. The pointer belongs to bytes,
    // so the Caption must outlive the call that uses it.
    explicit Caption(const Text* caption) {
        if (caption != nullptr) {
            bytes = ToAnsi(*caption);
            given = true;
        }
    }
    const char* get() const { return given ? bytes.c_str() : nullptr; }
    Ansi bytes;
    bool given = false;
};

}  // namespace

Hwnd FindTopWindow(const char* className, const Text* caption) {
    Caption wanted(caption);
    return FromHwnd(::FindWindowA(className, wanted.get()));
}

Hwnd FindChildWindow(Hwnd parent, Hwnd childAfter, const char* className,
                  const Text* caption) {
    // Windows takes a parent of 0 as "the desktop" and would find top-level
    // windows; a lookup under a window that was not found finds nothing.
    if (parent == 0) return 0;
    Caption wanted(caption);
    return FromHwnd(::FindWindowExA(ToHwnd(parent), ToHwnd(childAfter), className,
                                    wanted.get()));
}

int CaptionLength(Hwnd window) {
    if (window == 0) return 0;
    return ::GetWindowTextLengthA(ToHwnd(window));
}

// bufferChars counts the terminating null, as in the Windows call, so at most bufferChars - 1
// bytes come back: a buffer of 5 reads "Hello" as "Hell". An empty caption and a failed read both
// give an empty Text.
Text ReadCaption(Hwnd window, int bufferChars) {
    if (window == 0 || bufferChars <= 0) return Text();
    std::vector<char> buffer(static_cast<std::size_t>(bufferChars) + 1, '\0');
    int copied = ::GetWindowTextA(ToHwnd(window), buffer.data(), bufferChars);
    if (copied <= 0) return Text();
    if (copied > bufferChars - 1) copied = bufferChars - 1;
    return FromAnsi(Ansi(buffer.data(), static_cast<std::size_t>(copied)));
}

bool PlaceWindow(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx,
                  int cy, unsigned flags) {
    if (!win32::IsOneWindow(window)) return false;
    // The value is already as wide as a pointer, so special positions such as HWND_TOPMOST (-1)
    // pass through unchanged.
    HWND after = reinterpret_cast<HWND>(insertAfter);
    return ::SetWindowPos(ToHwnd(window), after, x, y, cx, cy, flags) != FALSE;
}

bool ShowWindowAs(Hwnd window, int command) {
    if (!win32::IsOneWindow(window)) return false;
    // ShowWindow reports whether the window was visible before the call, not whether the command
    // worked.
    return ::ShowWindow(ToHwnd(window), command) != FALSE;
}

bool ShowWindowWithoutWaiting(Hwnd window, int command) {
    if (!win32::IsOneWindow(window)) return false;
    // The request is posted to the window's own thread, so a window that has stopped answering
    // does not hold up the caller.
    return ::ShowWindowAsync(ToHwnd(window), command) != FALSE;
}

bool IsShown(Hwnd window) {
    if (window == 0) return false;
    return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

Point CursorPosition() {
    POINT p{};
    if (!::GetCursorPos(&p)) return Point{};
    return Point{static_cast<int>(p.x), static_cast<int>(p.y)};
}

bool MoveCursor(int x, int y) { return ::SetCursorPos(x, y) != FALSE; }

void ReleaseMouseCapture() { ::ReleaseCapture(); }

std::uint32_t WindowThreadProcess(Hwnd window, std::uint32_t* processId) {
    // Cleared first, so the caller never reads a stale id after an early return.
    if (processId != nullptr) *processId = 0;
    if (window == 0) return 0;
    DWORD pid = 0;
    DWORD thread = ::GetWindowThreadProcessId(ToHwnd(window), &pid);
    if (processId != nullptr) *processId = thread != 0 ? pid : 0;
    return thread;
}

bool WindowOfAnotherOwnThread(Hwnd window) {
    if (!win32::IsOneWindow(window)) return false;
    // Stays 0 for a handle no window has, which cannot equal the running process's id, so the
    // answer is then false.
    DWORD process = 0;
    const DWORD thread = ::GetWindowThreadProcessId(ToHwnd(window), &process);
    return process == ::GetCurrentProcessId() && thread != ::GetCurrentThreadId();
}

bool WindowOfThisThread(Hwnd window) {
    if (!win32::IsOneWindow(window)) return false;
    // A handle no window has gives thread 0, which is no running thread's id.
    return ::GetWindowThreadProcessId(ToHwnd(window), nullptr) == ::GetCurrentThreadId();
}

}  // namespace aol::plat
