// The scripted window as a real window of the test's own thread (Windows).
#ifdef _WIN32
#include <cstring>

#include "common/scripted_window.h"
#include "platform/win32/win32.h"

namespace aol::testing {

namespace {

constexpr const char* kClass = "AolScriptedWindow";

LRESULT CALLBACK ScriptedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // CreateWindowExA sends messages before it returns, when the user data is still zero. Those,
    // and the messages Answer declines, go to DefWindowProcA.
    auto* script = reinterpret_cast<ScriptedWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (script != nullptr) {
        std::optional<std::intptr_t> answer = script->Answer(message, wParam, lParam);
        if (answer) return static_cast<LRESULT>(*answer);
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// The buffer must have room for entry.size() + 1 bytes, since the ending zero is written after the
// entry and not counted in the result.
std::intptr_t ScriptedWindow::WriteEntry(std::intptr_t lParam, const Ansi& entry) {
    char* out = reinterpret_cast<char*>(lParam);
    std::memcpy(out, entry.data(), entry.size());
    out[entry.size()] = '\0';
    return static_cast<std::intptr_t>(entry.size());
}

void ScriptedWindow::BeginTest() {}

ScriptedWindow::ScriptedWindow() {
    // A class name can be registered only once per process, so the static runs this for the first
    // window and later ones reuse its result, a failure included.
    static const bool registered = [] {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ScriptedProc;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClass;
        return ::RegisterClassA(&windowClass) != 0;
    }();
    if (!registered) return;
    // A message-only window: nothing else on the desktop sends it messages.
    HWND window = ::CreateWindowExA(0, kClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    ::GetModuleHandleA(nullptr), nullptr);
    // After a failure handle_ stays 0, which a test can check through Handle() and which makes the
    // destructor skip DestroyWindow.
    if (window == nullptr) return;
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    handle_ = plat::win32::FromHwnd(window);
}

// Messages sent during DestroyWindow still reach Answer through the stored pointer; the fields are
// alive until this body ends.
ScriptedWindow::~ScriptedWindow() {
    if (handle_ != 0) ::DestroyWindow(plat::win32::ToHwnd(handle_));
}

}  // namespace aol::testing
#endif
