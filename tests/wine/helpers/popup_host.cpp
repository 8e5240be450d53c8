// A small Windows program with a pop-up menu of its own open, that the tests
// start beside aolsim.exe to show that a toolbar menu pick leaves another
// program's menu alone. It shows the menu at once (three entries, ids 901 to
// 903) and ends with the id of the entry chosen as its exit code, 0 when the
// menu closed without a choice.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

int main() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND owner = CreateWindowExA(0, "STATIC", "Popup Host", WS_POPUP | WS_VISIBLE, 600, 420,
                                 120, 40, nullptr, nullptr, instance, nullptr);
    if (!owner) return 1;
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 901, "&Delete Everything");
    AppendMenuA(menu, MF_STRING, 902, "&Format");
    AppendMenuA(menu, MF_STRING, 903, "&Send");
    SetForegroundWindow(owner);
    const BOOL id = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTBUTTON, 600, 420,
                                   0, owner, nullptr);
    DestroyMenu(menu);
    DestroyWindow(owner);
    return static_cast<int>(id);
}
