// The simulated desktop: the screen's size and twips per pixel, minimized
// windows, and the file system it holds.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

FileSystem& Desktop::Files() { return impl_->files; }

Desktop::Screen Desktop::ScreenSettings() const { return impl_->screen; }

void Desktop::SetScreen(const Screen& screen) { impl_->screen = screen; }

bool Desktop::Minimized(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->minimized;
}

void Desktop::SetMinimized(Hwnd window, bool minimized) {
    if (Impl::Window* w = impl_->Find(window)) w->minimized = minimized;
}

}  // namespace aol::sim
