#include "client/window_model.h"

#include "client/settings.h"
#include "platform/platform.h"

namespace aol {

Hwnd FindFrame() { return plat::FindTopWindow(cls::kFrame, nullptr); }

std::uint32_t ClientProcessId() {
    std::uint32_t pid = 0;
    const Hwnd frame = FindFrame();
    if (frame != 0) plat::WindowThreadProcess(frame, &pid);
    return pid;
}

Hwnd FindClientArea() { return FindChild(FindFrame(), cls::kMdiClient); }

Hwnd FindChild(Hwnd parent, const char* className) {
    return FindChildAfter(parent, 0, className);
}

Hwnd FindChildAfter(Hwnd parent, Hwnd after, const char* className) {
    if (parent == 0) return 0;
    return plat::FindChildWindow(parent, after, className, nullptr);
}

Hwnd FindNthChild(Hwnd parent, const char* className, int n) {
    if (n < 1) return 0;
    Hwnd found = 0;
    for (int i = 0; i < n; ++i) {
        // The search resumes after the last hit. A 0 has to end it, since 0 as the window to start
        // after means the first child again.
        found = FindChildAfter(parent, found, className);
        if (found == 0) return 0;
    }
    return found;
}

Hwnd FindClientWindow(const std::function<bool(Hwnd)>& test) {
    const Hwnd area = FindClientArea();
    for (Hwnd child = FindChild(area, cls::kChild); child != 0;
         child = FindChildAfter(area, child, cls::kChild)) {
        if (test(child)) return child;
    }
    return 0;
}

bool LooksLikeChatRoom(Hwnd window) {
    return FindChild(window, cls::kRichText) != 0 && FindChild(window, cls::kListbox) != 0 &&
           FindChild(window, cls::kIcon) != 0 && FindChild(window, cls::kStatic) != 0;
}

bool SendChecked(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result) {
    std::intptr_t answer = 0;
    bool handled = window != 0 &&
                   plat::SendToWindow(window, message, wParam, lParam, &answer,
                                     ClientWaitLimit());
    // An unhandled message gives 0 here, so a caller of Send cannot tell it from an answer of 0;
    // SendChecked's return value can.
    if (result) *result = handled ? answer : 0;
    return handled;
}

std::intptr_t Send(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) {
    std::intptr_t result = 0;
    SendChecked(window, message, wParam, lParam, &result);
    return result;
}

void Post(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
          std::intptr_t lParam) {
    if (window != 0) plat::PostToWindow(window, message, wParam, lParam);
}

}  // namespace aol
