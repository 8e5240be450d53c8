// The simulated desktop: what the standard controls (edits, lists, combo
// boxes, buttons) and every window do with a message no procedure handled.
#include "platform/sim/desktop_state.h"

#include <algorithm>

namespace aol::sim {

using namespace detail;

// Handles the messages of an edit control once DefaultHandling has found the window, so the lookup
// result is used unchecked. Anything not listed answers 0.
std::intptr_t Desktop::EditMessage(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
    Impl::Window* w = impl_->Find(window);
    // Selection offsets count units of whichever form the edit holds, so the length must come from
    // the same one.
    const std::size_t length = w->holdsWide ? w->wide.size() : w->text.size();
    // The text may have become shorter since the selection was set. The end is clamped first and
    // the start then against it: 4 to 9 in a text of 6 becomes 4 to 6, and 8 to 9 becomes an empty
    // selection at 6.
    w->selEnd = std::min(w->selEnd, length);
    w->selStart = std::min(w->selStart, w->selEnd);
    switch (message) {
    case msg::EM_GETSEL: {
        if (auto* start = reinterpret_cast<std::uint32_t*>(wParam))
            *start = static_cast<std::uint32_t>(w->selStart);
        if (auto* end = reinterpret_cast<std::uint32_t*>(lParam))
            *end = static_cast<std::uint32_t>(w->selEnd);
        // Both ends are packed into 16 bits each, so 2 to 5 answers 2 + 5 * 65536 = 327682. Past
        // 65535 only the values written through the pointers are whole.
        return static_cast<std::intptr_t>((w->selStart & 0xFFFF) | ((w->selEnd & 0xFFFF) << 16));
    }
    case msg::EM_SETSEL: {
        // A start of -1 takes the selection away (the caret stays); an end
        // of -1, or past the text, is the end of the text.
        const auto start = static_cast<std::intptr_t>(wParam);
        if (start == -1) {
            w->selStart = w->selEnd;
            return 1;
        }
        auto at = [length](std::intptr_t v) {
            return v < 0 || static_cast<std::size_t>(v) > length ? length : static_cast<std::size_t>(v);
        };
        // The two ends may come in either order. In a text of 5, the pair 3 and 1 selects 1 to 3,
        // and 4 and -1 selects 4 to 5.
        w->selStart = std::min(at(start), at(lParam));
        w->selEnd = std::max(at(start), at(lParam));
        return 1;
    }
    case msg::WM_CHAR:
    case msg::WM_PASTE: {
        const bool typed = message == msg::WM_CHAR;
        // Control codes and 127 leave the text alone and send no notification. The upper limit
        // lets the narrowing cast to one byte below lose nothing.
        if (typed && (wParam < 32 || wParam > 255 || wParam == 127)) return 0;
        // With nothing selected the count is 0 and the replacement becomes an insertion at the
        // caret. The clamping above keeps the start within the text, which replace requires, as it
        // throws beyond the end.
        const std::size_t from = w->selStart, count = w->selEnd - w->selStart;
        std::size_t put = 0;
        if (typed && !w->holdsWide) {
            w->text.replace(from, count, 1, static_cast<char>(static_cast<unsigned char>(wParam)));
            put = 1;
        } else {
            // A paste, or a character typed into an edit that is already wide, goes through
            // UTF-16. The first paste turns a narrow edit wide, and it stays so until WM_SETTEXT.
            const Text in = typed ? SystemToWide(Ansi(1, static_cast<char>(wParam))) : impl_->clipboard;
            Text content = w->holdsWide ? w->wide : SystemToWide(w->text);
            content.replace(from, count, in);
            w->holdsWide = true;
            w->wide = content;
            // Both forms are kept in step, because WM_GETTEXT and WM_GETTEXTLENGTH read only the
            // narrow one.
            w->text = WideToSystem(content);
            put = in.size();
        }
        // The caret is moved before the parent is told, so a parent that asks for the selection
        // while handling EN_CHANGE gets the new one.
        w->selStart = w->selEnd = from + put;
        if (w->parent != 0)
            Deliver(w->parent, msg::WM_COMMAND, std::uintptr_t{msg::EN_CHANGE} << 16,
                    static_cast<std::intptr_t>(window), false);
        return 0;
    }
    default:
        return 0;
    }
}

// Works in two stages: the first switch answers messages common to all windows and returns, and
// what is left goes to the rules of the window's behaviour. A common message therefore never
// reaches the control-specific code.
std::intptr_t Desktop::DefaultHandling(Hwnd window, std::uint32_t message,
                               std::uintptr_t wParam, std::intptr_t lParam) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return 0;

    // Messages every window understands.
    switch (message) {
    case msg::WM_SETTEXT: {
        const char* in = reinterpret_cast<const char*>(lParam);
        w->text = in ? Ansi(in) : Ansi();
        // An edit's caret then stands at the start, as on Windows.
        w->holdsWide = false;
        w->wide.clear();
        w->selStart = w->selEnd = 0;
        return 1;
    }
    case msg::WM_GETTEXT: {
        // A capacity of 0 must leave here, since the wParam - 1 used below would wrap round to a
        // huge count.
        if (wParam == 0 || lParam == 0) return 0;
        // The buffer's address is the key that tells which form the caller expects. For a wide
        // one, wParam counts 16-bit units.
        auto buffer = impl_->textBuffers.find(lParam);
        if (buffer != impl_->textBuffers.end() && buffer->second.wide) {
            // A buffer in UTF-16: the text widened with the code page.
            const Text wide = SystemToWide(w->text);
            auto* out = reinterpret_cast<char16_t*>(lParam);
            const std::size_t n = std::min<std::size_t>(wide.size(), wParam - 1);
            std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(n), out);
            out[n] = u'\0';
            return static_cast<std::intptr_t>(n);
        }
        char* out = reinterpret_cast<char*>(lParam);
        // One place is kept for the terminator, which the answer doesn't count: "Hello" with a
        // capacity of 5 copies "Hell" and returns 4.
        std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return static_cast<std::intptr_t>(n);
    }
    case msg::WM_GETTEXTLENGTH:
        return static_cast<std::intptr_t>(w->text.size());
    case msg::WM_CLOSE:
        // The window record isn't touched after this call, as the window is being destroyed.
        DestroyWindow(window);
        return 0;
    case msg::WM_ACTIVATE:
        // DefWindowProc: a window activated (and not minimized) takes the focus.
        if (wParam != msg::WA_INACTIVE && w->parent == 0 && !w->minimized) SetFocus(window);
        return 0;
    default:
        break;
    }

    // The index is unsigned, so a caller's -1 arrives as a huge number and fails the test, as does
    // any index into an empty list.
    auto inRange = [w](std::uintptr_t index) { return index < w->items.size(); };

    switch (w->behaviour) {
    case Behaviour::Plain:
        return 0;

    case Behaviour::Edit:
        return EditMessage(window, message, wParam, lParam);

    case Behaviour::ListBox:
        switch (message) {
        case msg::LB_ADDSTRING: {
            const char* in = reinterpret_cast<const char*>(lParam);
            // New items go to the end, so the index held as the selection still names the same
            // item. A null string is stored as an empty one.
            w->items.push_back(ListItem{in ? Ansi(in) : Ansi(), 0});
            return static_cast<std::intptr_t>(w->items.size() - 1);
        }
        case msg::LB_GETTEXT:
            if (!inRange(wParam)) return msg::LB_ERR;
            return AnswerText(lParam, w->items[wParam].text);
        case msg::LB_GETTEXTLEN:
            if (!inRange(wParam)) return msg::LB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].text.size());
        case msg::LB_GETCOUNT:
            return static_cast<std::intptr_t>(w->items.size());
        case msg::LB_SETCURSEL:
            // An index out of range, -1 included, takes the selection away and still answers
            // LB_ERR.
            if (!inRange(wParam)) {
                w->selection = -1;
                return msg::LB_ERR;
            }
            w->selection = static_cast<int>(wParam);
            return w->selection;
        case msg::LB_GETCURSEL:
            return w->selection;
        case msg::LB_GETITEMDATA:
            if (!inRange(wParam)) return msg::LB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].data);
        case msg::LB_SETITEMDATA:
            if (!inRange(wParam)) return msg::LB_ERR;
            // Item data is kept in 32 bits; higher bits of lParam are dropped.
            w->items[wParam].data = static_cast<std::uint32_t>(lParam);
            return 0;
        case msg::LB_DELETESTRING:
            if (!inRange(wParam)) return msg::LB_ERR;
            w->items.erase(w->items.begin() + static_cast<std::ptrdiff_t>(wParam));
            // The selection follows its item. With item 3 selected, deleting 1 makes it 2,
            // deleting 3 leaves none, and deleting 5 changes nothing.
            if (w->selection == static_cast<int>(wParam)) {
                w->selection = -1;
            } else if (w->selection > static_cast<int>(wParam)) {
                --w->selection;
            }
            return static_cast<std::intptr_t>(w->items.size());
        case msg::LB_RESETCONTENT:
            w->items.clear();
            w->selection = -1;
            return 0;
        default:
            return 0;
        }

    case Behaviour::ComboBox:
        switch (message) {
        case msg::CB_ADDSTRING: {
            const char* in = reinterpret_cast<const char*>(lParam);
            w->items.push_back(ListItem{in ? Ansi(in) : Ansi(), 0});
            return static_cast<std::intptr_t>(w->items.size() - 1);
        }
        case msg::CB_GETCOUNT:
            return static_cast<std::intptr_t>(w->items.size());
        case msg::CB_GETLBTEXT:
            if (!inRange(wParam)) return msg::CB_ERR;
            return AnswerText(lParam, w->items[wParam].text);
        case msg::CB_GETLBTEXTLEN:
            if (!inRange(wParam)) return msg::CB_ERR;
            return static_cast<std::intptr_t>(w->items[wParam].text.size());
        case msg::CB_RESETCONTENT:
            w->items.clear();
            w->selection = -1;
            w->text.clear();
            return 0;
        case msg::CB_SETCURSEL:
            if (!inRange(wParam)) {
                w->selection = -1;
                w->text.clear();
                return msg::CB_ERR;
            }
            w->selection = static_cast<int>(wParam);
            // The combo box's own text mirrors the chosen item, so WM_GETTEXT answers it. Clearing
            // the selection or the items therefore clears the text too.
            w->text = w->items[wParam].text;
            return w->selection;
        case msg::CB_GETCURSEL:
            return w->selection;
        default:
            return 0;
        }

    case Behaviour::CheckBox:
    case Behaviour::Button: {
        bool clicked = false;
        if (message == msg::WM_LBUTTONDOWN) {
            w->mouseDown = true;
        } else if (message == msg::WM_LBUTTONUP) {
            // A release counts as a click only after a press on the same control. The flag is
            // dropped at once, so a second release does nothing.
            clicked = w->mouseDown;
            w->mouseDown = false;
        } else if (message == msg::WM_KEYDOWN && wParam == msg::VK_SPACE) {
            // Repeated key-down messages only set the flag again; the single click comes with the
            // key's release.
            w->spaceDown = true;
        } else if (message == msg::WM_KEYUP && wParam == msg::VK_SPACE) {
            clicked = w->spaceDown;
            w->spaceDown = false;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_GETCHECK) {
            return w->checked ? 1 : 0;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_SETCHECK) {
            // Setting the mark this way doesn't count as a click, so the parent isn't told.
            w->checked = wParam != 0;
            return 0;
        }
        if (clicked) {
            // The mark is flipped before the parent is told, so a BM_GETCHECK sent while it
            // handles WM_COMMAND reads the new state.
            if (w->behaviour == Behaviour::CheckBox) w->checked = !w->checked;
            Hwnd parent = w->parent;
            if (parent != 0) {
                Deliver(parent, msg::WM_COMMAND, 0, static_cast<std::intptr_t>(window),
                        false);
            }
        }
        return 0;
    }
    }
    return 0;
}

}  // namespace aol::sim
