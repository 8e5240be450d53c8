// afk.exe: the AFK window beside the America Online client.
//
//   afk.exe [--timer-ms N] [--scan-ms N]
//
// The options are for tests and measurements only: Timer1's interval
// (default 60000 ms) and Chat1's scan interval (default 100 ms).
//
// One AFK window at a time: a start while another afk.exe has its window
// open brings that window to the front and ends at once (one_window.h).
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/win32/one_window.h"
#include "app/win32/win32_form1.h"

namespace {

unsigned NumberAfter(int argc, char** argv, const char* option, unsigned fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) != 0) continue;
        char* end = nullptr;
        const unsigned long value = std::strtoul(argv[i + 1], &end, 10);
        if (end != argv[i + 1] && *end == '\0' && value > 0 && value < 0x7FFFFFFFul)
            return static_cast<unsigned>(value);
    }
    return fallback;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    aol::Win32Form1Options options;
    options.timer1Milliseconds = NumberAfter(__argc, __argv, "--timer-ms", options.timer1Milliseconds);
    options.scanMilliseconds = NumberAfter(__argc, __argv, "--scan-ms", options.scanMilliseconds);

    aol::OneAfkWindow one;
    if (!one.First()) {
        aol::OneAfkWindow::BringOpenWindowForward(aol::Win32Form1::kClassName, 5.0);
        return 0;
    }
    options.closing = [&one] { one.Release(); };

    aol::Win32Form1 form(options);
    if (!form.Open(instance, show)) return 1;
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (aol::plat::win32::TakeDialogKey(message)) continue;  // Tab between the controls
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
