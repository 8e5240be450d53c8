#include "client/own_windows.h"

#include <algorithm>

#include "client/answered.h"
#include "client/keyword.h"
#include "client/window_model.h"
#include "platform/platform.h"

namespace aol {
namespace {

bool Holds(const std::vector<Hwnd>& windows, Hwnd window) {
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

const Text kMessageBoxCaption = u"America Online";

// Whether window stands in front of other among the client area's windows
// (the window manager's order is front to back).
bool InFrontOf(Hwnd window, Hwnd other) {
    // The search stops at whichever of the two comes first: with A before B, (A, B) is true and
    // (B, A) false. If other has closed, window is the only match and counts as in front. The zero
    // test is needed because a search that finds neither also gives 0.
    return window != 0 &&
           FindClientWindow([&](Hwnd child) { return child == window || child == other; }) ==
               window;
}

}  // namespace

WindowsBefore::WindowsBefore(WindowLookup lookup) : lookup_(std::move(lookup)) {
    // Calls the member, since the parameter has been moved from.
    before_ = lookup_();
}

Hwnd WindowsBefore::FirstNew(const std::function<bool(Hwnd)>& ready) const {
    const std::vector<Hwnd> now = lookup_();
    for (auto w = now.rbegin(); w != now.rend(); ++w) {
        // The list outlives the call, so a window keeps its rank even if the front-to-back order
        // changes later. With A before the step and C, B, A now, B is added ahead of C.
        if (!Holds(before_, *w) && !Holds(appeared_, *w)) appeared_.push_back(*w);
    }
    for (Hwnd window : appeared_) {
        if (!Holds(now, window)) continue;  // gone again
        if (!ready || ready(window)) return window;
    }
    return 0;
}

bool WindowsBefore::WasThere(Hwnd window) const { return window != 0 && Holds(before_, window); }

TextsBefore::TextsBefore(WindowLookup lookup, TextRead read)
    : lookup_(std::move(lookup)), read_(std::move(read)) {
    for (Hwnd window : lookup_()) {
        Seen seen{window, false, Text()};
        seen.read = read_(window, &seen.text);
        before_.push_back(seen);
    }
}

Hwnd TextsBefore::FirstChanged(Text* text, Hwnd ownWindow) const {
    text->clear();
    for (Hwnd window : lookup_()) {
        Text now;
        // A new window still without text is passed over here, and a later call can return it once
        // its text is filled in.
        if (!read_(window, &now) || now.empty()) continue;
        auto seen = std::find_if(before_.begin(), before_.end(),
                                 [window](const Seen& s) { return s.window == window; });
        // A window that could not be read before counts once it reads with
        // a text: what it held before the step is not known to be this.
        if (seen != before_.end() && seen->read && seen->text == now &&
            (ownWindow == 0 || !InFrontOf(window, ownWindow)))
            continue;
        *text = now;
        return window;
    }
    return 0;
}

bool TextsBefore::WasThere(Hwnd window) const {
    return window != 0 && std::any_of(before_.begin(), before_.end(),
                                      [window](const Seen& s) { return s.window == window; });
}

std::vector<Hwnd> ClientWindowsCaptioned(const Text& caption) {
    std::vector<Hwnd> windows;
    const Hwnd area = FindClientArea();
    if (area == 0) return windows;
    for (Hwnd w = plat::FindChildWindow(area, 0, cls::kChild, &caption); w != 0;
         w = plat::FindChildWindow(area, w, cls::kChild, &caption))
        windows.push_back(w);
    return windows;
}

std::vector<Hwnd> ClientWindowsWhere(const std::function<bool(Hwnd)>& test) {
    std::vector<Hwnd> windows;
    FindClientWindow([&](Hwnd child) {
        if (test(child)) windows.push_back(child);
        return false;  // on through every window
    });
    return windows;
}

std::vector<Hwnd> ClientTopWindows(const char* className, const Text* caption) {
    std::vector<Hwnd> windows;
    const std::uint32_t client = ClientProcessId();
    if (client == 0) return windows;
    for (Hwnd w = plat::FindTopWindowAfter(0, className, caption); w != 0;
         w = plat::FindTopWindowAfter(w, className, caption)) {
        std::uint32_t owner = 0;
        plat::WindowThreadProcess(w, &owner);
        if (owner == client) windows.push_back(w);
    }
    return windows;
}

std::vector<Hwnd> ClientMessageBoxes() {
    return ClientTopWindows(cls::kDialog, &kMessageBoxCaption);
}

std::vector<Hwnd> ClientPopupMenus() {
    // The null caption matches by class alone, so hidden menus have to be filtered out afterwards.
    std::vector<Hwnd> menus = ClientTopWindows(cls::kPopupMenu, nullptr);
    menus.erase(std::remove_if(menus.begin(), menus.end(),
                               [](Hwnd menu) { return !plat::IsShown(menu); }),
                menus.end());
    return menus;
}

// ---- What an answer shows

bool SameScreenName(const Text& a, const Text& b) { return RoomKey(a) == RoomKey(b); }

bool ReadBoxAnswer(Hwnd box, double seconds, Text* answer) {
    return ReadTextWithin(FindNthChild(box, cls::kBoxText, 2), seconds, answer) && !answer->empty();
}

Text AnswerSubject(const Text& answer) {
    std::size_t end = Text::npos;
    for (const char16_t* verb : {u" is ", u" cannot ", u" does not "})
        end = std::min(end, answer.find(verb));
    return end == Text::npos ? Text() : answer.substr(0, end);
}

bool AnswerNamesAnother(const Text& answer, const Text& screenName) {
    const Text subject = AnswerSubject(answer);
    return !IsBlankName(subject) && !SameScreenName(subject, screenName);
}

}  // namespace aol
