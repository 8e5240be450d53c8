// plain_view_reader.exe: the plainest reader of the client's chat view, a
// yardstick for what the AFK tool's reading costs. Every 100 ms (a window
// timer, its messages pumped) it finds the first chat room's view as the
// library does (the frame, its area, the first "AOL Child" holding a
// "RICHCNTL", that child's first "RICHCNTL"), asks its length with
// WM_GETTEXTLENGTH and reads its whole text with WM_GETTEXT into a buffer
// of that size, and does nothing more with it. Runs until it is ended.
//
//   plain_view_reader.exe [--interval-ms N]
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

HWND FindView() {
    HWND frame = FindWindowA("AOL Frame25", nullptr);
    HWND area = frame ? FindWindowExA(frame, nullptr, "MDIClient", nullptr) : nullptr;
    if (!area) return nullptr;
    for (HWND child = FindWindowExA(area, nullptr, "AOL Child", nullptr); child;
         child = FindWindowExA(area, child, "AOL Child", nullptr)) {
        if (HWND view = FindWindowExA(child, nullptr, "RICHCNTL", nullptr)) return view;
    }
    return nullptr;
}

void ReadOnce() {
    HWND view = FindView();
    if (!view) return;
    const LRESULT length = SendMessageA(view, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return;
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    SendMessageA(view, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
}

}  // namespace

int main(int argc, char** argv) {
    UINT interval = 100;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--interval-ms") == 0) interval = static_cast<UINT>(std::atoi(argv[i + 1]));
    if (SetTimer(nullptr, 0, interval, nullptr) == 0) return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) ReadOnce();
        DispatchMessageA(&message);
    }
    return 0;
}
