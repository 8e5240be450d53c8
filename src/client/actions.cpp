#include "client/actions.h"

#include "client/client_lock.h"
#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

void ClickIcon(Hwnd window) {
    const ClientLock lock(window);
    if (!lock.Held()) return;

    if (window == 0) return;
    Send(window, msg::WM_LBUTTONDOWN, 0, 0);
    Send(window, msg::WM_LBUTTONUP, 0, 0);
}

void PressSpace(Hwnd window) {
    const ClientLock lock(window);
    if (!lock.Held()) return;

    if (window == 0) return;
    Send(window, msg::WM_KEYDOWN, msg::VK_SPACE, 0);
    Send(window, msg::WM_KEYUP, msg::VK_SPACE, 0);
}

void CloseWindow(Hwnd window) {
    const ClientLock lock(window);
    if (lock.Held()) Post(window, msg::WM_CLOSE, 0, 0);
}

// Another thread's window is shown or hidden when its thread gets to it, so
// a hung client cannot hold the caller; the program's own window at once.
void UnhideWindow(Hwnd window) {
    if (window != 0) plat::ShowWindowWithoutWaiting(window, msg::SW_SHOW);
}

void HideWindow(Hwnd window) {
    if (window != 0) plat::ShowWindowWithoutWaiting(window, msg::SW_HIDE);
}

void DragForm(Hwnd window) {
    if (window == 0) return;
    plat::ReleaseMouseCapture();
    // SC_MOVE with 2 in the reserved low bits, widened with its sign: the
    // window manager reads the command from the low 16 bits and starts the
    // move as from the caption.
    Send(window, msg::WM_SYSCOMMAND, msg::SC_MOVE_BY_BODY, 0);
}

}  // namespace aol
