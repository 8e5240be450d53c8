#include "client/actions.h"

#include "client/window_model.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol {

namespace {

// The two halves of a press, both sent; the second posted when the first
// went unanswered.
bool PressTaken(Hwnd window, std::uint32_t down, std::uint32_t up, std::uintptr_t key) {
    if (window == 0) return false;
    if (!SendChecked(window, down, key, 0, nullptr)) {
        Post(window, up, key, 0);
        return false;
    }
    return SendChecked(window, up, key, 0, nullptr);
}

}  // namespace

void ClickIcon(Hwnd window) { ClickTaken(window); }
void PressSpace(Hwnd window) { SpaceTaken(window); }

bool ClickTaken(Hwnd window) {
    return PressTaken(window, msg::WM_LBUTTONDOWN, msg::WM_LBUTTONUP, 0);
}

bool SpaceTaken(Hwnd window) {
    return PressTaken(window, msg::WM_KEYDOWN, msg::WM_KEYUP, msg::VK_SPACE);
}

void CloseWindow(Hwnd window) { Post(window, msg::WM_CLOSE, 0, 0); }

void UnhideWindow(Hwnd window) {
    if (window != 0) plat::ShowWindowAs(window, msg::SW_SHOW);
}

void HideWindow(Hwnd window) {
    if (window != 0) plat::ShowWindowAs(window, msg::SW_HIDE);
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
