#include "app/win32/one_window.h"

namespace aol {

namespace {

// The session's namespace: each member signed on to Windows has their own.
constexpr const char kMutexName[] = "Local\\afk.exe AFK window";

}  // namespace

OneAfkWindow::OneAfkWindow() {
    mutex_ = CreateMutexA(nullptr, FALSE, kMutexName);
    if (mutex_ == nullptr) return;
    // An afk.exe that ended without letting go leaves it abandoned: ours now.
    const DWORD got = WaitForSingleObject(mutex_, 0);
    owned_ = got == WAIT_OBJECT_0 || got == WAIT_ABANDONED;
    first_ = owned_;
}

OneAfkWindow::~OneAfkWindow() {
    Release();
    if (mutex_ != nullptr) CloseHandle(mutex_);
}

void OneAfkWindow::Release() {
    if (owned_) ReleaseMutex(mutex_);
    owned_ = false;
}

bool OneAfkWindow::BringOpenWindowForward(const char* className, double seconds) {
    const DWORD until = GetTickCount() + static_cast<DWORD>(seconds * 1000);
    for (;;) {
        HWND open = FindWindowA(className, nullptr);
        DWORD owner = 0;
        if (open != nullptr) GetWindowThreadProcessId(open, &owner);
        if (open != nullptr && owner != GetCurrentProcessId()) {
            if (IsIconic(open)) ShowWindowAsync(open, SW_RESTORE);
            SetForegroundWindow(open);
            return true;
        }
        if (static_cast<LONG>(GetTickCount() - until) >= 0) return false;
        Sleep(50);
    }
}

}  // namespace aol
