// Sent and posted window messages, with the text-carrying ones converted
// between the library's text and the ANSI code page. Messages to another
// thread's windows are sent with a time limit and the rules of
// send_limits.h, so a hung client cannot hang the program.
#include "platform/win32/win32.h"
#include "platform/codepage.h"
#include "platform/send_limits.h"

#include <vector>


static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16");

namespace aol::plat {

using win32::ToHwnd;
using win32::ToMilliseconds;

namespace {

// Wine honours the time limit of an ANSI-sent WM_GETTEXTLENGTH or
// LB_GETTEXTLEN to another process only once the receiver answers, so a hung
// client would hang the program; sent wide, the limit holds. In the
// single-byte ANSI code page both forms give the same count.
bool SendsWide(UINT message) {
    return message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN;
}

bool SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result, double timeoutSeconds, bool wide) {
    *result = 0;
    wide = wide || SendsWide(message);
    if (window == nullptr || !::IsWindow(window)) return false;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    if (thread == ::GetCurrentThreadId()) {
        *result = wide ? ::SendMessageW(window, message, wParam, lParam)
                       : ::SendMessageA(window, message, wParam, lParam);
        return true;
    }
    // Another thread: as long as it takes to answer, within the limit and
    // what is known of the thread (send_limits.h). A thread the window
    // manager judges hung makes the send return at once.
    const answers::SendPlan plan = answers::PlanSend(thread, timeoutSeconds);
    if (!plan.send) return false;
    DWORD_PTR answer = 0;
    UINT ms = ToMilliseconds(plan.timeoutSeconds);
    if (ms == 0) ms = 1;
    constexpr UINT kFlags = SMTO_NORMAL | SMTO_ABORTIFHUNG;
    LRESULT ok = wide ? ::SendMessageTimeoutW(window, message, wParam, lParam, kFlags, ms,
                                              &answer)
                      : ::SendMessageTimeoutA(window, message, wParam, lParam, kFlags, ms,
                                              &answer);
    // A window that went away meanwhile says nothing about its thread.
    if (ok != 0 || ::IsWindow(window)) answers::NoteAnswer(thread, ok != 0);
    if (ok == 0) return false;
    *result = static_cast<LRESULT>(answer);
    return true;
}

// LB_GETTEXTLEN of one entry: the length in characters, or -1 for no such
// entry or no answer.
long ListTextLength(HWND list, int index, double timeoutSeconds) {
    LRESULT length = 0;
    if (!SendWithTimeout(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0,
                         &length, timeoutSeconds, false))
        return -1;
    if (length < 0) return -1;  // LB_ERR: no such entry
    return static_cast<long>(length);
}

}  // namespace

bool SendToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam, std::intptr_t* result,
                 double timeoutSeconds) {
    LRESULT answer = 0;
    bool ok = SendWithTimeout(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                              static_cast<LPARAM>(lParam), &answer, timeoutSeconds,
                              false);
    if (result != nullptr) *result = ok ? static_cast<std::intptr_t>(answer) : 0;
    return ok;
}

Text SendGetText(Hwnd window, int bufferChars, double timeoutSeconds) {
    if (window == 0 || bufferChars <= 0) return Text();
    // One byte more than announced, so the text is terminated even when the
    // receiver fills the whole buffer without one.
    std::vector<char> buffer(static_cast<std::size_t>(bufferChars) + 1, '\0');
    LRESULT copied = 0;
    if (!SendWithTimeout(ToHwnd(window), WM_GETTEXT,
                         static_cast<WPARAM>(bufferChars),
                         reinterpret_cast<LPARAM>(buffer.data()), &copied,
                         timeoutSeconds, false))
        return Text();
    std::size_t length = 0;
    const std::size_t most = static_cast<std::size_t>(bufferChars) - 1;
    while (length < most && buffer[length] != '\0') ++length;
    return FromAnsi(Ansi(buffer.data(), length));
}

bool SendSetText(Hwnd window, const Text& text, double timeoutSeconds) {
    if (window == 0) return false;
    const Ansi bytes = ToAnsi(text);
    LRESULT answer = 0;
    return SendWithTimeout(ToHwnd(window), WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(bytes.c_str()), &answer,
                           timeoutSeconds, false);
}

bool ListGetText(Hwnd list, int index, Text* text, double timeoutSeconds) {
    if (text != nullptr) text->clear();
    HWND window = ToHwnd(list);
    if (list == 0 || index < 0) return false;

    // The entry is read as UTF-16 (sent with the wide message): Windows then
    // converts an ANSI list's text itself, and Wine, which answers a list of
    // another process in UTF-16 even to an ANSI sender, gives the same bytes.
    // The buffer holds twice the announced length and more, so neither an
    // ANSI nor a UTF-16 answer, nor one that grew a little after the length
    // was asked, can overrun it; an answer that fills the whole buffer may
    // be cut and is read again with its new length. Under Wine LB_GETTEXT to
    // another process
    // waits for a hung receiver whatever its time limit; the length query
    // just before it, which does time out, keeps a hung list from being
    // asked.
    constexpr int kAttempts = 4;
    constexpr std::size_t kSlack = 64;
    long length = ListTextLength(window, index, timeoutSeconds);
    if (length < 0) return false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::size_t capacity = 2 * (static_cast<std::size_t>(length) + 1) + kSlack;
        std::vector<wchar_t> buffer(capacity, L'\0');
        LRESULT answer = 0;
        if (!SendWithTimeout(window, LB_GETTEXT, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(buffer.data()), &answer,
                             timeoutSeconds, true))
            return false;
        if (answer < 0) return false;  // the entry went away meanwhile
        std::size_t read = 0;
        while (read < capacity - 1 && buffer[read] != L'\0') ++read;
        if (read < capacity - 1 || attempt == kAttempts - 1) {
            if (text != nullptr)
                text->assign(reinterpret_cast<const char16_t*>(buffer.data()), read);
            return true;
        }
        // The entry grew past the buffer since its length was asked: ask again.
        long again = ListTextLength(window, index, timeoutSeconds);
        if (again < 0) return false;
        length = again > static_cast<long>(read) ? again : static_cast<long>(read);
    }
    return false;
}

bool PostToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam) {
    // Windows delivers a message posted to window 0 to the calling thread;
    // the seam posts nothing then.
    if (window == 0) return false;
    return ::PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                          static_cast<LPARAM>(lParam)) != FALSE;
}

}  // namespace aol::plat
