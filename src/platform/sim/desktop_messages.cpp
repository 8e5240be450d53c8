// The simulated desktop: delivering sent and posted messages, a hung or
// ended receiver, the hooks on a window's messages, and the log of what
// every window received.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

// ---- Messages ----------------------------------------------------------------


namespace {

// Mouse and key messages: a person's input when posted.
bool IsInput(std::uint32_t message) {
    switch (message) {
    case msg::WM_LBUTTONDOWN:
    case msg::WM_LBUTTONUP:
    case msg::WM_LBUTTONDBLCLK:
    case msg::WM_KEYDOWN:
    case msg::WM_KEYUP:
    case msg::WM_CHAR:
        return true;
    default:
        return false;
    }
}

}  // namespace

std::intptr_t Desktop::Deliver(Hwnd window, std::uint32_t message,
                               std::uintptr_t wParam, std::intptr_t lParam,
                               bool posted) {
    if (impl_->Find(window) == nullptr) return 0;
    RunHooks(window, message, wParam);
    Impl::Window* w = impl_->Find(window);  // a hook may have closed it
    if (w == nullptr) return 0;
    if (posted && IsInput(message)) {
        // No input reaches a disabled window or one inside a disabled window.
        for (const Impl::Window* up = w; up != nullptr; up = impl_->Find(up->parent)) {
            if (!up->enabled) return 0;
            if (up->parent == 0) break;
        }
    }
    impl_->log.push_back(Delivered{window, message, wParam, lParam, posted, impl_->now});
    if (w->proc) {
        WndProc proc = w->proc;  // the proc may destroy its own window
        std::optional<std::intptr_t> handled = proc(window, message, wParam, lParam);
        if (handled) return *handled;
        w = impl_->Find(window);
        if (w == nullptr) return 0;
    }
    return DefaultHandling(window, message, wParam, lParam);
}

bool Desktop::Send(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam, std::intptr_t* result,
                   double timeoutSeconds, bool abortIfHung) {
    if (result != nullptr) *result = 0;
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return false;
    const Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    CountMessageTo(w->owner);  // may end the process or hang it
    w = impl_->Find(window);
    if (w == nullptr) return false;
    p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    if (p->hung) {
        // Judged hung: given up at once when the sender asked so. Otherwise
        // the sender stays blocked for the whole timeout, then gives up (a
        // process that comes to be judged hung meanwhile changes nothing).
        if (abortIfHung && JudgedHung(w->owner)) return false;
        if (timeoutSeconds > 0) impl_->now += timeoutSeconds;
        NoteGiveUp(timeoutSeconds > 0 ? timeoutSeconds : 0);
        return false;
    }
    if (p->answerDelay > 0) {
        // A slow receiver: the answer comes after its delay, or the sender
        // gives up first (the receiver handles the message all the same).
        const bool inTime = timeoutSeconds >= p->answerDelay;
        impl_->now += inTime ? p->answerDelay : (timeoutSeconds > 0 ? timeoutSeconds : 0);
        if (!inTime) {
            Deliver(window, message, wParam, lParam, false);
            return false;
        }
    }
    std::intptr_t r = Deliver(window, message, wParam, lParam, false);
    if (result != nullptr) *result = r;
    return true;
}

void Desktop::WaitForPlacement(Hwnd window) {
    const Impl::Window* w = impl_->Find(window);
    if (w == nullptr || w->owner == ProgramPid()) return;
    const Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive || !p->hung) return;
    impl_->now += kUnansweredPlacement;
    ++impl_->blockedPlacements;
}

int Desktop::BlockedPlacements() const { return impl_->blockedPlacements; }

bool Desktop::Post(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) {
    if (plat::IsBroadcastHandle(window)) {
        const std::vector<Hwnd> every = impl_->topLevel;
        bool any = false;
        for (Hwnd top : every) any = Post(top, message, wParam, lParam) || any;
        return any;
    }
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return false;
    Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    CountMessageTo(w->owner);  // may end the process or hang it
    w = impl_->Find(window);
    if (w == nullptr) return false;
    p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return false;
    p->queue.push_back(Impl::Queued{window, message, wParam, lParam, impl_->now});
    return true;
}

void Desktop::RunHooks(Hwnd window, std::uint32_t message, std::uintptr_t wParam) {
    // Hooks may add or remove hooks: the ones to run are taken first, and
    // each is looked up again before it runs.
    std::vector<int> due;
    for (const auto& [id, hook] : impl_->hooks)
        if (hook.window == window && !hook.running) due.push_back(id);
    for (int id : due) {
        auto it = impl_->hooks.find(id);
        if (it == impl_->hooks.end() || it->second.running) continue;
        it->second.running = true;
        std::function<void(std::uint32_t, std::uintptr_t)> action = it->second.action;
        action(message, wParam);
        it = impl_->hooks.find(id);
        if (it != impl_->hooks.end()) it->second.running = false;
    }
}

int Desktop::HookMessages(Hwnd window, std::function<void(std::uint32_t message, std::uintptr_t wParam)> hook) {
    const int id = impl_->nextHook++;
    impl_->hooks[id] = Impl::Hook{window, std::move(hook), false};
    return id;
}

void Desktop::Unhook(int hookId) { impl_->hooks.erase(hookId); }

const std::vector<Desktop::Delivered>& Desktop::Log() const { return impl_->log; }

void Desktop::ClearLog() { impl_->log.clear(); }

}  // namespace aol::sim
