// A small Windows program that the seam tests start as a second process: a
// top-level window of class "AolSeamHost" with the caption given on the
// command line, holding
//   - a standard LISTBOX with three entries, the first carrying as item data
//     the address of a marker text in this process's memory;
//   - an EDIT control with a text;
//   - an ANSI list of its own class "SeamGrowList" whose one entry is longer
//     than the length it reports for it.
// Posting WM_APP + 1 to the top-level window makes its thread sleep for
// wParam milliseconds without handling messages (a hung program).
// The program ends when its top-level window is closed.
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstring>

namespace {

// Windows-1252 bytes: "•" is 0x95, "ø" is 0xF8, "å" is 0xE5.
const char kEntries[][32] = {"Alpha", "B\x95ta \xF8", "Gamma \xE5 long entry"};
const char kEditText[] = "Edit \x95 text";
const char kLongEntry[] = "Longer than it says";
constexpr LRESULT kReportedLength = 4;

char g_marker[16] = "SEAM-MARKER-42";

LRESULT CALLBACK GrowListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case LB_GETCOUNT:
        return 1;
    case LB_GETTEXTLEN:
        return wParam == 0 ? kReportedLength : LB_ERR;
    case LB_GETTEXT:
        if (wParam != 0) return LB_ERR;
        std::memcpy(reinterpret_cast<char*>(lParam), kLongEntry, sizeof kLongEntry);
        return static_cast<LRESULT>(sizeof kLongEntry - 1);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_APP + 1:
        Sleep(static_cast<DWORD>(wParam));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* caption = argc > 1 ? argv[1] : "Seam Host";
    HINSTANCE instance = GetModuleHandleA(nullptr);

    WNDCLASSA hostClass{};
    hostClass.lpfnWndProc = HostProc;
    hostClass.hInstance = instance;
    hostClass.lpszClassName = "AolSeamHost";
    RegisterClassA(&hostClass);

    WNDCLASSA growClass{};
    growClass.lpfnWndProc = GrowListProc;
    growClass.hInstance = instance;
    growClass.lpszClassName = "SeamGrowList";
    RegisterClassA(&growClass);

    HWND host = CreateWindowExA(0, "AolSeamHost", caption, WS_OVERLAPPEDWINDOW, 10, 10,
                                300, 200, nullptr, nullptr, instance, nullptr);
    HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_HASSTRINGS,
                                0, 0, 150, 100, host, nullptr, instance, nullptr);
    for (const char* entry : kEntries)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendMessageA(list, LB_SETITEMDATA, 0, reinterpret_cast<LPARAM>(g_marker));
    CreateWindowExA(0, "EDIT", kEditText, WS_CHILD | WS_VISIBLE, 0, 110, 150, 20, host,
                    nullptr, instance, nullptr);
    CreateWindowExA(0, "SeamGrowList", "", WS_CHILD | WS_VISIBLE, 160, 0, 100, 100, host,
                    nullptr, instance, nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
