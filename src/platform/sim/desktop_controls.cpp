// The simulated desktop: what the standard controls (edits, lists, combo
// boxes, buttons) and every window do with a message no procedure handled.
#include "platform/sim/desktop_state.h"

#include <algorithm>

namespace aol::sim {

using namespace detail;

// Acts as the fallback for a message the window's own procedure left alone, working directly on
// the window's stored state. Messages common to all windows (text, close) are answered first and
// return at once, so the per-behaviour code sees none of them; the rest goes to the branch for the
// window's behaviour. List and combo answers to text requests leave through AnswerText, while
// WM_GETTEXT fills its buffer here. A completed click re-enters Deliver to tell the parent, so
// handlers can run, and change windows, before this call returns. A window that no longer exists,
// or a message its behaviour does not know, yields 0.
std::intptr_t Desktop::DefaultHandling(Hwnd window, std::uint32_t message,
                               std::uintptr_t wParam, std::intptr_t lParam) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return 0;

    // Messages every window understands.
    switch (message) {
    case msg::WM_SETTEXT: {
        const char* in = reinterpret_cast<const char*>(lParam);
        // A null pointer empties the text. Only the text changes: on a combo box the items and the
        // selection stay as they were.
        w->text = in ? Ansi(in) : Ansi();
        return 1;
    }
    case msg::WM_GETTEXT: {
        if (wParam == 0 || lParam == 0) return 0;
        // The buffer's address is the key that tells its form. An address not registered here, or
        // registered as not wide, is filled with bytes below.
        auto buffer = impl_->textBuffers.find(lParam);
        if (buffer != impl_->textBuffers.end() && buffer->second.wide) {
            // A buffer in UTF-16: the text widened with the code page.
            const Text wide = SystemToWide(w->text);
            auto* out = reinterpret_cast<char16_t*>(lParam);
            // wParam counts UTF-16 characters and includes the terminator, so one place is held
            // back: with wParam 5, "Hello" is copied as "Hell" plus the terminator and the answer
            // is 4. The zero check above keeps wParam - 1 from wrapping round.
            const std::size_t n = std::min<std::size_t>(wide.size(), wParam - 1);
            std::copy(wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(n), out);
            out[n] = u'\0';
            return static_cast<std::intptr_t>(n);
        }
        char* out = reinterpret_cast<char*>(lParam);
        std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
        std::memcpy(out, w->text.data(), n);
        out[n] = '\0';
        return static_cast<std::intptr_t>(n);
    }
    case msg::WM_GETTEXTLENGTH:
        // The length is in bytes of the stored text, without a terminator, even for a window
        // marked as UTF-16.
        return static_cast<std::intptr_t>(w->text.size());
    case msg::WM_CLOSE:
        // The window's state must not be touched after this, so the case returns straight away.
        DestroyWindow(window);
        return 0;
    default:
        break;
    }

    // The index is unsigned, so a -1 passed as wParam becomes a huge number and is refused; an
    // empty list refuses every index.
    auto inRange = [w](std::uintptr_t index) { return index < w->items.size(); };

    switch (w->behaviour) {
    case Behaviour::Plain:
        return 0;

    case Behaviour::Edit:
        // Control characters such as Backspace (8) and Enter (13), and 127, leave the text
        // unchanged. Characters go on the end, as no caret position is kept.
        if (message == msg::WM_CHAR && wParam >= 32 && wParam <= 255 && wParam != 127) {
            w->text.push_back(static_cast<char>(static_cast<unsigned char>(wParam)));
        }
        return 0;

    case Behaviour::ListBox:
        switch (message) {
        case msg::LB_ADDSTRING: {
            const char* in = reinterpret_cast<const char*>(lParam);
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
            if (!inRange(wParam)) {
                // An index out of range, -1 included, clears the selection as well as answering
                // LB_ERR.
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
            w->items[wParam].data = static_cast<std::uint32_t>(lParam);
            return 0;
        case msg::LB_DELETESTRING:
            if (!inRange(wParam)) return msg::LB_ERR;
            w->items.erase(w->items.begin() + static_cast<std::ptrdiff_t>(wParam));
            // Keeps the selection on the same item after the later ones move down: with 3
            // selected, deleting 1 makes it 2, deleting 3 clears it, and deleting 5 leaves it. The
            // answer is the number of items left.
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
            // The shown text goes with the items, unlike LB_RESETCONTENT, which leaves the
            // window's text alone.
            w->text.clear();
            return 0;
        case msg::CB_SETCURSEL:
            if (!inRange(wParam)) {
                w->selection = -1;
                w->text.clear();
                return msg::CB_ERR;
            }
            w->selection = static_cast<int>(wParam);
            // The shown text is a copy of the item's, so it follows the selection only when this
            // message is handled; a later WM_SETTEXT can make the two differ.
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
            // A release counts as a click only after a press on this same window, and uses that
            // press up, so a second release does nothing. Mouse and space bar keep separate flags
            // and cannot complete each other's click.
            clicked = w->mouseDown;
            w->mouseDown = false;
        } else if (message == msg::WM_KEYDOWN && wParam == msg::VK_SPACE) {
            w->spaceDown = true;
        } else if (message == msg::WM_KEYUP && wParam == msg::VK_SPACE) {
            clicked = w->spaceDown;
            w->spaceDown = false;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_GETCHECK) {
            return w->checked ? 1 : 0;
        } else if (w->behaviour == Behaviour::CheckBox && message == msg::BM_SETCHECK) {
            w->checked = wParam != 0;
            return 0;
        }
        if (clicked) {
            // The box toggles before the parent hears of it, so a handler that asks for
            // BM_GETCHECK gets the new state.
            if (w->behaviour == Behaviour::CheckBox) w->checked = !w->checked;
            Hwnd parent = w->parent;
            if (parent != 0) {
                // The parent's handler may destroy this window, so nothing reads w after this
                // call. The clicked window is named by lParam; wParam is 0 and carries no control
                // id.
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
