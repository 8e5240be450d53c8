// The simulated desktop: a person's input as the window manager routes it —
// the keyboard focus, the active window, minimizing and restoring from
// outside, the clipboard — and the session's named mutexes.
#include "platform/sim/desktop_state.h"

#include <algorithm>

namespace aol::sim {

using namespace detail;

Hwnd Desktop::Focus() const { return impl_->Find(impl_->focus) ? impl_->focus : 0; }

void Desktop::SetFocus(Hwnd window) {
    if (window != 0 && impl_->Find(window) == nullptr) return;
    const Hwnd old = Focus();
    if (old == window) return;
    impl_->focus = window;
    if (old != 0) Deliver(old, msg::WM_KILLFOCUS, window, 0, false);
    // The window that lost it may have moved the focus on already.
    if (window != 0 && impl_->focus == window)
        Deliver(window, msg::WM_SETFOCUS, old, 0, false);
}

Hwnd Desktop::ActiveWindow() const { return impl_->Find(impl_->active) ? impl_->active : 0; }

void Desktop::Activate(Hwnd window) {
    if (window != 0 && (impl_->Find(window) == nullptr || Parent(window) != 0)) return;
    const Hwnd old = ActiveWindow();
    if (old == window) return;
    impl_->active = window;
    if (old != 0) Deliver(old, msg::WM_ACTIVATE, msg::WA_INACTIVE, static_cast<std::intptr_t>(window), false);
    if (window != 0 && impl_->active == window)
        Deliver(window, msg::WM_ACTIVATE, msg::WA_ACTIVE, static_cast<std::intptr_t>(old), false);
}

void Desktop::Minimize(Hwnd window) {
    if (impl_->Find(window) == nullptr || Parent(window) != 0) return;
    // The focus leaves first, then the activation.
    for (Hwnd up = Focus(); up != 0; up = Parent(up)) {
        if (up == window) {
            SetFocus(0);
            break;
        }
    }
    if (ActiveWindow() == window) Activate(0);
    SetMinimized(window, true);
}

void Desktop::Restore(Hwnd window) {
    if (impl_->Find(window) == nullptr || Parent(window) != 0) return;
    SetMinimized(window, false);
    BringToFront(window);
    if (ActiveWindow() == window) impl_->active = 0;  // activated again all the same
    Activate(window);
}

void Desktop::SetClipboardText(const Text& text) { impl_->clipboard = text; }

Text Desktop::ShownText(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return Text();
    return w->holdsWide ? w->wide : SystemToWide(w->text);
}

bool Desktop::TakeNamedMutex(const std::string& name) {
    auto& held = impl_->mutexes;
    if (std::find(held.begin(), held.end(), name) != held.end()) return false;
    held.push_back(name);
    return true;
}

void Desktop::ReleaseNamedMutex(const std::string& name) {
    auto& held = impl_->mutexes;
    held.erase(std::remove(held.begin(), held.end(), name), held.end());
}

}  // namespace aol::sim
