// Reading texts from windows: the buffer sizing, growth and retry rules of
// every text read, one piece of code for the Win32 layer and the simulated
// desktop, above the raw SendForText each of them provides.
//
// Every text read from the client is decoded one way: the client's bytes
// through the library's Windows-1252 table. A wide answer is first turned
// back into those bytes with the system's ANSI code page, the one the window
// manager used to widen them, so a list entry and a caption holding the same
// bytes read the same on a system whose code page is not Windows-1252.
#include <algorithm>
#include <cstdint>

#include "platform/codepage.h"
#include "platform/messages.h"
#include "platform/platform.h"

namespace aol::plat {

namespace {

// Reads of one text before it counts as not readable whole.
constexpr int kTries = 4;

// Extra room beyond twice the announced length.
constexpr std::size_t kSlack = 256;

// A length answer as a count: beyond the bound (a 32-bit answer above 2^31
// arrives negative) it reads as the bound.
std::size_t Bounded(std::intptr_t length) {
    const auto asked = static_cast<std::uintptr_t>(length);
    return asked > kMostTextChars ? kMostTextChars : static_cast<std::size_t>(asked);
}

// Room for a text announced as n characters: twice that (a double-byte code
// page takes up to two bytes a character, and a text that grows between its
// length and its read still fits) and a little more.
std::size_t RoomFor(std::size_t n) { return 2 * n + kSlack; }

Text Decode(const TextReply& reply) {
    return FromAnsi(reply.wide ? WideToSystemAnsi(reply.chars) : reply.bytes);
}

// True when a fresh length agrees with what was read: in units, or, for the
// bytes of a double-byte code page, in characters.
bool Agrees(std::intptr_t fresh, const TextReply& reply) {
    const std::size_t length = static_cast<std::size_t>(static_cast<std::uintptr_t>(fresh));
    if (length == reply.Units()) return true;
    return !reply.wide && length == SystemAnsiToWide(reply.bytes).size();
}

}  // namespace

Text SendGetText(Hwnd window, int bufferChars, double timeoutSeconds) {
    if (window == 0 || bufferChars <= 0) return Text();
    const auto room = static_cast<std::size_t>(bufferChars);
    const TextReply reply = SendForText(window, msg::WM_GETTEXT, room, room, false, timeoutSeconds);
    if (!reply.answered) return Text();
    // A window that ignores the size it was given is held to it.
    return FromAnsi(reply.bytes.substr(0, room - 1));
}

bool ReadWholeText(Hwnd window, Text* text, double timeoutSeconds) {
    if (text != nullptr) text->clear();
    if (window == 0) return false;
    std::intptr_t length = 0;
    if (!SendToWindow(window, msg::WM_GETTEXTLENGTH, 0, 0, &length, timeoutSeconds)) return false;
    std::size_t announced = Bounded(length);
    // A window that works in UTF-16 is read wide: read in ANSI, the window
    // manager would narrow what it holds with look-alikes.
    const bool wide = IsUnicodeWindow(window);
    TextReply previous;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const std::size_t room = RoomFor(announced);
        const TextReply reply =
            SendForText(window, msg::WM_GETTEXT, room, room, wide, timeoutSeconds);
        if (!reply.answered) return false;
        std::intptr_t fresh = 0;
        if (!SendToWindow(window, msg::WM_GETTEXTLENGTH, 0, 0, &fresh, timeoutSeconds))
            return false;
        // A read that left room in its buffer took the text as it stood. It
        // stood still over the read when a fresh length agrees with it, or,
        // for a window whose length answers never agree with its text, when
        // two reads in a row gave the same text.
        const bool filled = reply.Units() + 1 >= room;
        if (!filled && (Agrees(fresh, reply) ||
                        (previous.answered && previous.bytes == reply.bytes &&
                         previous.chars == reply.chars))) {
            if (text != nullptr) *text = Decode(reply);
            return true;
        }
        previous = filled ? TextReply() : reply;
        announced = std::max(Bounded(fresh), std::min(reply.Units(), kMostTextChars));
    }
    return false;
}

namespace {

// One entry of a list box (LB_GETTEXTLEN, LB_GETTEXT) or of a combo box's
// list (CB_GETLBTEXTLEN, CB_GETLBTEXT); both answer LB_ERR (CB_ERR, the same
// -1) for no such entry.
bool EntryText(Hwnd list, std::uint32_t lengthMessage, std::uint32_t textMessage, int index,
               Text* text, double timeoutSeconds) {
    if (text != nullptr) text->clear();
    if (list == 0 || index < 0) return false;
    const auto item = static_cast<std::uintptr_t>(index);
    // Under Wine LB_GETTEXT to another process waits for a hung receiver
    // whatever its time limit; the length query just before it, which does
    // time out, keeps a hung list from being asked.
    std::intptr_t length = 0;
    if (!SendToWindow(list, lengthMessage, item, 0, &length, timeoutSeconds) ||
        length == msg::LB_ERR)
        return false;
    std::size_t announced = Bounded(length);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        // LB_GETTEXT carries no buffer size: the list writes the whole entry.
        // It is read wide, so the answer is UTF-16 whether the list holds
        // ANSI or UTF-16 and whoever's process it is in (Wine answers an ANSI
        // read of another process's list in UTF-16).
        const std::size_t room = RoomFor(announced);
        const TextReply reply = SendForText(list, textMessage, item, room, true, timeoutSeconds);
        if (!reply.answered || reply.result == msg::LB_ERR) return false;
        // An answer that filled the whole buffer may be cut: the entry grew
        // since its length was asked.
        if (reply.Units() + 1 < room) {
            if (text != nullptr) *text = Decode(reply);
            return true;
        }
        std::intptr_t again = 0;
        if (!SendToWindow(list, lengthMessage, item, 0, &again, timeoutSeconds) ||
            again == msg::LB_ERR)
            return false;
        announced = std::max(Bounded(again), std::min(reply.Units(), kMostTextChars));
    }
    return false;
}

}  // namespace

bool ListGetText(Hwnd list, int index, Text* text, double timeoutSeconds) {
    return EntryText(list, msg::LB_GETTEXTLEN, msg::LB_GETTEXT, index, text, timeoutSeconds);
}

bool ComboGetText(Hwnd combo, int index, Text* text, double timeoutSeconds) {
    return EntryText(combo, msg::CB_GETLBTEXTLEN, msg::CB_GETLBTEXT, index, text,
                     timeoutSeconds);
}

}  // namespace aol::plat
