// Sent and posted window messages, the raw call of the text reads (the
// reading rules are in platform/text_reads.cpp) and the system's code-page
// conversion. Messages to another thread's windows are sent with a time
// limit and the rules of send_limits.h, so a hung client cannot hang the
// program.
#include "platform/win32/win32.h"
#include "platform/codepage.h"
#include "platform/send_limits.h"

#include <new>
#include <vector>


static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16");

namespace aol::plat {

using win32::ToHwnd;
using win32::ToMilliseconds;

namespace {

// Wine honours the time limit of an ANSI-sent WM_GETTEXTLENGTH or
// LB_GETTEXTLEN to another process only once the receiver answers, so a hung
// client would hang the program; sent wide, the limit holds. In a
// single-byte ANSI code page both forms give the same count (the text reads
// allow for a double-byte one).
bool SendsWide(UINT message) {
    return message == WM_GETTEXTLENGTH || message == LB_GETTEXTLEN;
}

bool SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                     LRESULT* result, double timeoutSeconds, bool wide) {
    *result = 0;
    wide = wide || SendsWide(message);
    // The broadcast handle is no single window; no thread owns a window that
    // is not there (one question to the window manager instead of two: under
    // Wine each is a round trip to its server).
    if (window == nullptr || IsBroadcastHandle(win32::FromHwnd(window))) return false;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    if (thread == 0) return false;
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
    if (ok != 0 || ::IsWindow(window)) answers::NoteAnswer(thread, plan, ok != 0);
    if (ok == 0) return false;
    *result = static_cast<LRESULT>(answer);
    return true;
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

TextReply SendForText(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                      std::size_t bufferUnits, bool wide, double timeoutSeconds) {
    TextReply reply;
    reply.wide = wide;
    if (window == 0 || bufferUnits == 0) return reply;
    try {
        // One unit more than announced, always zero, so the content ends
        // even when the receiver fills the whole buffer without a terminator.
        LRESULT answer = 0;
        if (wide) {
            std::vector<wchar_t> buffer(bufferUnits + 1, L'\0');
            if (!SendWithTimeout(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                                 reinterpret_cast<LPARAM>(buffer.data()), &answer,
                                 timeoutSeconds, true))
                return reply;
            std::size_t n = 0;
            while (n < bufferUnits && buffer[n] != L'\0') ++n;
            reply.chars.assign(reinterpret_cast<const char16_t*>(buffer.data()), n);
        } else {
            std::vector<char> buffer(bufferUnits + 1, '\0');
            if (!SendWithTimeout(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                                 reinterpret_cast<LPARAM>(buffer.data()), &answer,
                                 timeoutSeconds, false))
                return reply;
            std::size_t n = 0;
            while (n < bufferUnits && buffer[n] != '\0') ++n;
            reply.bytes.assign(buffer.data(), n);
        }
        reply.answered = true;
        reply.result = static_cast<std::intptr_t>(answer);
    } catch (const std::bad_alloc&) {
        // No room for the buffer: the text is not read.
        return TextReply{};
    }
    return reply;
}

bool IsUnicodeWindow(Hwnd window) {
    return win32::IsOneWindow(window) && ::IsWindowUnicode(ToHwnd(window)) != FALSE;
}

Ansi WideToSystemAnsi(const Text& wide) {
    if (wide.empty()) return Ansi();
    const auto* in = reinterpret_cast<const wchar_t*>(wide.data());
    const int units = static_cast<int>(wide.size());
    // No best fit: a character the code page lacks is "?", as a text sent
    // to the client has it, not a look-alike such as "8" for the infinity
    // sign.
    constexpr DWORD kFlags = WC_NO_BEST_FIT_CHARS;
    const int size =
        ::WideCharToMultiByte(CP_ACP, kFlags, in, units, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return Ansi();
    Ansi bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, kFlags, in, units, &bytes[0], size, nullptr, nullptr);
    return bytes;
}

Text SystemAnsiToWide(const Ansi& bytes) {
    if (bytes.empty()) return Text();
    const int units = static_cast<int>(bytes.size());
    const int size = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), units, nullptr, 0);
    if (size <= 0) return Text();
    std::vector<wchar_t> wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), units, wide.data(), size);
    return Text(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
}

bool SendSetText(Hwnd window, const Text& text, double timeoutSeconds) {
    if (window == 0) return false;
    const Ansi bytes = ToAnsi(text);
    LRESULT answer = 0;
    return SendWithTimeout(ToHwnd(window), WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(bytes.c_str()), &answer,
                           timeoutSeconds, false);
}

bool PostToWindow(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                 std::intptr_t lParam) {
    // Windows delivers a message posted to window 0 to the calling thread,
    // and one posted to the broadcast handle to every top-level window; the
    // seam posts only to one window that exists.
    if (!win32::IsOneWindow(window)) return false;
    return ::PostMessageA(ToHwnd(window), message, static_cast<WPARAM>(wParam),
                          static_cast<LPARAM>(lParam)) != FALSE;
}

}  // namespace aol::plat
