// aoldrv.exe: the routine runs against whatever client is running, and the
// driver's program lists are real, hidden LISTBOX and COMBOBOX controls of
// its own.
#include <string>

#include "driver/driver.h"
#include "platform/codepage.h"
#include "platform/win32/win32.h"

namespace aol::driver {
namespace {

using plat::win32::FromHwnd;
using plat::win32::ToHwnd;

// Keeps no state: the routine acts on a client outside the driver, so there are no events to hand
// back. The empty transcript is never mistaken for a real one, because StartSession refuses
// --transcript before it makes this object.
class WindowsSession : public Session {
public:
    std::vector<Text> Transcript() override { return {}; }
};

}  // namespace

// Both refusals are thrown before a session exists, so a caller that gets a pointer back knows
// neither option was given.
std::unique_ptr<Session> StartSession(const Options& options) {
    if (options.fixtureGiven) {
        throw BadCall("--fixture is for the simulated client; aoldrv.exe drives the "
                      "client that is running");
    }
    if (options.transcript) {
        throw BadCall("--transcript is for the simulated client; aoldrv.exe cannot "
                      "see what the running client received");
    }
    return std::make_unique<WindowsSession>();
}

std::vector<std::string> SessionFixtures() { return {}; }

// The list lives in a hidden top-level window of the driver's own, so that
// it is a child control as in any program.
Hwnd CreateProgramList(ListType type) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // Without WS_VISIBLE the holder never shows, and the list inside it stays hidden with it.
    HWND holder = CreateWindowExA(0, "STATIC", "aoldrv", WS_OVERLAPPED, 0, 0, 200, 200,
                                  nullptr, nullptr, instance, nullptr);
    if (!holder) return 0;
    HWND list = type == ListType::ComboBox
                    ? CreateWindowExA(0, "COMBOBOX", "",
                                      WS_CHILD | CBS_DROPDOWN | WS_VSCROLL, 0, 0, 150, 150,
                                      holder, nullptr, instance, nullptr)
                    : CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VSCROLL, 0, 0,
                                      150, 150, holder, nullptr, instance, nullptr);
    // The caller only ever learns the list's handle, so a holder left without a list could no
    // longer be reached and has to go here.
    if (!list) {
        DestroyWindow(holder);
        return 0;
    }
    return FromHwnd(list);
}

// The type must be the one the list was created with: list boxes and combo boxes answer different
// message numbers for the same question.
std::vector<Text> ProgramListItems(Hwnd list, ListType type) {
    std::vector<Text> items;
    HWND h = ToHwnd(list);
    const bool combo = type == ListType::ComboBox;
    // A failed count is negative, so the loop does not run and the result is empty.
    LRESULT count = SendMessageA(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageA(h, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                                      static_cast<WPARAM>(i), 0);
        // An item whose length cannot be read still takes its place as an empty text, so that
        // positions in the result match the control's indexes.
        if (length < 0) {
            items.emplace_back();
            continue;
        }
        // The extra byte is for the terminating zero: "Hello" reports 5, gets a buffer of 6, and
        // is cut back to the 5 bytes copied.
        std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
        LRESULT got = SendMessageA(h, combo ? CB_GETLBTEXT : LB_GETTEXT,
                                   static_cast<WPARAM>(i),
                                   reinterpret_cast<LPARAM>(&buffer[0]));
        buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        items.push_back(FromAnsi(buffer));
    }
    return items;
}

Hwnd CreateProgramTextBox(const Text& text) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HWND holder = CreateWindowExA(0, "STATIC", "aoldrv", WS_OVERLAPPED, 0, 0, 200, 200,
                                  nullptr, nullptr, instance, nullptr);
    if (!holder) return 0;
    HWND box = CreateWindowExA(0, "EDIT", "",
                               WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL, 0,
                               0, 150, 150, holder, nullptr, instance, nullptr);
    if (!box) {
        DestroyWindow(holder);
        return 0;
    }
    SendMessageA(box, EM_SETLIMITTEXT, 0, 0);  // as long as the system allows
    // Named so that the bytes outlive the send, which returns only after the control has taken its
    // copy.
    const Ansi bytes = ToAnsi(text);
    SendMessageA(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bytes.c_str()));
    return FromHwnd(box);
}

Text ProgramTextBoxText(Hwnd textBox) {
    HWND h = ToHwnd(textBox);
    const int length = GetWindowTextLengthA(h);
    // Zero means an empty box or a failed call; both read as empty text.
    if (length <= 0) return Text();
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    // The size passed counts the terminating zero. The reported length may exceed what is copied,
    // so the result is trimmed to the count returned here.
    const int got = GetWindowTextA(h, &buffer[0], length + 1);
    buffer.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return FromAnsi(buffer);
}

// The text box sits in a holder just as a list does, so the same teardown fits.
void DestroyProgramTextBox(Hwnd textBox) { DestroyProgramList(textBox); }

// Hidden, at the screen's top-left corner, 200 by 150 pixels.
Hwnd CreateProgramWindow() {
    HWND window = CreateWindowExA(0, "STATIC", "aoldrv", WS_OVERLAPPED | WS_CAPTION, 0, 0,
                                  200, 150, nullptr, nullptr, GetModuleHandleA(nullptr),
                                  nullptr);
    return FromHwnd(window);
}

void DestroyProgramWindow(Hwnd window) {
    if (window != 0) DestroyWindow(ToHwnd(window));
}

// Destroying the holder takes its child control with it; destroying the control alone would leave
// the holder behind. Call it on the thread that created the control, as Windows lets no other
// thread destroy a window.
void DestroyProgramList(Hwnd list) {
    HWND h = ToHwnd(list);
    HWND holder = GetParent(h);
    DestroyWindow(holder ? holder : h);
}

}  // namespace aol::driver
