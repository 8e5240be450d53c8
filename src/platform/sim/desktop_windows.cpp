// The simulated desktop: the window tree, the window manager's order, lookups,
// placement, the controls' stored state, and the cursor.
#include "platform/sim/desktop_state.h"

namespace aol::sim {

using namespace detail;

// ---- Windows ----------------------------------------------------------------

Hwnd Desktop::CreateWindow(Pid owner, const std::string& className,
                           const Ansi& text, Hwnd parent, Behaviour behaviour,
                           WndProc proc) {
    // A dead owner or an unknown parent is refused before a handle is taken, so a failed call uses
    // up no handle and leaves no list changed.
    if (!ProcessAlive(owner)) return 0;
    std::vector<Hwnd>* siblings = impl_->Siblings(parent);
    if (siblings == nullptr) return 0;
    Hwnd h = impl_->nextHandle++;
    // New windows go to the back of their parent's list, so Find, which walks from the front,
    // meets them after their older siblings until BringToFront moves them.
    siblings->push_back(h);
    Impl::Window w;
    w.owner = owner;
    w.className = className;
    w.text = text;
    w.parent = parent;
    w.behaviour = behaviour;
    w.proc = std::move(proc);
    impl_->windows.emplace(h, std::move(w));
    return h;
}

void Desktop::DestroyWindow(Hwnd window) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    // Works on a copy, because each recursive call erases its own handle from this window's
    // children list, which would upset a loop over the list itself.
    std::vector<Hwnd> children = w->children;
    for (Hwnd c : children) DestroyWindow(c);
    // Looked up afresh, since the recursive calls have erased entries from the window table.
    w = impl_->Find(window);
    if (w == nullptr) return;
    if (std::vector<Hwnd>* siblings = impl_->Siblings(w->parent)) {
        siblings->erase(std::remove(siblings->begin(), siblings->end(), window),
                        siblings->end());
    }
    // A timer left behind would still name a dead handle. The erase already yields the next entry,
    // so only the other branch steps forward.
    for (auto it = impl_->timers.begin(); it != impl_->timers.end();) {
        if (it->second.window == window) {
            it = impl_->timers.erase(it);
        } else {
            ++it;
        }
    }
    // The window proc may be running right now (a window closing itself);
    // move it out so it is destroyed only after the erase, not inside it.
    WndProc keep = std::move(w->proc);
    impl_->windows.erase(window);
}

bool Desktop::Exists(Hwnd window) const { return impl_->Find(window) != nullptr; }

void Desktop::BringToFront(Hwnd window) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    std::vector<Hwnd>* siblings = impl_->Siblings(w->parent);
    if (siblings == nullptr) return;
    auto it = std::find(siblings->begin(), siblings->end(), window);
    if (it == siblings->end()) return;
    // Moves the one handle to the front and keeps the order of the rest: with siblings 5, 7, 9,
    // bringing 9 forward gives 9, 5, 7.
    std::rotate(siblings->begin(), it, it + 1);
}

// Returns a copy, so a caller may create or destroy windows while looping over it. An unknown
// parent looks the same as one without children.
std::vector<Hwnd> Desktop::Children(Hwnd parent) const {
    if (parent == 0) return impl_->topLevel;
    const Impl::Window* w = impl_->Find(parent);
    return w ? w->children : std::vector<Hwnd>{};
}

Hwnd Desktop::Parent(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->parent : 0;
}

Pid Desktop::Owner(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->owner : 0;
}

std::string Desktop::ClassName(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->className : std::string();
}

Ansi Desktop::WindowText(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->text : Ansi();
}

void Desktop::SetWindowText(Hwnd window, const Ansi& text) {
    if (Impl::Window* w = impl_->Find(window)) {
        w->text = text;
        w->holdsWide = false;
        w->wide.clear();
    }
}

// This window's own flag only; a visible child of a hidden parent still gives true. IsShown in the
// seam walks up the ancestors.
bool Desktop::Visible(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->visible;
}

void Desktop::SetVisible(Hwnd window, bool visible) {
    if (Impl::Window* w = impl_->Find(window)) w->visible = visible;
}

bool Desktop::Enabled(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->enabled;
}

void Desktop::SetEnabled(Hwnd window, bool enabled) {
    if (Impl::Window* w = impl_->Find(window)) w->enabled = enabled;
}

WndProc Desktop::SetWindowProc(Hwnd window, WndProc proc) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return nullptr;
    // The swap leaves the old procedure in the parameter, so the caller gets it back and can pass
    // messages on to it or restore it later.
    std::swap(w->proc, proc);
    return proc;
}

bool Desktop::Topmost(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w != nullptr && w->topmost;
}

// Every call on an existing window is counted, but only the two topmost values change anything.
// The sibling list, and so the order Find walks, stays as it was.
void Desktop::PlaceInZOrder(Hwnd window, std::intptr_t insertAfter) {
    Impl::Window* w = impl_->Find(window);
    if (w == nullptr) return;
    ++w->zOrderCalls;
    if (insertAfter == msg::HWND_TOPMOST) w->topmost = true;
    if (insertAfter == msg::HWND_NOTOPMOST) w->topmost = false;
}

int Desktop::ZOrderCalls(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->zOrderCalls : 0;
}

Desktop::Rect Desktop::Position(Hwnd window) const {
    const Impl::Window* w = impl_->Find(window);
    return w ? w->rect : Rect{};
}

void Desktop::SetPosition(Hwnd window, Rect rect) {
    if (Impl::Window* w = impl_->Find(window)) w->rect = rect;
}

// Searches direct children only, or the top-level windows for parent 0. Passing each result back
// as the next starting point walks through all matches in list order.
Hwnd Desktop::Find(Hwnd parent, Hwnd after, const char* className,
                   const Ansi* caption) const {
    const std::vector<Hwnd>* list = nullptr;
    if (parent == 0) {
        list = &impl_->topLevel;
    } else {
        const Impl::Window* p = impl_->Find(parent);
        if (p == nullptr) return 0;
        list = &p->children;
    }
    auto it = list->begin();
    if (after != 0) {
        it = std::find(list->begin(), list->end(), after);
        // A starting window that is gone or has another parent ends the search instead of
        // restarting it, so a loop that destroys what it finds must fetch the next match first.
        if (it == list->end()) return 0;
        ++it;
    }
    for (; it != list->end(); ++it) {
        const Impl::Window* w = impl_->Find(*it);
        if (w == nullptr) continue;
        // A null class or caption matches anything. An empty caption is still a condition: it
        // matches only windows whose text is empty.
        if (className != nullptr && !SameClass(w->className, className)) continue;
        if (caption != nullptr && w->text != *caption) continue;
        return *it;
    }
    return 0;
}

// The reference leads into the window's own record, so changes take effect at once, and it must
// not be kept past DestroyWindow.
std::vector<ListItem>& Desktop::Items(Hwnd listOrCombo) {
    if (Impl::Window* w = impl_->Find(listOrCombo)) return w->items;
    // Emptied on each such call, so items added through a bad handle do not turn up in a later
    // one.
    impl_->noItems.clear();
    return impl_->noItems;
}

int Desktop::Selection(Hwnd listOrCombo) const {
    const Impl::Window* w = impl_->Find(listOrCombo);
    return w ? w->selection : -1;
}

bool Desktop::Checked(Hwnd checkBox) const {
    const Impl::Window* w = impl_->Find(checkBox);
    return w != nullptr && w->checked;
}

void Desktop::SetChecked(Hwnd checkBox, bool checked) {
    if (Impl::Window* w = impl_->Find(checkBox)) w->checked = checked;
}

// ---- Cursor and capture ----------------------------------------------------------

Point Desktop::Cursor() const { return impl_->cursor; }
void Desktop::SetCursor(Point p) { impl_->cursor = p; }
int Desktop::ReleaseCaptureCalls() const { return impl_->releaseCaptureCalls; }
void Desktop::ReleaseCapture() { ++impl_->releaseCaptureCalls; }

}  // namespace aol::sim
