// The simulated desktop: text messages as the window manager carries them
// between an ANSI and a UTF-16 side, with the system's ANSI code page, and
// Wine's UTF-16 answer to an ANSI read of another process's list.
#include <algorithm>
#include <array>
#include <new>

#include "platform/codepage.h"
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

namespace {

// Windows-1251 (Cyrillic), the bytes 0x80..0xFF; the lower half is ASCII.
// 0x98, which the page leaves undefined, maps to itself, as the system's
// conversion does.
constexpr std::array<char16_t, 128> k1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// A few of the system's look-alikes for characters the code page lacks
// (ASCII, so the same in both pages); -1 for none.
int LookAlike(char16_t c) {
    switch (c) {
    case 0x221E: return '8';  // infinity
    case 0x03A9: return 'O';  // Greek capital Omega
    case 0x0100: return 'A';  // A with macron
    case 0x0101: return 'a';  // a with macron
    default: return -1;
    }
}

bool IsListRead(std::uint32_t message) {
    return message == msg::LB_GETTEXT || message == msg::CB_GETLBTEXT;
}

// A message's answer in the sender's units: a count converted, an error
// (LB_ERR, CB_ERR) as it is.
std::intptr_t Recount(std::intptr_t answer, std::size_t units) {
    return answer < 0 ? answer : static_cast<std::intptr_t>(units);
}

}  // namespace

bool Desktop::SetAnsiCodePage(unsigned codePage) {
    if (codePage != 1252 && codePage != 1251) return false;
    impl_->codePage = codePage;
    return true;
}

unsigned Desktop::AnsiCodePage() const { return impl_->codePage; }

Text Desktop::SystemToWide(const Ansi& bytes) const {
    if (impl_->codePage == 1252) return FromAnsi(bytes);
    Text wide;
    wide.reserve(bytes.size());
    for (char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        wide.push_back(byte < 0x80 ? char16_t{byte} : k1251[byte - 0x80u]);
    }
    return wide;
}

Ansi Desktop::WideToSystem(const Text& wide, bool lookAlikes) const {
    Ansi bytes;
    bytes.reserve(wide.size());
    for (char16_t c : wide) {
        int byte = -1;
        if (c < 0x80) {
            byte = c;
        } else if (impl_->codePage == 1252) {
            if (AnsiCanHold(Text(1, c))) byte = static_cast<unsigned char>(ToAnsi(Text(1, c))[0]);
        } else {
            const auto at = std::find(k1251.begin(), k1251.end(), c);
            if (at != k1251.end()) byte = 0x80 + static_cast<int>(at - k1251.begin());
        }
        if (byte < 0 && lookAlikes) byte = LookAlike(c);
        bytes.push_back(static_cast<char>(byte < 0 ? '?' : byte));
    }
    return bytes;
}

void Desktop::SetUnicode(Hwnd window, bool unicode) {
    if (Impl::Window* w = impl_->Find(window)) w->unicode = unicode;
}

bool Desktop::Unicode(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->unicode;
}

void Desktop::SetUtf16ListAnswers(bool on) { impl_->utf16ListAnswers = on; }

int Desktop::BufferOverruns() const { return impl_->overruns; }

std::intptr_t Desktop::AnswerText(std::intptr_t lParam, const Ansi& text) {
    if (lParam == 0) return msg::LB_ERR;
    const auto length = static_cast<std::intptr_t>(text.size());
    auto buffer = impl_->textBuffers.find(lParam);
    if (buffer == impl_->textBuffers.end()) {
        char* out = reinterpret_cast<char*>(lParam);
        std::copy(text.begin(), text.end(), out);
        out[text.size()] = '\0';
        return length;
    }
    const std::size_t room = buffer->second.units;
    if (buffer->second.wide) {
        const Text wide = SystemToWide(text);
        auto* out = reinterpret_cast<char16_t*>(lParam);
        const std::size_t n = std::min(wide.size(), room);
        std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(n), out);
        if (n < room) out[n] = u'\0';
        else ++impl_->overruns;
        return static_cast<std::intptr_t>(wide.size());
    }
    char* out = reinterpret_cast<char*>(lParam);
    const std::size_t n = std::min(text.size(), room);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), out);
    if (n < room) out[n] = '\0';
    else ++impl_->overruns;
    return length;
}

plat::TextReply Desktop::SendText(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                  std::size_t bufferUnits, bool wide, double timeoutSeconds,
                                  bool abortIfHung) {
    plat::TextReply reply;
    reply.wide = wide;
    // As Send: counted for a fault run (which may end or hang the receiver
    // at this very message), and a hung receiver costs the whole timeout.
    const Impl::Window* w = impl_->Find(window);
    if (w == nullptr || bufferUnits == 0) return reply;
    const Impl::Process* p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return reply;
    CountMessageTo(w->owner);
    w = impl_->Find(window);
    if (w == nullptr) return reply;
    p = impl_->FindProcess(w->owner);
    if (p == nullptr || !p->alive) return reply;
    if (p->hung) {
        if (abortIfHung && JudgedHung(w->owner)) return reply;
        if (timeoutSeconds > 0) impl_->now += timeoutSeconds;
        NoteGiveUp(timeoutSeconds > 0 ? timeoutSeconds : 0);
        return reply;
    }
    if (p->answerDelay > 0) {
        // A slow receiver (as Send): a read it answers too late gives nothing.
        const bool inTime = timeoutSeconds >= p->answerDelay;
        impl_->now += inTime ? p->answerDelay : (timeoutSeconds > 0 ? timeoutSeconds : 0);
        if (!inTime) return reply;
    }
    const bool sized = message == msg::WM_GETTEXT;
    const bool windowWide = w->unicode;

    // Hands the window a zeroed buffer of units units in its own form (one
    // more, always zero, ends whatever it wrote) and delivers the message.
    std::vector<char> bytes;
    std::vector<char16_t> chars;
    auto deliver = [&](std::size_t units, bool inWide, std::uintptr_t wp) {
        std::intptr_t at = 0;
        if (inWide) {
            chars.assign(units + 1, u'\0');
            at = reinterpret_cast<std::intptr_t>(chars.data());
        } else {
            bytes.assign(units + 1, '\0');
            at = reinterpret_cast<std::intptr_t>(bytes.data());
        }
        impl_->textBuffers[at] = Impl::TextBuffer{units, inWide};
        const std::intptr_t answer = Deliver(window, message, wp, at, false);
        impl_->textBuffers.erase(at);
        return answer;
    };
    auto ansiContent = [&](std::size_t most) {
        std::size_t n = 0;
        while (n < most && bytes[n] != '\0') ++n;
        return Ansi(bytes.data(), n);
    };
    auto wideContent = [&](std::size_t most) {
        std::size_t n = 0;
        while (n < most && chars[n] != u'\0') ++n;
        return Text(chars.data(), n);
    };
    // WM_GETTEXT never gives more than its size less the terminator; a list
    // read gives what fits in the sender's buffer.
    const std::size_t most = sized ? bufferUnits - 1 : bufferUnits;

    if (wide == windowWide) {
        reply.result = deliver(bufferUnits, wide, wParam);
        if (wide) reply.chars = wideContent(bufferUnits);
        else reply.bytes = ansiContent(bufferUnits);
    } else if (!wide && IsListRead(message) && impl_->utf16ListAnswers &&
               w->owner != ProgramPid()) {
        // Wine: the UTF-16 answer lands in the ANSI buffer as it is.
        const std::size_t units = bufferUnits / 2;
        reply.result = deliver(units, true, wParam);
        Ansi raw;
        for (std::size_t i = 0; i < units + 1 && raw.size() < bufferUnits; ++i) {
            raw.push_back(static_cast<char>(chars[i] & 0xFF));
            if (raw.size() < bufferUnits) raw.push_back(static_cast<char>(chars[i] >> 8));
        }
        reply.bytes = raw.substr(0, raw.find('\0'));
    } else if (wide) {
        // An ANSI window read wide: up to two bytes a character for it, its
        // answer widened with the code page.
        const std::size_t units = 2 * bufferUnits;
        const std::intptr_t answer = deliver(units, false, sized ? units : wParam);
        reply.chars = SystemToWide(ansiContent(units)).substr(0, most);
        reply.result = Recount(answer, reply.chars.size());
    } else {
        // A UTF-16 window read in ANSI: its answer narrowed with the code page.
        const std::intptr_t answer = deliver(bufferUnits, true, wParam);
        reply.bytes = WideToSystem(wideContent(bufferUnits)).substr(0, most);
        reply.result = Recount(answer, reply.bytes.size());
    }
    reply.answered = true;
    return reply;
}

}  // namespace aol::sim
