// The simulated desktop: pop-up menus as the window manager's menu loop shows
// them (a "#32768" window per open level, driven by keys), the screen's size,
// and passes of time in which only the other processes run.
#include "platform/sim/desktop_state.h"

#include <algorithm>
#include <memory>

namespace aol::sim {

using namespace detail;

namespace {

constexpr std::uintptr_t kVkEscape = 27;
constexpr std::uintptr_t kVkLeft = 37;

// One open pop-up menu: its levels, the top one first.
struct PopupSession {
    struct Level {
        MenuHandle menu = 0;
        Hwnd window = 0;
        int selected = -1;
    };
    std::vector<Level> levels;
    std::function<void(std::int32_t)> chosen;
    bool done = false;
};

bool Selectable(const MenuItem& item) { return !item.separator; }

// The next selectable position after from (step +1) or before it (step -1),
// going round at the ends; from -1 with step +1 gives the first, from -1 with
// step -1 the last. -1 when the menu has no selectable entry.
int NextSelectable(const std::vector<MenuItem>& items, int from, int step) {
    const int n = static_cast<int>(items.size());
    if (n == 0) return -1;
    int at = from;
    if (at < 0) at = step > 0 ? -1 : n;
    for (int tries = 0; tries < n; ++tries) {
        at += step;
        if (at >= n) at = 0;
        if (at < 0) at = n - 1;
        if (Selectable(items[static_cast<std::size_t>(at)])) return at;
    }
    return -1;
}

}  // namespace

// ---- The screen --------------------------------------------------------------

Point Desktop::ScreenSize() const { return Point{impl_->screen.width, impl_->screen.height}; }

void Desktop::SetScreenSize(Point size) {
    impl_->screen.width = size.x;
    impl_->screen.height = size.y;
}

// ---- Pop-up menus ------------------------------------------------------------

Hwnd Desktop::ShowPopupMenu(Pid owner, MenuHandle menu, Point at,
                            std::function<void(std::int32_t)> chosen) {
    if (!ProcessAlive(owner)) return 0;
    auto items = impl_->menus.find(menu);
    if (items == impl_->menus.end() || items->second.empty()) return 0;

    auto session = std::make_shared<PopupSession>();
    session->chosen = std::move(chosen);

    // Every level's window hands its keys to the session; the session lives
    // as long as one of its windows does.
    struct Loop {
        Desktop* desktop;
        Pid owner;
        Point at;

        const std::vector<MenuItem>& ItemsOf(MenuHandle m) const {
            static const std::vector<MenuItem> none;
            auto found = desktop->impl_->menus.find(m);
            return found == desktop->impl_->menus.end() ? none : found->second;
        }

        void End(PopupSession& s, std::int32_t id) const {
            if (s.done) return;
            s.done = true;
            std::vector<PopupSession::Level> levels = std::move(s.levels);
            s.levels.clear();
            for (auto it = levels.rbegin(); it != levels.rend(); ++it)
                desktop->DestroyWindow(it->window);
            std::function<void(std::int32_t)> chosen = std::move(s.chosen);
            if (chosen) chosen(id);
        }

        void Open(const std::shared_ptr<PopupSession>& s, MenuHandle submenu,
                  bool selectFirst) const {
            std::weak_ptr<PopupSession> weak = s;
            Loop self = *this;
            WndProc proc = [self, weak](Hwnd, std::uint32_t message, std::uintptr_t wParam,
                                        std::intptr_t) -> std::optional<std::intptr_t> {
                std::shared_ptr<PopupSession> session = weak.lock();
                if (!session || session->done) return std::nullopt;
                switch (message) {
                case msg::WM_KEYDOWN:
                    self.Key(session, wParam);
                    return 0;
                case msg::WM_KEYUP:
                case msg::WM_CHAR:
                    return 0;
                case msg::WM_CLOSE:
                    self.End(*session, 0);
                    return 0;
                default:
                    return std::nullopt;
                }
            };
            // The window keeps the session alive through a copy of it held
            // by its procedure; the procedure above only holds it weakly.
            WndProc keeper = [proc, s](Hwnd w, std::uint32_t m, std::uintptr_t wp,
                                       std::intptr_t lp) { return proc(w, m, wp, lp); };
            Hwnd window = desktop->CreateWindow(owner, "#32768", "", 0, Behaviour::Plain,
                                                std::move(keeper));
            desktop->BringToFront(window);
            desktop->SetPosition(window, Rect{at.x, at.y, 160, 0});
            PopupSession::Level level;
            level.menu = submenu;
            level.window = window;
            if (selectFirst)
                level.selected = NextSelectable(ItemsOf(submenu), -1, +1);
            s->levels.push_back(level);
        }

        void Key(const std::shared_ptr<PopupSession>& s, std::uintptr_t key) const {
            if (s->levels.empty()) return;
            PopupSession::Level& level = s->levels.back();
            const std::vector<MenuItem>& items = ItemsOf(level.menu);
            const bool any = level.selected >= 0 &&
                             static_cast<std::size_t>(level.selected) < items.size();
            const MenuItem* item = any ? &items[static_cast<std::size_t>(level.selected)] : nullptr;
            const bool hasSubmenu = item != nullptr && item->submenu != 0 &&
                                    !ItemsOf(item->submenu).empty();
            switch (key) {
            case msg::VK_DOWN:
                level.selected = NextSelectable(items, level.selected, +1);
                break;
            case msg::VK_UP:
                level.selected = NextSelectable(items, level.selected, -1);
                break;
            case msg::VK_RIGHT:
                if (hasSubmenu) Open(s, item->submenu, true);
                break;
            case msg::VK_RETURN:
                if (hasSubmenu) Open(s, item->submenu, true);
                else End(*s, item != nullptr ? item->id : 0);
                break;
            case kVkLeft:
            case kVkEscape:
                if (s->levels.size() > 1) {
                    Hwnd window = s->levels.back().window;
                    s->levels.pop_back();
                    desktop->DestroyWindow(window);
                } else if (key == kVkEscape) {
                    End(*s, 0);
                }
                break;
            default:
                break;
            }
        }
    };

    Loop loop{this, owner, at};
    loop.Open(session, menu, false);
    return session->levels.front().window;
}

// ---- Time for the other processes only ---------------------------------------

void Desktop::IdleOutsideProgram(double maxSeconds) {
    ++impl_->outsidePasses;
    if (maxSeconds > 0) impl_->now += std::min(impl_->idleStep, maxSeconds);
    RunDueScheduled();
    RunDueTimers(false);
    RunQueues(false);
}

int Desktop::OutsidePasses() const { return impl_->outsidePasses; }

}  // namespace aol::sim
